/*
 * Builds the stored layouts of the test forms and lists them under their class names as the
 * program's resources. TTestForm and TScaledForm share one layout builder that differs only in the
 * form's font, so both forms get the same components and bounds. TRadioForm has a layout of its
 * own. ProgramResources maps each class name to its layout function, and TUnlistedForm is absent
 * from that table, so looking it up finds no entry.
 */
#include "TestForms.h"

#include "BLicz.xpm"

#include "vcl/Resources.h"

namespace {

// Components whose parent is "" sit on the form, and those naming "Box1" sit on the group box.
// Box1 is listed before Label1 and Edit1, which name it as their parent. Glyph1's font stays
// Tahoma at the form's height whatever fontName is, and it is bold. Button1 shares its top-left
// corner with Bevel1 and covers the left 75 of the bevel's 169 pixels.
vcl::TFormLayout Layout(const char* fontName, int fontHeight) {
    return {
        .Form = {{"Caption", "Test"},
                 {"ClientWidth", 200},
                 {"ClientHeight", 120},
                 {"Font", vcl::TFont{fontName, fontHeight, 0, vcl::clWindowText}}},
        .Components =
            {
                VCL_DEF(TTestForm, Bevel1, "", vcl::TBounds{16, 80, 169, 25},
                        {{"Shape", vcl::bsFrame}, {"Style", vcl::bsLowered}}),
                VCL_DEF(TTestForm, Box1, "", vcl::TBounds{8, 8, 185, 57}, {{"Caption", "Box"}}),
                VCL_DEF(TTestForm, Label1, "Box1", vcl::TBounds{16, 24, 50, 13},
                        {{"Visible", true}, {"Caption", "Label"}, {"AutoSize", true}}),
                VCL_DEF(TTestForm, Edit1, "Box1", vcl::TBounds{80, 21, 49, 21},
                        {{"Text", "start"}, {"OnChange", vcl::Handler<&TTestForm::Edit1Change>}}),
                VCL_DEF(TTestForm, Button1, "", vcl::TBounds{16, 80, 75, 25},
                        {{"Caption", "OK"},
                         {"Default", true},
                         {"OnClick", vcl::Handler<&TTestForm::Button1Click>}}),
                VCL_DEF(TTestForm, Glyph1, "", vcl::TBounds{100, 80, 90, 25},
                        {{"Caption", "Go"},
                         {"Font", vcl::TFont{"Tahoma", fontHeight, vcl::fsBold, vcl::clWindowText}},
                         {"Glyph", vcl::TXpmImage{BLicz_xpm}}}),
            },
    };
}

// This is the design font: the 13-pixel design reference is measured against this 11-pixel MS Sans
// Serif.
vcl::TFormLayout TestFormLayout() {
    return Layout("MS Sans Serif", 11);
}
// MS Sans Serif comes in fixed sizes only; Tahoma scales. 20 pixels against
// the design's 13: a factor whose products round both ways.
vcl::TFormLayout ScaledFormLayout() {
    // TScaledForm derives from TTestForm, so the same six fields receive the same components, now
    // in the larger font.
    return Layout("Tahoma", 20);
}

vcl::TFormLayout RadioFormLayout() {
    // One property value is copied into each radio's list, so all three report to the same
    // RadioChange handler.
    const vcl::TPropertyValue onChange{"OnChange", vcl::Handler<&TRadioForm::RadioChange>};
    return {
        .Form = {{"Caption", "Radio"},
                 {"ClientWidth", 200},
                 {"ClientHeight", 120},
                 {"Font", vcl::TFont{"MS Sans Serif", 11, 0, vcl::clWindowText}}},
        .Components =
            {
                VCL_DEF(TRadioForm, Box1, "", vcl::TBounds{8, 8, 185, 57}, {{"Caption", "Box"}}),
                // Handlers set first: Radio2's check unchecks Radio1 while
                // the form is built.
                VCL_DEF(TRadioForm, Radio1, "Box1", vcl::TBounds{8, 16, 80, 17},
                        {onChange, {"Caption", "One"}, {"Checked", true}}),
                VCL_DEF(TRadioForm, Radio2, "Box1", vcl::TBounds{8, 34, 80, 17},
                        {onChange, {"Caption", "Two"}, {"Checked", true}}),
                VCL_DEF(TRadioForm, Radio3, "", vcl::TBounds{8, 80, 80, 17},
                        {onChange, {"Caption", "Three"}, {"Checked", true}}),
                VCL_DEF(TRadioForm, Label1, "", vcl::TBounds{48, 82, 80, 13},
                        {{"AutoSize", false}, {"Caption", "Beneath"}}),
            },
    };
}

} // namespace

// The table is static constexpr, so it is built once and lives for the whole run. A class name
// missing from it, such as TUnlistedForm, has no layout.
vcl::TProgramResources ProgramResources() {
    static constexpr vcl::TFormResource kForms[] = {
        {"TTestForm", &TestFormLayout},
        {"TScaledForm", &ScaledFormLayout},
        {"TRadioForm", &RadioFormLayout},
    };
    return {kForms, {}};
}
