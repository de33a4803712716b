/*
 * Starts the program, finds its main window and pairs its controls with the table's rows once, in
 * the constructor. Later calls look a control up by its row's name and drive it with real input.
 * Fill and Check both bring the main window to the front and click the control. They then wait
 * until the program's own state shows the input was taken before they report success.
 */
#include "MixtureSession.h"

#include "FormWindows.h"
#include "Input.h"

MixtureSession::MixtureSession(std::optional<WORD> showCommand) : program_(showCommand) {
    main_ = program_.MainWindow();
    if (main_ == nullptr) {
        // Ready() turns false because problem_ is no longer empty.
        problem_ = "no main window";
        return;
    }
    FoundControls found = FindControls(main_, MixtureWindow());
    // An empty report means every row found a window and every window a row.
    problem_ = found.problems;
    controls_ = std::move(found.windows);
}

// FindControls returns one window per row, in row order, so the first row with this name gives the
// index into controls_.
HWND MixtureSession::Control(std::string_view name) const {
    const auto rows = MixtureWindow().controls;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].name == name) {
            return controls_[i];
        }
    }
    return nullptr;
}

bool MixtureSession::Fill(std::string_view name, std::string_view text) {
    HWND field = Control(name);
    if (field == nullptr || !BringToFront(main_)) {
        return false;
    }
    ClickAt(CentreOf(field));
    // The keys that follow go to the focused window, so the field must hold the focus before
    // anything is typed.
    if (!WaitUntil([&] { return program_.Focused() == field; })) {
        return false;
    }
    // End and then Shift+Home select from the end of the text back to its start, so the typed text
    // replaces all of it.
    PressKey(VK_END);
    PressKey(VK_HOME, kShift);
    // Typed over the selection; an empty text deletes it.
    if (text.empty()) {
        PressKey(VK_DELETE);
    } else {
        TypeText(Wide(text));
    }
    // Succeeds only once the field reads back exactly `text`; typing "12" over "7" waits until the
    // field shows "12", or fails at the wait's limit.
    return WaitUntil([&] { return TextOf(field) == text; });
}

testing::AssertionResult MixtureSession::Check(std::string_view name) {
    HWND radio = Control(name);
    if (radio == nullptr) {
        return testing::AssertionFailure() << "no control " << name;
    }
    if (!BringToFront(main_)) {
        return testing::AssertionFailure() << "the main window did not come to the front";
    }
    const POINT centre = CentreOf(radio);
    ClickAt(centre);
    // Focused too: a radio checked before the click is so at once, and the
    // click must have reached it before the next step's input goes out.
    if (WaitUntil([&] {
            return SendMessageW(radio, BM_GETCHECK, 0, 0) == BST_CHECKED &&
                   program_.Focused() == radio;
        })) {
        return testing::AssertionSuccess();
    }
    // On failure, this gathers where the pointer is, what lies under the click and who has the
    // front and the focus.
    POINT pointer{};
    GetCursorPos(&pointer);
    HWND under = WindowFromPoint(centre);
    testing::AssertionResult failure = testing::AssertionFailure();
    // A radio that is checked but did not take the focus is told apart from one the click never
    // checked.
    const bool checked = SendMessageW(radio, BM_GETCHECK, 0, 0) == BST_CHECKED;
    failure << name << (checked ? " not focused" : " not checked") << " after a click at ("
            << centre.x << ", " << centre.y << "); the pointer at (" << pointer.x << ", "
            << pointer.y << "); under the click ";
    if (under == radio) {
        failure << "the radio itself";
    } else {
        failure << "the window \"" << TextOf(under) << "\"";
    }
    failure << "; in front " << (GetForegroundWindow() == main_ ? "the main window" : "another")
            << "; the focus " << (program_.Focused() == radio ? "on it" : "elsewhere")
            << "; the button's state " << SendMessageW(radio, BM_GETSTATE, 0, 0);
    return failure;
}
