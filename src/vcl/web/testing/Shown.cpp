// What the page shows of the controls, read off their elements: their
// state, places, texts, fonts, colours and frames; their pixels from the
// runner's screenshot of the page.

#include "vcl/Edit.h"
#include "vcl/Form.h"
#include "vcl/testing/Backend.h"
#include "vcl/web/testing/Driver.h"

#include <array>

namespace vcl::testing::backend {

namespace web = vcl::web::testing;

namespace {

int Element(const TControl& control) {
    return web::ElementOf(control);
}

} // namespace

// The page's focused element comes back as its peer. ControlOf turns no peer into nullptr, and the
// cast gives nullptr when the focused control is not a TWinControl.
TWinControl* FocusedControl() {
    return dynamic_cast<TWinControl*>(web::ControlOf(paliwex_test_focused_peer()));
}

// This is nullptr both when no window holds the focus and when the window's control is not a
// TForm.
TForm* ActiveForm() {
    return dynamic_cast<TForm*>(web::ControlOf(paliwex_test_active_window()));
}

bool MessageBoxShown() {
    return paliwex_test_box_shown();
}

bool ShownVisible(const TControl& control) {
    return paliwex_test_visible(Element(control));
}

bool ShownEnabled(const TControl& control) {
    return paliwex_test_enabled(Element(control));
}

TBounds ShownBounds(const TControl& control) {
    std::array<int, 4> b{};
    // The array is zero-initialised, so an entry the page leaves unwritten reads as 0.
    paliwex_test_bounds(Element(control), b.data());
    return {b[0], b[1], b[2], b[3]};
}

const TControl* ControlAt(const TForm& form, TPoint point) {
    return web::ControlOf(paliwex_test_control_at(Element(form), point.X, point.Y));
}

std::string ShownCaption(const TControl& control) {
    return web::Take(paliwex_test_caption(Element(control)));
}

std::string ShownName(const TControl& control) {
    return web::Take(paliwex_test_name(Element(control)));
}

std::string ShownAccessibleName(const TControl& control) {
    return web::Take(paliwex_test_accessible_name(Element(control)));
}

// Measured as the peer measures, by the browser in the element's font.
TSize ShownTextExtent(const TControl& control, std::string_view text) {
    // The width is the text's width in the element's font. The height is the element's line
    // height, which does not depend on the text.
    return {paliwex_web_text_width(Element(control), std::string(text).c_str()),
            paliwex_web_text_height(Element(control))};
}

TColor ShownTextColor(const TControl& control) {
    return static_cast<TColor>(paliwex_test_text_color(Element(control)));
}

TFont ShownFont(const TControl& control) {
    std::array<int, 2> sizeAndStyle{};
    TFont shown;
    // The family is the returned text. Index 0 gets the pixel size the page draws, which can
    // differ from the control's Height: an 11 px "MS Sans Serif" font is set as lround(11 * 10 /
    // 11) = 10 px by ShownFace.
    shown.Name = web::Take(paliwex_test_font(Element(control), sizeAndStyle.data()));
    shown.Height = sizeAndStyle[0];
    shown.Style = static_cast<TFontStyles>(sizeAndStyle[1]);
    return shown;
}

TCursor ShownCursor(const TControl& control) {
    return paliwex_test_hand_cursor(Element(control)) ? TCursor::crHandPoint : TCursor::crDefault;
}

TShownImage ShownImage(const TControl& control) {
    std::array<int, 4> box{};
    paliwex_test_page_box(Element(control), box.data());
    // The runner screenshots the element's whole page box, and Drive sleeps until it answers. Only
    // then are the size and pixels of that answer there to read.
    web::Drive(R"({"op":"screenshot","x":)" + std::to_string(box[0]) + R"(,"y":)" +
               std::to_string(box[1]) + R"(,"width":)" + std::to_string(box[2]) + R"(,"height":)" +
               std::to_string(box[3]) + "}");
    std::array<int, 2> size{};
    paliwex_test_image_size(size.data());
    TShownImage image{size[0], size[1], {}};
    // The product is taken in size_t rather than int. A zero width or height leaves the vector
    // empty, and then no pixels are fetched.
    image.Pixels.resize(static_cast<size_t>(size[0]) * static_cast<size_t>(size[1]));
    if (!image.Pixels.empty()) {
        paliwex_test_image_pixels(image.Pixels.data());
    }
    return image;
}

std::string SelectedText(const TEdit& edit) {
    return web::Take(paliwex_test_edit_selected(Element(edit)));
}

int CursorPosition(const TEdit& edit) {
    int start = 0;
    int end = 0;
    // The result is paliwex_test_selection's return value. The start and end it writes are not
    // used.
    return paliwex_test_selection(Element(edit), &start, &end);
}

// A window on the page has no window menu, no boxes but the close box, and
// the user cannot resize it.
TShownFrame ShownFrame(const TForm& form) {
    std::array<int, 3> frame{};
    paliwex_test_frame(Element(form), frame.data());
    TShownFrame shown;
    shown.Dialog = frame[0] != 0;
    shown.TitleBar = frame[1] != 0;
    shown.CloseBox = frame[2] != 0;
    shown.FixedSize = true;
    return shown;
}

std::vector<TShownMenuEntry> ShownMenuBar(const TForm& form) {
    std::vector<TShownMenuEntry> entries;
    const std::string lines = web::Take(paliwex_test_menu_entries(Element(form)));
    // Only text ended by a newline makes an entry: "File\nEdit\n" gives two entries, and text
    // after the last newline is dropped.
    for (std::size_t start = 0, end; (end = lines.find('\n', start)) != std::string::npos;
         start = end + 1) {
        entries.push_back({lines.substr(start, end - start), false});
    }
    return entries;
}

} // namespace vcl::testing::backend
