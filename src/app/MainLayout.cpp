// The stored layout of the mixture window: the window's settings, then its
// components in creation order (places in pixels on the parent's client area).

#include "BLicz.xpm"

#include "app/Main.h"

using vcl::Handler;

// Builds the window's layout afresh on each call. The starting state matches empty fields. BLicz
// starts disabled, since only EStosunekChange and EKomponentChange enable it, once both texts are
// non-empty. The first radio of each pair starts checked, so a calculation with no clicks reads
// litres of petrol and gives litres. The OnChange of each of the six radios is ClearResult, so a
// change of unit or kind wipes a result computed under the old choice.
vcl::TFormLayout TForm1Layout() {
    // Shared by BLicz and EWynik, so the button's caption and the result number appear in the same
    // bold face.
    const vcl::TFont tahomaBold{"Tahoma", 11, vcl::fsBold, vcl::clWindowText};
    // Used only by Warn1: the red bold text shown in place of BLicz when a field holds a character
    // other than a digit.
    const vcl::TFont warning{"Tahoma", 11, vcl::fsBold, vcl::clRed};
    // Used only by LWynik, which starts with no caption and shows the word from CalculateMixture
    // once a calculation writes it.
    const vcl::TFont sansSerifBold{"MS Sans Serif", 11, vcl::fsBold, vcl::clWindowText};
    // Warn2 has exactly BLicz's bounds and Warn1 lies inside them, so swapping the button for the
    // pair moves nothing. GroupBox3 is a child of the window, not of GroupBox2, though its bounds
    // lie inside GroupBox2's area. EWynik is read-only, so the user cannot type into it, while
    // BLiczClick and ClearResult write it. Label2 and Label3 carry one sentence split by a hyphen.
    // The window finds its menu by the name "MainMenu1", and the menu and its two items carry no
    // bounds.
    return {
        .Form =
            {
                {"Left", 264},
                {"Top", 128},
                {"Caption", "Paliwex"},
                {"ClientWidth", 201},
                {"ClientHeight", 329},
                {"BorderStyle", vcl::bsSingle},
                {"BorderIcons", vcl::biSystemMenu | vcl::biMinimize},
                {"Color", vcl::clBtnFace},
                {"Font", vcl::TFont{"MS Sans Serif", 11, 0, vcl::clWindowText}},
                {"Menu", "MainMenu1"},
            },
        .Components =
            {
                VCL_DEF(TForm1, Warn1, "", vcl::TBounds{48, 190, 101, 13},
                        {{"Caption", "Używaj tylko cyfr!"},
                         {"Visible", false},
                         {"Font", warning},
                         {"AccessibleRole", vcl::arNotification}}),
                VCL_DEF(TForm1, Warn2, "", vcl::TBounds{16, 184, 169, 25},
                        {{"Shape", vcl::bsFrame}, {"Style", vcl::bsLowered}, {"Visible", false}}),
                VCL_DEF(TForm1, GroupBox1, "", vcl::TBounds{8, 8, 185, 57},
                        {{"Caption", "Podaj stosunek oleju do benzyny"}, {"TabOrder", 0}}),
                VCL_DEF(TForm1, Label1, "GroupBox1", vcl::TBounds{16, 24, 12, 13},
                        {{"Caption", "1 :"}}),
                VCL_DEF(TForm1, EStosunek, "GroupBox1", vcl::TBounds{32, 21, 49, 21},
                        {{"TabOrder", 0}, {"OnChange", Handler<&TForm1::EStosunekChange>}}),
                VCL_DEF(TForm1, GroupBox2, "", vcl::TBounds{8, 72, 185, 105},
                        {{"Caption", "Podaj ilość komponentu"}, {"TabOrder", 1}}),
                VCL_DEF(TForm1, EKomponent, "GroupBox2", vcl::TBounds{16, 24, 81, 21},
                        {{"TabOrder", 0}, {"OnChange", Handler<&TForm1::EKomponentChange>}}),
                VCL_DEF(TForm1, R1Litr, "GroupBox2", vcl::TBounds{104, 18, 57, 17},
                        {{"Caption", "litrów"},
                         {"Checked", true},
                         {"TabOrder", 1},
                         {"OnChange", Handler<&TForm1::ClearResult>}}),
                VCL_DEF(TForm1, R1MLitr, "GroupBox2", vcl::TBounds{104, 37, 73, 17},
                        {{"Caption", "mililitrów"},
                         {"TabOrder", 2},
                         {"OnChange", Handler<&TForm1::ClearResult>}}),
                VCL_DEF(TForm1, GroupBox3, "", vcl::TBounds{16, 128, 169, 41},
                        {{"Caption", "Wybierz rodzaj komponentu"}, {"TabOrder", 2}}),
                VCL_DEF(TForm1, RKBenzyna, "GroupBox3", vcl::TBounds{8, 16, 65, 17},
                        {{"Caption", "benzyna"},
                         {"Checked", true},
                         {"TabOrder", 0},
                         {"OnChange", Handler<&TForm1::ClearResult>}}),
                VCL_DEF(TForm1, RKOlej, "GroupBox3", vcl::TBounds{96, 16, 41, 17},
                        {{"Caption", "olej"},
                         {"TabOrder", 1},
                         {"OnChange", Handler<&TForm1::ClearResult>}}),
                VCL_DEF(TForm1, BLicz, "", vcl::TBounds{16, 184, 169, 25},
                        {{"Caption", "Oblicz"},
                         {"Default", true},
                         {"Enabled", false},
                         {"Font", tahomaBold},
                         {"Glyph", vcl::TXpmImage{BLicz_xpm}},
                         {"TabOrder", 3},
                         {"OnClick", Handler<&TForm1::BLiczClick>}}),
                VCL_DEF(TForm1, GroupBox4, "", vcl::TBounds{8, 216, 185, 105},
                        {{"Caption", "Wynik"}, {"TabOrder", 4}}),
                VCL_DEF(TForm1, Label2, "GroupBox4", vcl::TBounds{8, 16, 167, 13},
                        {{"Caption", "Do sporządzenia mieszanki o poda-"}}),
                VCL_DEF(TForm1, Label3, "GroupBox4", vcl::TBounds{8, 32, 168, 13},
                        {{"Caption", "nym stosunku potrzebujesz jeszcze:"}}),
                VCL_DEF(TForm1, LWynik, "GroupBox4", vcl::TBounds{128, 80, 5, 13},
                        {{"Font", sansSerifBold}}),
                VCL_DEF(TForm1, EWynik, "GroupBox4", vcl::TBounds{8, 54, 89, 21},
                        {{"ReadOnly", true}, {"Font", tahomaBold}, {"TabOrder", 0}}),
                VCL_DEF(TForm1, R2Litr, "GroupBox4", vcl::TBounds{104, 47, 73, 17},
                        {{"Caption", "litrów"},
                         {"Checked", true},
                         {"TabOrder", 1},
                         {"OnChange", Handler<&TForm1::ClearResult>}}),
                VCL_DEF(TForm1, R2MLitr, "GroupBox4", vcl::TBounds{104, 63, 65, 17},
                        {{"Caption", "mililitrów"},
                         {"TabOrder", 2},
                         {"OnChange", Handler<&TForm1::ClearResult>}}),
                VCL_DEF(TForm1, MainMenu1, "", std::nullopt, {}),
                VCL_DEF(TForm1, Koniec1, "MainMenu1", std::nullopt,
                        {{"Caption", "Koniec"}, {"OnClick", Handler<&TForm1::Koniec1Click>}}),
                VCL_DEF(
                    TForm1, OProgramie1, "MainMenu1", std::nullopt,
                    {{"Caption", "O Programie"}, {"OnClick", Handler<&TForm1::OProgramie1Click>}}),
            },
    };
}
