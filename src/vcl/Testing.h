#pragma once

// Driving the real forms as a user does, on whichever backend the build
// selects: keys and text as the keyboard sends them, the pointer at a point
// of a control, the focus and the windows read back, and what each native
// control shows. For tests only (the paliwex_vcl_testing library); the same
// tests then run on every backend.

#include "vcl/Graphics.h"
#include "vcl/Keys.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {
class TControl;
class TEdit;
class TForm;
class TMenuItem;
class TWinControl;
} // namespace vcl

namespace vcl::testing {

// Chooses the platform's display without a screen for GUI tests, unless the
// environment has chosen one. Before the application object is made.
void UseHeadlessDisplay();

// A key pressed and released where the keyboard focus is.
void PressKey(TKey key, TShiftState shift = 0);
// A key pressed and released on the window of `control`, routed by the
// platform as a user's key is (a window a modal one blocks drops it).
void PressKey(const TControl& control, TKey key, TShiftState shift = 0);
// Each character (any, not only Latin-1) typed as its own key press, where
// the focus is, or on the window of `control`.
void TypeText(std::string_view text);
void TypeText(const TControl& control, std::string_view text);

// The pointer, at a point of the control (its centre when none is given),
// delivered through its window as a mouse delivers it.
void MoveMouse(const TControl& control, std::optional<TPoint> at = {});
// Moves there, then presses and releases the left button.
void Click(const TControl& control, std::optional<TPoint> at = {});
void DoubleClick(const TControl& control, std::optional<TPoint> at = {});
// A double click's second press and its release alone: the first press is
// the last click, given to the same control at the same place.
void SecondClick(const TControl& control, std::optional<TPoint> at = {});
void MouseDown(const TControl& control, std::optional<TPoint> at = {});
void MouseUp(const TControl& control, std::optional<TPoint> at = {});
// Brings the pointer onto the window's top-left corner, over no control.
void PointerArrives(const TForm& form);
// A click on the item's place on its form's menu bar.
void ClickMenuItem(const TMenuItem& item);
// A click given to the control itself, as the platform's own call for one
// does (not the pointer's: whatever lies over the control, or hides it, is
// passed by), handled as a user's click is; a disabled control ignores it.
void NativeClick(const TControl& control);
// Asks the form's window to close, as its close box does.
void CloseWindow(const TForm& form);

// The control that has the keyboard focus, on any form.
TWinControl* FocusedControl();
// The active window's form, and the form shown modally now (a message box
// being none).
TForm* ActiveForm();
TForm* ModalForm();
// Whether any window is modal now: a form or a box.
bool ModalWindowOpen();

// Handles events until the form's window is active (true) or 5 s passed.
bool WaitForActive(const TForm& form);
// Handles events until `done` holds, for at most `ms` milliseconds.
bool WaitFor(const std::function<bool()>& done, int ms = 5000);
void ProcessEvents();
// Runs `call` from the event loop after `ms` milliseconds: inside a modal
// loop too, where a test acts on a dialog it opened.
void Later(std::function<void()> call, int ms = 0);

std::string ClipboardText();
void SetClipboardText(std::string_view text);

// What the native control shows now.
bool ShownVisible(const TControl& control);
bool ShownEnabled(const TControl& control);
// Its place and size on its parent's client area; for a form, its window's
// place on the screen and its client area's size.
TBounds ShownBounds(const TControl& control);
// Its top-left corner on its form's client area.
TPoint ShownOrigin(const TControl& control);
// The topmost control whose rectangle holds the point of the form's client
// area (a control on a control is the one on top), or nullptr.
const TControl* ControlAt(const TForm& form, TPoint point);
// The text it shows of its caption: a window's title, a button's text, a
// group box's title.
std::string ShownCaption(const TControl& control);
// The name it carries, and the name assistive technology reads when it is
// not the caption (empty then).
std::string ShownName(const TControl& control);
std::string ShownAccessibleName(const TControl& control);
// The size the text takes in the font the control draws in: its advance
// width, and the height of the font's line.
TSize ShownTextExtent(const TControl& control, std::string_view text);
// The colour its text is drawn in, as 0x00RRGGBB.
TColor ShownTextColor(const TControl& control);
// The font its text is drawn in: family, pixel size and styles (Color unset).
TFont ShownFont(const TControl& control);
TCursor ShownCursor(const TControl& control);
// What the control draws, as its screen shows it: its whole rectangle,
// frame included, in device pixels, row by row from its top-left corner,
// each 0x00RRGGBB.
struct TShownImage {
    int Width = 0;
    int Height = 0;
    std::vector<TColor> Pixels;

    TColor At(int x, int y) const { return Pixels[static_cast<size_t>(y * Width + x)]; }
};
TShownImage ShownImage(const TControl& control);
// An edit's selected text and its caret's position (in characters).
std::string SelectedText(const TEdit& edit);
int CursorPosition(const TEdit& edit);
// The form's frame: its title bar, the window menu in its corner, its boxes,
// and whether it is a dialog.
struct TShownFrame {
    bool Dialog = false;
    bool TitleBar = false;
    bool SystemMenu = false;
    bool CloseBox = false;
    bool MinimizeBox = false;
    bool MaximizeBox = false;
    bool HelpBox = false;
    bool FixedSize = false; // the user cannot resize it
};
TShownFrame ShownFrame(const TForm& form);
// The entries of the form's menu bar as it shows them, in order: each one's
// text ("&" before its access key) and whether it opens a drop-down menu
// rather than being a command.
struct TShownMenuEntry {
    std::string Caption;
    bool DropDown = false;
};
std::vector<TShownMenuEntry> ShownMenuBar(const TForm& form);
// Moves the form's window, as dragging it by its title bar does.
void MoveWindow(const TForm& form, TPoint topLeft);

} // namespace vcl::testing
