// Bold controls draw bold: their text, read off the rendered pixels, has
// clearly more ink than the same control's text in the regular face of the
// same name and size. Qt's smoothed outlines of Wine's Tahoma Bold are barely
// heavier than the regular face's; the face's gasp asks for plain glyphs at
// these sizes, and those are its bold bitmap strikes, laid out at the
// strikes' own widths as Windows lays them out.

#include "MainWindowFixture.h"
#include "TextInk.h"

#include "app/About.h"
#include "vcl/BitBtn.h"
#include "vcl/qt/GaspTable.h"
#include "vcl/qt/QtGraphics.h"
#include "vcl/qt/Widgets.h"

#include <QApplication>
#include <QByteArray>
#include <QImage>
#include <QStyle>
#include <QWidget>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Tahoma's own table (fonts-wine's tahoma.ttf and tahomabd.ttf alike):
// version 0, three ranges: up to 8 ppem nothing, up to 16 grid-fitting, then
// grid-fitting and grey.
const QByteArray kTahomaGasp = QByteArray::fromHex("0000"
                                                   "0003"
                                                   "0008 0000"
                                                   "0010 0001"
                                                   "ffff 0003");

TEST(GaspTable, SmoothsWhereTheRangeForTheSizeAsks) {
    const struct {
        QByteArray table;
        int ppem;
        bool smooth;
    } cases[] = {
        {kTahomaGasp, 7, false},
        {kTahomaGasp, 8, false},
        {kTahomaGasp, 11, false},
        {kTahomaGasp, 16, false},
        {kTahomaGasp, 17, true},
        {kTahomaGasp, 22, true},
        // DejaVu's: grey alone up to 8, then grid-fitting and grey.
        {QByteArray::fromHex("0000 0002 0008 0002 ffff 0003"), 8, true},
        // Version 1, symmetric smoothing without grey.
        {QByteArray::fromHex("0001 0002 000c 0001 ffff 0008"), 12, false},
        {QByteArray::fromHex("0001 0002 000c 0001 ffff 0008"), 13, true},
        // No table, a cut header, a count beyond the table: nothing asked.
        {QByteArray(), 11, true},
        {QByteArray::fromHex("0000 00"), 11, true},
        {QByteArray::fromHex("0000 0003 0008 0000 0010 0001"), 11, true},
        // Ranges that end before the size.
        {QByteArray::fromHex("0000 0001 0010 0000"), 17, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vcl::qt::GaspSmoothsAt(c.table, c.ppem), c.smooth)
            << c.table.toHex(' ').toStdString() << " at " << c.ppem;
    }
}

// The main window after a calculation (1 : 50, 5 litres of petrol), and the
// About dialog built beside it.
class BoldControls : public MainWindow {
protected:
    void SetUp() override {
        MainWindow::SetUp();
        vcl::Application->CreateForm(Form2);
        Enter(form->EStosunek, "50");
        Enter(form->EKomponent, "5");
        vcl::testing::Click(*form->BLicz);
    }

    void TearDown() override {
        vcl::Application->FreeComponent(Form2);
        Form2 = nullptr;
        MainWindow::TearDown();
    }
};

// The ink of the control's text within `area` (the widget's rectangle when
// empty): the pixels nearer to its font's colour than to the area's most
// frequent colour.
int InkOf(vcl::TControl& control, QRect area) {
    QWidget* widget = vcl::qt::WidgetOf(control);
    QImage image(widget->size(), QImage::Format_RGB32);
    image.fill(widget->palette().color(QPalette::Window));
    widget->render(&image);
    area = area.isEmpty() ? image.rect() : area.intersected(image.rect());
    const QRgb background = Background(image, area);
    const QRgb text = vcl::qt::ToQt(control.Font().Color).rgb();
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb colour = image.pixel(x, y);
            ink += ColourDistance(colour, text) < ColourDistance(colour, background) ? 1 : 0;
        }
    }
    return ink;
}

