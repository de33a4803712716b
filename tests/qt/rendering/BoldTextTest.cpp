// Bold controls draw bold: their text, read off the rendered pixels, has
// clearly more ink than the same control's text in the regular face of the
// same name and size. Qt's smoothed outlines of Wine's Tahoma Bold are barely
// heavier than the regular face's; the face's gasp asks for plain glyphs at
// these sizes, and those are its bold bitmap strikes.

#include "MainWindowFixture.h"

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

#include <functional>
#include <map>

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

int Distance(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
}

// The ink of the control's text within `area` (the widget's rectangle when
// empty): the pixels nearer to its font's colour than to the area's most
// frequent colour.
int InkOf(vcl::TControl& control, QRect area) {
    QWidget* widget = vcl::qt::WidgetOf(control);
    QImage image(widget->size(), QImage::Format_RGB32);
    image.fill(widget->palette().color(QPalette::Window));
    widget->render(&image);
    area = area.isEmpty() ? image.rect() : area.intersected(image.rect());
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    QRgb background = 0;
    int most = 0;
    for (const auto& [colour, count] : counts) {
        if (count > most) {
            background = colour;
            most = count;
        }
    }
    const QRgb text = vcl::qt::ToQt(control.Font().Color).rgb();
    int ink = 0;
    for (const auto& [colour, count] : counts) {
        if (Distance(colour, text) < Distance(colour, background)) {
            ink += count;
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

} // namespace
