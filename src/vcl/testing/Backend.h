#pragma once

// The backend's testing contract: everything a backend's test driver (its
// `testing/` folder, in the paliwex_vcl_testing library, never in the
// program) defines, in namespace vcl::testing::backend. The neutral layer
// (src/vcl/testing/) implements vcl/Testing.h over these: it composes
// clicks, double clicks, the menu's clicks and the pointer's arrival from the
// pointer primitives, and answers which form is modal from the toolkit's own
// state. Everything here either drives the platform's input or reads back
// what the platform shows; none of it reads the toolkit's model where the
// platform can be asked.
//
// Points: `at` is a point of the control from its top-left corner (its
// centre when none is given); for a form, the point of its window that the
// backend's pointer takes for the form (MenuItemPlace gives such a point).

#include "vcl/Testing.h"

#include <initializer_list>

namespace vcl::testing::backend {

// --- The display and the event loops ----------------------------------------

// Before the application object is made: the platform's display without a
// screen, unless the environment has chosen one.
void UseHeadlessDisplay();
// Handles the events waiting now.
void ProcessEvents();
// Handles events until `done` holds (true) or `ms` milliseconds passed.
bool WaitFor(const std::function<bool()>& done, int ms);
// Handles events until the form's window is visible and active, as the
// platform reports it, for at most 5 s.
bool WaitForActive(const TForm& form);
// Runs `call` from whichever event loop runs after `ms` milliseconds.
void Later(std::function<void()> call, int ms);

// --- Input ------------------------------------------------------------------
// Each is delivered as the platform delivers a user's input, through the
// event loops, and handled before the call returns.

// A key pressed and released with the modifier keys of `shift` held around
// it, given to the platform together (as the pointer's actions below): on
// the window of `windowOf`, routed as the platform routes a key there (a
// window a modal one blocks drops it), or where the keyboard focus is
// (nullptr).
void KeyPress(const TControl* windowOf, TKey key, TShiftState shift);
// Each character of `text` typed as its own key, in the same places.
void TypeText(const TControl* windowOf, std::string_view text);
// What a hand does with the mouse at one point of the control: moves the
// pointer there, presses the left button (the second press of a double
// click: within the platform's double-click time and distance of the last
// one), releases it.
enum class TPointerAction { Move, Down, SecondDown, Up };
// The actions one after another, delivered through the control's window as
// a mouse delivers them (to the window under the pointer, or the one holding
// the capture). They go to the platform together: a loop of its own that an
// action starts (a menu bar's, entered on the press) takes the later ones.
void Pointer(const TControl& control, std::optional<TPoint> at,
             std::initializer_list<TPointerAction> actions);

// --- What the platform does itself --------------------------------------------

// A click given to the control by the platform's own call for one (see
// vcl/Testing.h's NativeClick).
void NativeClick(const TControl& control);
// The window's close box, and dragging the window by its title bar.
void CloseWindow(const TForm& form);
void MoveWindow(const TForm& form, TPoint topLeft);
std::string ClipboardText();
void SetClipboardText(std::string_view text);

// --- Read back from the platform --------------------------------------------

TWinControl* FocusedControl();
// The form of the window the platform holds active.
TForm* ActiveForm();
// Whether one of the platform's message boxes shows.
bool MessageBoxShown();
// The form whose window shows the item's menu bar, and the centre of the
// item's place on the bar as a point of that form (Form nullptr when no
// shown bar holds the item).
struct TMenuItemPlace {
    const TForm* Form = nullptr;
    TPoint Centre;
};
TMenuItemPlace MenuItemPlace(const TMenuItem& item);

// As vcl/Testing.h declares them.
bool ShownVisible(const TControl& control);
bool ShownEnabled(const TControl& control);
TBounds ShownBounds(const TControl& control);
const TControl* ControlAt(const TForm& form, TPoint point);
std::string ShownCaption(const TControl& control);
std::string ShownName(const TControl& control);
std::string ShownAccessibleName(const TControl& control);
TSize ShownTextExtent(const TControl& control, std::string_view text);
TColor ShownTextColor(const TControl& control);
TFont ShownFont(const TControl& control);
TCursor ShownCursor(const TControl& control);
TShownImage ShownImage(const TControl& control);
std::string SelectedText(const TEdit& edit);
int CursorPosition(const TEdit& edit);
TShownFrame ShownFrame(const TForm& form);
std::vector<TShownMenuEntry> ShownMenuBar(const TForm& form);

} // namespace vcl::testing::backend
