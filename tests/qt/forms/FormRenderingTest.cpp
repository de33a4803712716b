// What the toolkit's own painting puts on the screen, read off the pixels Qt
// renders: the bevel's etched frame and the glyph button's picture.

#include "FormsFixture.h"

#include "vcl/Menus.h"
#include "vcl/qt/Widgets.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QMenuBar>
#include <QPalette>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using vcl::qt::WidgetOf;

TEST_F(Forms, BevelDrawsTheEtchedFramePixelByPixel) {
    vcl::Application->CreateForm(test);
    QImage image(WidgetOf(*test->Bevel1)->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    WidgetOf(*test->Bevel1)->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    const QRgb highlight = QApplication::palette().color(QPalette::Light).rgb();
    const QRgb shadow = QApplication::palette().color(QPalette::Dark).rgb();
    ASSERT_NE(highlight, shadow);
    const auto at = [&](int x, int y) {
        return image.pixel(x, y);
    };
    // Shadow outline (0,0)-(167,23) drawn over the highlight one (1,1)-(168,24).
    for (int x = 0; x <= 167; ++x) {
        EXPECT_EQ(at(x, 0), shadow) << x;
        EXPECT_EQ(at(x, 23), shadow) << x;
    }
    for (int y = 0; y <= 23; ++y) {
        EXPECT_EQ(at(0, y), shadow) << y;
        EXPECT_EQ(at(167, y), shadow) << y;
    }
    for (int x = 1; x <= 168; ++x) {
        EXPECT_EQ(at(x, 24), highlight) << x;
    }
    for (int y = 1; y <= 24; ++y) {
        EXPECT_EQ(at(168, y), highlight) << y;
    }
    EXPECT_EQ(at(1, 1), highlight);
    EXPECT_EQ(at(166, 1), highlight);
    EXPECT_EQ(qAlpha(at(168, 0)), 0);
    EXPECT_EQ(qAlpha(at(0, 24)), 0);
    EXPECT_EQ(qAlpha(at(80, 12)), 0) << "nothing inside";
}

// The glyph's navy blocks sit where the layout formula puts the glyph; the
// silver shows the button face; disabled, the navy is gone.
TEST_F(Forms, GlyphButtonDrawsItsPictureByTheLayoutFormula) {
    vcl::Application->CreateForm(test);
    vcl::TBitBtn* button = test->Glyph1;
    const QFontMetrics metrics(WidgetOf(*button)->font());
    const int inner = button->Width() - 2 * vcl::TBitBtn::kBorder;
    const int innerHeight = button->Height() - 2 * vcl::TBitBtn::kBorder;
    const int left =
        vcl::TBitBtn::kBorder + (inner - (16 + 4 + metrics.horizontalAdvance("Go")) + 1) / 2;
    const int top = vcl::TBitBtn::kBorder + (innerHeight - 16 + 1) / 2;
    const QRgb navy = qRgb(0, 0, 128);
    const QRgb face = WidgetOf(*button)->palette().color(QPalette::Button).rgb();
    for (const bool enabled : {true, false}) {
        button->SetEnabled(enabled);
        const QImage image = WidgetOf(*button)->grab().toImage();
        int navyCount = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                navyCount += image.pixel(x, y) == navy;
            }
        }
        if (enabled) {
            EXPECT_EQ(navyCount, 18);
            EXPECT_EQ(image.pixel(left + 2, top + 7), navy);
            EXPECT_EQ(image.pixel(left + 9, top + 9), navy);
            EXPECT_EQ(image.pixel(left + 10, top + 8), face) << "silver is transparent";
            EXPECT_EQ(image.pixel(left, top + 5), qRgb(0, 0, 0));
            EXPECT_EQ(image.pixel(left + 15, top), face);
        } else {
            EXPECT_EQ(navyCount, 0) << "greyed";
        }
    }
}

// A form's own component that is a menu but not the form's menu shows no
// bar when the form shows; once it is the form's menu, its bar shows and
// pushes the client area down.
TEST_F(Forms, MenuBarShowsOnlyOnceItIsTheFormsMenu) {
    vcl::Application->CreateForm(test);
    auto* menu = vcl::Create<vcl::TMainMenu>(test);
    auto* item = vcl::Create<vcl::TMenuItem>(test);
    item->SetCaption("&Plik");
    menu->Add(item);
    test->Show();
    ASSERT_TRUE(vcl::testing::WaitForActive(*test));
    QWidget* window = WidgetOf(*test);
    const auto shownBars = [window] {
        int shown = 0;
        for (const QMenuBar* bar : window->findChildren<QMenuBar*>()) {
            shown += bar->isVisible() ? 1 : 0;
        }
        return shown;
    };
    const int clientTop = WidgetOf(*test->Edit1)->mapTo(window, QPoint()).y();
    EXPECT_EQ(shownBars(), 0) << "a menu that is not the form's own shows no bar";

    test->SetMenu(menu);
    QApplication::processEvents();
    EXPECT_EQ(shownBars(), 1);
    EXPECT_GT(WidgetOf(*test->Edit1)->mapTo(window, QPoint()).y(), clientTop);
}

} // namespace
