#pragma once
// The program's two forms as they should read back through the Win32 API:
// the form's own settings and one row per control window.

#include <span>
#include <windows.h>

struct FontRow {
    const char* face; // nullptr: the control shows no text
    LONG height;      // LOGFONT's: negative, a character height
    bool bold;
    bool underline;
};

// Bits of the window style that tell the kind and its settings.
struct StyleRow {
    DWORD mask;
    DWORD bits;
};

enum ControlState : unsigned {
    kShown = 1,
    kEnabled = 2,
    kChecked = 4,
    kShownEnabled = kShown | kEnabled,
};

struct ControlRow {
    const char* name;
    const char* parent; // the parent's caption; nullptr: the form itself
    const wchar_t* className;
    const char* text; // nullptr: any text but an empty one
    RECT place;       // left, top, right, bottom on the parent's client area
    bool fitsText;    // a label: its size is its text's, the design's width near it
    unsigned state;
    FontRow font;
    StyleRow style;
    LONG role; // what the system's accessibility calls it (ROLE_SYSTEM_...)
};

struct FormRow {
    const char* title;
    POINT place; // the frame's top-left corner on the screen
    SIZE client;
    StyleRow style;
    StyleRow exStyle;
    std::span<const char* const> menu; // the menu bar's items as written
    std::span<const ControlRow> controls;
};

const FormRow& MixtureWindow();
const FormRow& AboutDialog();

// The About dialog's link, and the address it hands to the shell.
inline constexpr char kLinkAddress[] = "http://" PALIWEX_MAKER_ADDRESS;
