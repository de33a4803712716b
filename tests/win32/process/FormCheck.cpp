/*
 * Compares a running form with its table of rows. ExpectFormAsDesigned checks the frame's caption,
 * screen position, client size, frame styles and menu bar. It finds one window per control row and
 * hands each one found to ExpectControl, which checks its place, size, visibility, enabled and
 * check state, style bits and, through the WindowProbe, the font the program gave it. Labels that
 * size themselves to their text are measured in this process by TextSize and compared in
 * ExpectFitsItsText. Failures are gtest expectations, so one wrong control does not stop the rest
 * being checked.
 */
#include "FormCheck.h"

#include "WindowReading.h"

#include <gtest/gtest.h>

namespace {

// The size of a text in a font, as this process measures it: a label sizes
// itself to its caption (to one blank while it is empty).
SIZE TextSize(const char* text, const FontRow& font) {
    // A null or empty text is measured as one blank. LWynik, for example, is designed 5 by 13
    // while empty.
    const std::wstring wide = Wide(text != nullptr && *text != '\0' ? text : " ");
    // The row's height is passed as is. A negative height such as -11 asks for that character
    // height. The weight is bold or normal, and italic is never requested.
    HFONT made =
        CreateFontW(font.height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, font.underline,
                    FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                    DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, Wide(font.face).c_str());
    // Measured on the screen's device context. The previous font is selected back before the
    // context is released and the made font deleted.
    HDC screen = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(screen, made);
    SIZE size{};
    GetTextExtentPoint32W(screen, wide.c_str(), static_cast<int>(wide.size()), &size);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    DeleteObject(made);
    return size;
}

// Style values are compared as hex text such as "0x50010000", so a failure prints readable bits.
std::string Hex(DWORD value) {
    char text[16];
    snprintf(text, sizeof text, "0x%08lX", value);
    return text;
}

void ExpectControl(const ControlRow& row, HWND window, WindowProbe& probe) {
    SCOPED_TRACE(row.name);
    const RECT place = PlaceOnParent(window);
    const LONG width = place.right - place.left;
    const LONG height = place.bottom - place.top;
    EXPECT_EQ(place.left, row.place.left) << "left";
    EXPECT_EQ(place.top, row.place.top) << "top";
    const LONG designedWidth = row.place.right - row.place.left;
    const LONG designedHeight = row.place.bottom - row.place.top;
    // Only shown labels that fit their text are measured. Hidden ones, and every other control,
    // must keep their designed width and height.
    if (row.fitsText && (row.state & kShown) != 0) {
        ExpectFitsItsText(row, window);
    } else {
        // A hidden text fits itself when it shows (ExpectFitsItsText then).
        EXPECT_EQ(width, designedWidth) << "width";
        EXPECT_EQ(height, designedHeight) << "height";
    }
    // A row with no text, such as StaticText2, accepts any text as long as there is some.
    if (row.text == nullptr) {
        EXPECT_FALSE(TextOf(window).empty()) << "a text";
    }
    EXPECT_EQ(IsWindowVisible(window) != FALSE, (row.state & kShown) != 0) << "shown";
    EXPECT_EQ(IsWindowEnabled(window) != FALSE, (row.state & kEnabled) != 0) << "enabled";
    // The check state is read only for rows whose style bits are exactly BS_RADIOBUTTON, which are
    // the radio rows.
    if (row.style.bits == BS_RADIOBUTTON) {
        const LRESULT check = SendMessageW(window, BM_GETCHECK, 0, 0);
        EXPECT_EQ(check == BST_CHECKED, (row.state & kChecked) != 0) << "checked";
    }
    const DWORD style = static_cast<DWORD>(StyleOf(window));
    // Only the bits in the row's mask are compared; all other bits may be anything.
    EXPECT_EQ(Hex(style & row.style.mask), Hex(row.style.bits))
        << "style bits of the kind, of " << Hex(style);
    // Rows with no face, such as the bevel, draw no text and skip the font checks.
    if (row.font.face == nullptr) {
        return;
    }
    const std::optional<LOGFONTW> font = probe.FontOf(window);
    // A failing ASSERT here ends only this control's check; ExpectFormAsDesigned goes on with the
    // next row.
    ASSERT_TRUE(font.has_value()) << "no font (" << probe.Problem() << ")";
    EXPECT_EQ(Utf8(font->lfFaceName), row.font.face) << "font face";
    EXPECT_EQ(font->lfHeight, row.font.height) << "font height";
    // Bold means a weight of FW_BOLD (700) or more.
    EXPECT_EQ(font->lfWeight >= FW_BOLD, row.font.bold) << "bold, weight " << font->lfWeight;
    EXPECT_EQ(font->lfUnderline != 0, row.font.underline) << "underlined";
    EXPECT_EQ(font->lfItalic, 0) << "italic";
}

} // namespace

void ExpectFitsItsText(const ControlRow& row, HWND window) {
    SCOPED_TRACE(row.name);
    const RECT place = PlaceOnParent(window);
    // The design's widths are those of the face it was drawn with; this
    // system's face of the same name may be a few pixels narrower or wider
    // (Wine's MS Sans Serif: 164 for Label2's 167).
    const SIZE text = TextSize(row.text, row.font);
    // The width must be the measured one, not the designed one; the designed width is printed for
    // comparison.
    EXPECT_EQ(place.right - place.left, text.cx)
        << "width: its text's, designed " << row.place.right - row.place.left;
    EXPECT_EQ(place.bottom - place.top, text.cy) << "height: its text's";
    // The height must match both the text's height and the designed height.
    EXPECT_EQ(place.bottom - place.top, row.place.bottom - row.place.top) << "height";
}

std::vector<HWND> ExpectFormAsDesigned(HWND form, const FormRow& row, WindowProbe& probe) {
    SCOPED_TRACE(row.title);
    EXPECT_EQ(TextOf(form), row.title) << "caption";
    RECT frame{};
    GetWindowRect(form, &frame);
    EXPECT_EQ(frame.left, row.place.x) << "frame's left on the screen";
    EXPECT_EQ(frame.top, row.place.y) << "frame's top on the screen";
    const SIZE client = ClientSize(form);
    EXPECT_EQ(client.cx, row.client.cx) << "client width";
    EXPECT_EQ(client.cy, row.client.cy) << "client height";
    const auto style = static_cast<DWORD>(StyleOf(form));
    EXPECT_EQ(Hex(style & row.style.mask), Hex(row.style.bits)) << "frame style of " << Hex(style);
    const auto exStyle = static_cast<DWORD>(ExStyleOf(form));
    EXPECT_EQ(Hex(exStyle & row.exStyle.mask), Hex(row.exStyle.bits))
        << "extended frame style of " << Hex(exStyle);

    const std::optional<std::vector<std::string>> menu = probe.MenuOf(form);
    const std::vector<std::string> expectedMenu(row.menu.begin(), row.menu.end());
    // A form whose row lists no menu captions must have no menu bar at all.
    if (expectedMenu.empty()) {
        EXPECT_FALSE(menu.has_value()) << "a menu bar";
    } else {
        EXPECT_EQ(menu, expectedMenu) << "menu bar (" << probe.Problem() << ")";
    }

    // Rows whose window was not found are reported through problems. Their slot in windows is
    // null, so they are skipped below.
    const FoundControls found = FindControls(form, row);
    EXPECT_EQ(found.problems, "");
    for (size_t i = 0; i < row.controls.size(); ++i) {
        if (found.windows[i] != nullptr) {
            ExpectControl(row.controls[i], found.windows[i], probe);
        }
    }
    return found.windows;
}
