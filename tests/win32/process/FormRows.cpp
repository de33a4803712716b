/*
 * Holds the designed layout of the two forms as tables that the form checks compare with the
 * running program. Each control row gives the control's name, its parent group's caption (null for
 * the form itself), window class, text, place on its parent, whether it sizes to its text, state
 * flags, font, the style bits that make its kind, and its accessibility role. MixtureWindow and
 * AboutDialog add each form's caption, screen position, client size, frame styles and menu
 * captions. They keep these in function-local statics, built on the first call and returned by
 * reference afterwards.
 */
#include "FormRows.h"

#include <oleacc.h>

namespace {

// A negative height asks GDI for a character height of 11 units, and the font read back from the
// program must report the same -11.
constexpr FontRow kSansSerif{"MS Sans Serif", -11, false, false};
constexpr FontRow kSansSerifBold{"MS Sans Serif", -11, true, false};
constexpr FontRow kTahomaBold{"Tahoma", -11, true, false};
constexpr FontRow kTahomaBoldUnderlined{"Tahoma", -11, true, true};
// A null face makes ExpectControl skip every font check for the row.
constexpr FontRow kNoFont{nullptr, 0, false, false}; // draws no text

// The kinds, by the style bits that make them.
constexpr StyleRow kGroupBox{BS_TYPEMASK, BS_GROUPBOX};
// BS_PUSHLIKE is in the mask so that a radio button drawn as a push button fails. The bits must be
// exactly BS_RADIOBUTTON, which is also the value ExpectControl uses to decide whether to read the
// check state.
constexpr StyleRow kRadioButton{BS_TYPEMASK | BS_PUSHLIKE, BS_RADIOBUTTON};
constexpr StyleRow kDefaultButton{BS_TYPEMASK, BS_DEFPUSHBUTTON};
constexpr StyleRow kOwnerDrawnButton{BS_TYPEMASK, BS_OWNERDRAW};
// One line that scrolls: no limit to what it holds.
constexpr StyleRow kEdit{ES_READONLY | ES_MULTILINE | ES_PASSWORD | ES_AUTOHSCROLL, ES_AUTOHSCROLL};
// The same mask as kEdit, with ES_READONLY now required to be set.
constexpr StyleRow kReadOnlyEdit{ES_READONLY | ES_MULTILINE | ES_PASSWORD | ES_AUTOHSCROLL,
                                 ES_READONLY | ES_AUTOHSCROLL};
// One line, no access-key markers.
constexpr StyleRow kLabel{SS_TYPEMASK | SS_NOPREFIX, SS_LEFTNOWORDWRAP | SS_NOPREFIX};
// Wrapped at words inside its box, no border.
constexpr StyleRow kStaticText{SS_TYPEMASK | SS_NOPREFIX | WS_BORDER, SS_LEFT | SS_NOPREFIX};
// Drawn by the program; no border or tab stop of the system's.
constexpr StyleRow kBevel{WS_BORDER | WS_TABSTOP | WS_DLGFRAME, 0};

// Turns left, top, width and height into a RECT. For example, Box(48, 190, 101, 13) gives {48,
// 190, 149, 203}.
constexpr RECT Box(LONG left, LONG top, LONG width, LONG height) {
    return {left, top, left + width, top + height};
}

// Window class names, matched against each control's class when the controls are found.
constexpr wchar_t kButton[] = L"Button";
constexpr wchar_t kEditClass[] = L"Edit";
constexpr wchar_t kStatic[] = L"Static";
constexpr wchar_t kBevelClass[] = L"PaliwexBevel";

// The group captions also fill the parent column of the controls that sit inside each group.
constexpr char kGroup1[] = "Podaj stosunek oleju do benzyny";
constexpr char kGroup2[] = "Podaj ilość komponentu";
constexpr char kGroup3[] = "Wybierz rodzaj komponentu";
constexpr char kGroup4[] = "Wynik";

// clang-format off
constexpr ControlRow kMixtureControls[] = {
    // name        parent   class       text                                 place                    fits   state          font            style               role
    {"Warn1",      nullptr, kStatic,    "Używaj tylko cyfr!",                Box(48, 190, 101, 13),   true,  kEnabled,      kTahomaBold,    kLabel,             ROLE_SYSTEM_STATICTEXT},
    {"Warn2",      nullptr, kBevelClass, "",                                 Box(16, 184, 169, 25),   false, kEnabled,      kNoFont,        kBevel,             ROLE_SYSTEM_SEPARATOR},
    {"GroupBox1",  nullptr, kButton,    kGroup1,                             Box(8, 8, 185, 57),      false, kShownEnabled, kSansSerif,     kGroupBox,          ROLE_SYSTEM_GROUPING},
    {"Label1",     kGroup1, kStatic,    "1 :",                               Box(16, 24, 12, 13),     true,  kShownEnabled, kSansSerif,     kLabel,             ROLE_SYSTEM_STATICTEXT},
    {"EStosunek",  kGroup1, kEditClass, "",                                  Box(32, 21, 49, 21),     false, kShownEnabled, kSansSerif,     kEdit,              ROLE_SYSTEM_TEXT},
    {"GroupBox2",  nullptr, kButton,    kGroup2,                             Box(8, 72, 185, 105),    false, kShownEnabled, kSansSerif,     kGroupBox,          ROLE_SYSTEM_GROUPING},
    {"EKomponent", kGroup2, kEditClass, "",                                  Box(16, 24, 81, 21),     false, kShownEnabled, kSansSerif,     kEdit,              ROLE_SYSTEM_TEXT},
    {"R1Litr",     kGroup2, kButton,    "litrów",                            Box(104, 18, 57, 17),    false, kShownEnabled | kChecked, kSansSerif, kRadioButton, ROLE_SYSTEM_RADIOBUTTON},
    {"R1MLitr",    kGroup2, kButton,    "mililitrów",                        Box(104, 37, 73, 17),    false, kShownEnabled, kSansSerif,     kRadioButton,       ROLE_SYSTEM_RADIOBUTTON},
    {"GroupBox3",  nullptr, kButton,    kGroup3,                             Box(16, 128, 169, 41),   false, kShownEnabled, kSansSerif,     kGroupBox,          ROLE_SYSTEM_GROUPING},
    {"RKBenzyna",  kGroup3, kButton,    "benzyna",                           Box(8, 16, 65, 17),      false, kShownEnabled | kChecked, kSansSerif, kRadioButton, ROLE_SYSTEM_RADIOBUTTON},
    {"RKOlej",     kGroup3, kButton,    "olej",                              Box(96, 16, 41, 17),     false, kShownEnabled, kSansSerif,     kRadioButton,       ROLE_SYSTEM_RADIOBUTTON},
    {"BLicz",      nullptr, kButton,    "Oblicz",                            Box(16, 184, 169, 25),   false, kShown,        kTahomaBold,    kOwnerDrawnButton,  ROLE_SYSTEM_PUSHBUTTON},
    {"GroupBox4",  nullptr, kButton,    kGroup4,                             Box(8, 216, 185, 105),   false, kShownEnabled, kSansSerif,     kGroupBox,          ROLE_SYSTEM_GROUPING},
    {"Label2",     kGroup4, kStatic,    "Do sporządzenia mieszanki o poda-", Box(8, 16, 167, 13),     true,  kShownEnabled, kSansSerif,     kLabel,             ROLE_SYSTEM_STATICTEXT},
    {"Label3",     kGroup4, kStatic,    "nym stosunku potrzebujesz jeszcze:", Box(8, 32, 168, 13),    true,  kShownEnabled, kSansSerif,     kLabel,             ROLE_SYSTEM_STATICTEXT},
    {"LWynik",     kGroup4, kStatic,    "",                                  Box(128, 80, 5, 13),     true,  kShownEnabled, kSansSerifBold, kLabel,             ROLE_SYSTEM_STATICTEXT},
    {"EWynik",     kGroup4, kEditClass, "",                                  Box(8, 54, 89, 21),      false, kShownEnabled, kTahomaBold,    kReadOnlyEdit,      ROLE_SYSTEM_TEXT},
    {"R2Litr",     kGroup4, kButton,    "litrów",                            Box(104, 47, 73, 17),    false, kShownEnabled | kChecked, kSansSerif, kRadioButton, ROLE_SYSTEM_RADIOBUTTON},
    {"R2MLitr",    kGroup4, kButton,    "mililitrów",                        Box(104, 63, 65, 17),    false, kShownEnabled, kSansSerif,     kRadioButton,       ROLE_SYSTEM_RADIOBUTTON},
};

// The group's caption, which is also the parent of the three texts inside it.
constexpr char kAboutGroup[] = "Paliwex v1.0";
// The full text StaticText1 must show. It is compared exactly, with no wrapping applied.
constexpr char kPurpose[] =
    "Program wspomagający dobranie odpowiedniej ilości składników do sporządzenia mieszanki "
    "benzyny z olejem, używanej do zasilania silników dwusuwowych. Wystarczy wypełnić wymagane "
    "pola, wybrać odpowiadającą jednostkę miary i wcisnąć przycisk \"Oblicz\".";

// StaticText2's text is null, so ExpectControl accepts any non-empty text for it.
constexpr ControlRow kAboutControls[] = {
    // name         parent       class     text                              place                  fits   state          font                   style           role
    {"GroupBox1",   nullptr,     kButton,  kAboutGroup,                      Box(8, 8, 361, 177),   false, kShownEnabled, kSansSerif,            kGroupBox,      ROLE_SYSTEM_GROUPING},
    {"Label1",      kAboutGroup, kStatic,  "Po najnowszą wersję zajrzyj na", Box(16, 152, 145, 13), true,  kShownEnabled, kSansSerif,            kLabel,         ROLE_SYSTEM_STATICTEXT},
    {"RUrllabel1",  kAboutGroup, kStatic,  kLinkAddress,                     Box(168, 152, 144, 13), true, kShownEnabled, kTahomaBoldUnderlined, kLabel,         ROLE_SYSTEM_STATICTEXT},
    {"StaticText1", kAboutGroup, kStatic,  kPurpose,                         Box(16, 24, 329, 57),  false, kShownEnabled, kSansSerif,            kStaticText,    ROLE_SYSTEM_STATICTEXT},
    {"StaticText2", kAboutGroup, kStatic,  nullptr,                          Box(16, 88, 329, 57),  false, kShownEnabled, kSansSerif,            kStaticText,    ROLE_SYSTEM_STATICTEXT},
    {"Button1",     nullptr,     kButton,  "OK",                             Box(151, 192, 75, 25), false, kShownEnabled, kSansSerif,            kDefaultButton, ROLE_SYSTEM_PUSHBUTTON},
};
// clang-format on

constexpr const char* kMixtureMenu[] = {"&Koniec", "&O Programie"};

// A fixed frame with a caption: system menu and minimize box, no maximize
// box, not resizable.
constexpr StyleRow kMixtureFrame{WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX |
                                     WS_THICKFRAME,
                                 WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX};
// A dialog frame with a caption and no buttons at all.
constexpr StyleRow kAboutFrame{
    WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME, WS_CAPTION};

} // namespace

// The frame's top-left on the screen is 264, 128 and the client area is 201 by 329. The extended
// style's mask and bits are both zero, so no extended style bit is checked. The two menu captions
// must be the menu bar.
const FormRow& MixtureWindow() {
    static const FormRow kRow{"Paliwex", {264, 128},   {201, 329},      kMixtureFrame,
                              {0, 0},    kMixtureMenu, kMixtureControls};
    return kRow;
}

// The dialog frame requires WS_EX_DLGMODALFRAME. The empty menu list means the check expects no
// menu bar at all.
const FormRow& AboutDialog() {
    static const FormRow kRow{"O Programie...",
                              {285, 230},
                              {377, 222},
                              kAboutFrame,
                              {WS_EX_DLGMODALFRAME, WS_EX_DLGMODALFRAME},
                              {},
                              kAboutControls};
    return kRow;
}
