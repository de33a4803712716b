#include "MixtureSession.h"

#include "FormWindows.h"
#include "Input.h"

MixtureSession::MixtureSession(std::optional<WORD> showCommand) : program_(showCommand) {
    main_ = program_.MainWindow();
    if (main_ == nullptr) {
        problem_ = "no main window";
        return;
    }
    FoundControls found = FindControls(main_, MixtureWindow());
    problem_ = found.problems;
    controls_ = std::move(found.windows);
}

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
    if (!WaitUntil([&] { return program_.Focused() == field; })) {
        return false;
    }
    PressKey(VK_END);
    PressKey(VK_HOME, kShift);
    // Typed over the selection; an empty text deletes it.
    if (text.empty()) {
        PressKey(VK_DELETE);
    } else {
        TypeText(Wide(text));
    }
    return WaitUntil([&] { return TextOf(field) == text; });
}

bool MixtureSession::Check(std::string_view name) {
    HWND radio = Control(name);
    if (radio == nullptr || !BringToFront(main_)) {
        return false;
    }
    ClickAt(CentreOf(radio));
    return WaitUntil([&] { return SendMessageW(radio, BM_GETCHECK, 0, 0) == BST_CHECKED; });
}
