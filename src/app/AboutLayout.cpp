// The stored layout of the About dialog: the dialog's settings, then its
// components in creation order (places in pixels on the parent's client area).

#include "app/About.h"

#include <string>

#ifndef PALIWEX_MAKER_ADDRESS
#error "PALIWEX_MAKER_ADDRESS: the maker's web address, without a scheme, comes from the build"
#endif

using vcl::Handler;

namespace {

// Shown in StaticText1 with AutoSize off, so the component keeps the bounds the layout gives it
// rather than resizing to the text.
constexpr const char* kPurpose =
    "Program wspomagający dobranie odpowiedniej ilości składników do sporządzenia mieszanki "
    "benzyny z olejem, używanej do zasilania silników dwusuwowych. Wystarczy wypełnić wymagane "
    "pola, wybrać odpowiadającą jednostkę miary i wcisnąć przycisk \"Oblicz\".";

// Shown in StaticText2, placed directly below StaticText1 inside the same group box.
constexpr const char* kTerms =
    "Program jest darmowy i udostępniany na licencji MIT: możesz go używać, kopiować i "
    "przekazywać innym. Dostarczany jest bez żadnej gwarancji; autorzy nie odpowiadają za "
    "skutki jego użycia. Zawsze sprawdź zalecenia producenta silnika.";

} // namespace

// Builds the dialog's layout afresh on each call. BorderIcons 0 leaves the title bar without
// buttons. OK's Button1Click closes Form2, and Default lets Enter press it.
vcl::TFormLayout TForm2Layout() {
    const std::string address = PALIWEX_MAKER_ADDRESS;
    // Bold, underlined blue marks the label as a link, and ActiveColor switches it to red.
    const vcl::TFont link{"Tahoma", 11, vcl::fsBold | vcl::fsUnderline, vcl::clBlue};
    // GroupBox1 is listed before the label, the link and the two texts it contains. Its TabOrder 0
    // and StaticText1's 0 do not clash, because they have different parents.
    return {
        .Form =
            {
                {"Left", 285},
                {"Top", 230},
                {"BorderIcons", 0},
                {"BorderStyle", vcl::bsDialog},
                {"Caption", "O Programie..."},
                {"ClientHeight", 222},
                {"ClientWidth", 377},
                {"Color", vcl::clBtnFace},
                {"Font", vcl::TFont{"MS Sans Serif", 11, 0, vcl::clWindowText}},
            },
        .Components =
            {
                VCL_DEF(TForm2, GroupBox1, "", vcl::TBounds{8, 8, 361, 177},
                        {{"Caption", "Paliwex v1.0"}, {"TabOrder", 0}}),
                VCL_DEF(TForm2, Label1, "GroupBox1", vcl::TBounds{16, 152, 145, 13},
                        {{"Caption", "Po najnowszą wersję zajrzyj na"}}),
                VCL_DEF(TForm2, RUrllabel1, "GroupBox1", vcl::TBounds{168, 152, 144, 13},
                        {{"Cursor", vcl::TCursor::crHandPoint},
                         {"Caption", "http://" + address},
                         {"Font", link},
                         {"DetectMouse", true},
                         {"URL", address},
                         {"ActiveColor", vcl::clRed}}),
                VCL_DEF(TForm2, StaticText1, "GroupBox1", vcl::TBounds{16, 24, 329, 57},
                        {{"AutoSize", false}, {"Caption", kPurpose}, {"TabOrder", 0}}),
                VCL_DEF(TForm2, StaticText2, "GroupBox1", vcl::TBounds{16, 88, 329, 57},
                        {{"AutoSize", false}, {"Caption", kTerms}, {"TabOrder", 1}}),
                VCL_DEF(TForm2, Button1, "", vcl::TBounds{151, 192, 75, 25},
                        {{"Caption", "OK"},
                         {"Default", true},
                         {"TabOrder", 1},
                         {"OnClick", Handler<&TForm2::Button1Click>}}),
            },
    };
}