TEST_F(BoldControls, DrawTheirTextHeavierThanTheRegularFace) {
    const auto whole = [](vcl::TControl&) {
        return QRect();
    };
    const auto buttonCaption = [](vcl::TControl& control) {
        const auto c = static_cast<vcl::TBitBtn&>(control).GlyphLayout().Caption;
        return QRect(c.Left, c.Top, c.Width, c.Height);
    };
    const auto inFrame = [](vcl::TControl& control) {
        QWidget* widget = vcl::qt::WidgetOf(control);
        const int frame =
            QApplication::style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, widget);
        return widget->rect().adjusted(frame, frame, -frame, -frame);
    };
    const struct {
        vcl::TControl* control;
        std::function<QRect(vcl::TControl&)> area;
    } cases[] = {
        {form->BLicz, buttonCaption}, // a push button: its caption beside the glyph
        {form->EWynik, inFrame},      // an edit: its text within the frame
        {form->LWynik, whole},        // a label in the bitmap face, struck twice
        {form->Warn1, whole},         // a label in red
        {Form2->RUrllabel1, whole},   // the link, underlined
    };
    ASSERT_EQ(form->EWynik->Text(), "0,1");
    for (const auto& c : cases) {
        const vcl::TFont bold = c.control->Font();
        ASSERT_NE(bold.Style & vcl::fsBold, 0) << c.control->Name();
        const int boldInk = InkOf(*c.control, c.area(*c.control));
        vcl::TFont regular = bold;
        regular.Style &= ~vcl::fsBold;
        c.control->SetFont(regular);
        const int regularInk = InkOf(*c.control, c.area(*c.control));
        c.control->SetFont(bold);
        EXPECT_GT(regularInk, 20) << c.control->Name() << ": its text was drawn";
        EXPECT_GE(boldInk * 4, regularInk * 5)
            << c.control->Name() << " in " << bold.Name << " " << bold.Height << " px: bold ink "
            << boldInk << " px, regular " << regularInk << " px";
    }
}

// The columns a text's glyphs ink, from the first inked to the last, as the
// bitmap strike of the font file at the pixel size draws them: each glyph's
// bitmap placed where the previous glyph's own width ends, as Windows draws
// a strike (read with FreeType, not through Qt).
std::vector<bool> StrikeColumns(const std::string& file, int pixelSize,
                                const std::u32string& text) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        ADD_FAILURE() << "no FreeType";
        return {};
    }
    const std::unique_ptr<FT_LibraryRec_, FT_Error (*)(FT_Library)> libraryOwner(library,
                                                                                 FT_Done_FreeType);
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0 ||
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
        ADD_FAILURE() << "cannot open " << file << " at " << pixelSize << " px";
        return {};
    }
    std::vector<bool> columns;
    int pen = 0;
    for (const char32_t c : text) {
        EXPECT_EQ(FT_Load_Char(face, c, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO), 0);
        const FT_GlyphSlot glyph = face->glyph;
        EXPECT_EQ(glyph->format, FT_GLYPH_FORMAT_BITMAP) << "a strike's glyph";
        const FT_Bitmap& bitmap = glyph->bitmap;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            const unsigned char* bits = bitmap.buffer + row * bitmap.pitch;
            for (unsigned x = 0; x < bitmap.width; ++x) {
                if ((bits[x / 8] & (0x80 >> (x % 8))) != 0) {
                    const auto column = static_cast<std::size_t>(pen + glyph->bitmap_left + x);
                    columns.resize(std::max(columns.size(), column + 1));
                    columns[column] = true;
                }
            }
        }
        pen += static_cast<int>(glyph->advance.x >> 6);
    }
    FT_Done_Face(face);
    const auto first = std::find(columns.begin(), columns.end(), true);
    return {first, columns.end()};
}

// The link's glyphs (Tahoma Bold, drawn from its 11 px strike) stand where
// the strike's own widths put them: its inked columns are the strike's, one
// by one. Spaced by the outlines' fractional widths, the two slashes of
// "http://" stood apart where the strike's touch, and so did "w" and "e".
TEST_F(BoldControls, TheLinksGlyphsStandWhereTheStrikesOwnWidthsPutThem) {
    vcl::TControl& link = *Form2->RUrllabel1;
    vcl::TFont font = link.Font();
    ASSERT_EQ(font.Name, "Tahoma");
    font.Style &= ~vcl::fsUnderline; // the glyphs alone
    link.SetFont(font);
    QWidget* widget = vcl::qt::WidgetOf(link);
    QImage image(widget->size(), QImage::Format_RGB32);
    image.fill(widget->palette().color(QPalette::Window));
    widget->render(&image);
    const std::vector<bool> drawn = InkedColumns(image);
    ASSERT_EQ(link.Caption().substr(0, 7), "http://");
    const std::vector<bool> strike =
        StrikeColumns(PALIWEX_FONT_DIR "/tahomabd.ttf", font.Height,
                      QString::fromStdString(link.Caption()).toStdU32String());
    const auto shown = [](const std::vector<bool>& columns) {
        std::string text;
        for (const bool column : columns) {
            text += column ? '#' : '.';
        }
        return text;
    };
    EXPECT_EQ(shown(drawn), shown(strike));
}

} // namespace
