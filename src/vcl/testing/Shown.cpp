// What the forms show, read back through the backend; which form is modal
// is the toolkit's own knowledge, and a control's place on its form the sum
// of its and its parents' shown places.

#include "vcl/Application.h"
#include "vcl/Form.h"
#include "vcl/testing/Backend.h"

namespace vcl::testing {

TWinControl* FocusedControl() {
    return backend::FocusedControl();
}

TForm* ActiveForm() {
    return backend::ActiveForm();
}

// Without an Application there can be no modal form, so this gives null rather than asking
// anything.
TForm* ModalForm() {
    return Application != nullptr ? Application->ModalForm() : nullptr;
}

// Either one is enough: a modal form the toolkit knows of, or a message box the backend reports as
// shown.
bool ModalWindowOpen() {
    return ModalForm() != nullptr || backend::MessageBoxShown();
}

bool ShownVisible(const TControl& control) {
    return backend::ShownVisible(control);
}

bool ShownEnabled(const TControl& control) {
    return backend::ShownEnabled(control);
}

TBounds ShownBounds(const TControl& control) {
    return backend::ShownBounds(control);
}

// Adds up the shown Left and Top of the control and of each parent below the form. For example, a
// control at (5, 3) inside a panel at (10, 20) on the form gives (15, 23).
TPoint ShownOrigin(const TControl& control) {
    TPoint origin;
    const TForm* form = control.Form();
    // Stopping at the form keeps the form's own place out of the sum. For the form itself the loop
    // never runs.
    for (const TControl* c = &control; c != nullptr && c != form; c = c->Parent()) {
        const TBounds place = backend::ShownBounds(*c);
        origin.X += place.Left;
        origin.Y += place.Top;
    }
    // A control with no form gives TPoint{} rather than whatever its parents' places added up to.
    return form != nullptr ? origin : TPoint{};
}

const TControl* ControlAt(const TForm& form, TPoint point) {
    return backend::ControlAt(form, point);
}

std::string ShownCaption(const TControl& control) {
    return backend::ShownCaption(control);
}

std::string ShownName(const TControl& control) {
    return backend::ShownName(control);
}

std::string ShownAccessibleName(const TControl& control) {
    return backend::ShownAccessibleName(control);
}

TSize ShownTextExtent(const TControl& control, std::string_view text) {
    return backend::ShownTextExtent(control, text);
}

TColor ShownTextColor(const TControl& control) {
    return backend::ShownTextColor(control);
}

TFont ShownFont(const TControl& control) {
    return backend::ShownFont(control);
}

TCursor ShownCursor(const TControl& control) {
    return backend::ShownCursor(control);
}

TShownImage ShownImage(const TControl& control) {
    return backend::ShownImage(control);
}

std::string SelectedText(const TEdit& edit) {
    return backend::SelectedText(edit);
}

int CursorPosition(const TEdit& edit) {
    return backend::CursorPosition(edit);
}

TShownFrame ShownFrame(const TForm& form) {
    return backend::ShownFrame(form);
}

std::vector<TShownMenuEntry> ShownMenuBar(const TForm& form) {
    return backend::ShownMenuBar(form);
}

} // namespace vcl::testing
