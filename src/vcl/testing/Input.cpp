// The user's input, composed once for every backend from its primitives:
// a click is the pointer moved there, pressed and released; a double click
// two such presses, the second within the double-click time.

#include "vcl/Form.h"
#include "vcl/testing/Backend.h"

namespace vcl::testing {

void PressKey(TKey key, TShiftState shift) {
    backend::KeyPress(nullptr, key, shift);
}

void PressKey(const TControl& control, TKey key, TShiftState shift) {
    backend::KeyPress(&control, key, shift);
}

void TypeText(std::string_view text) {
    backend::TypeText(nullptr, text);
}

void TypeText(const TControl& control, std::string_view text) {
    backend::TypeText(&control, text);
}

using backend::TPointerAction;

void MoveMouse(const TControl& control, std::optional<TPoint> at) {
    backend::Pointer(control, at, {TPointerAction::Move});
}

void MouseDown(const TControl& control, std::optional<TPoint> at) {
    backend::Pointer(control, at, {TPointerAction::Move, TPointerAction::Down});
}

void MouseUp(const TControl& control, std::optional<TPoint> at) {
    backend::Pointer(control, at, {TPointerAction::Move, TPointerAction::Up});
}

void Click(const TControl& control, std::optional<TPoint> at) {
    backend::Pointer(control, at, {TPointerAction::Move, TPointerAction::Down, TPointerAction::Up});
}

void DoubleClick(const TControl& control, std::optional<TPoint> at) {
    backend::Pointer(control, at,
                     {TPointerAction::Move, TPointerAction::Down, TPointerAction::Up,
                      TPointerAction::SecondDown, TPointerAction::Up});
}

void SecondClick(const TControl& control, std::optional<TPoint> at) {
    backend::Pointer(control, at,
                     {TPointerAction::Move, TPointerAction::SecondDown, TPointerAction::Up});
}

void PointerArrives(const TForm& form) {
    // A platform may start following the pointer with the first move it sees
    // in a window and drop a move to where the pointer already is: two moves.
    backend::Pointer(form, TPoint{1, 1}, {TPointerAction::Move});
    backend::Pointer(form, TPoint{2, 2}, {TPointerAction::Move});
}

void ClickMenuItem(const TMenuItem& item) {
    const backend::TMenuItemPlace place = backend::MenuItemPlace(item);
    if (place.Form != nullptr) {
        Click(*place.Form, place.Centre);
    }
}

void NativeClick(const TControl& control) {
    backend::NativeClick(control);
}

void CloseWindow(const TForm& form) {
    backend::CloseWindow(form);
}

void MoveWindow(const TForm& form, TPoint topLeft) {
    backend::MoveWindow(form, topLeft);
}

} // namespace vcl::testing
