// Every caption of the mixture window fits its control's rectangle in the
// fonts the window actually got.

#include "GroupBoxTitle.h"
#include "MainWindowFixture.h"

#include "vcl/BitBtn.h"
#include "vcl/qt/Widgets.h"
#include "vcl/qt/testing/FormWidgets.h"

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMenuBar>
#include <QStyle>
#include <QWidget>

namespace {

// Every component that is a control must lie within its parent. Each control with text is then
// checked by its kind, with the space the style adds around that kind's text counted in.
TEST_F(MainWindow, EveryCaptionFitsItsControl) {
    QStyle* style = QApplication::style();
    int checked = 0;
    for (int i = 0; i < form->ComponentCount(); ++i) {
        auto* control = dynamic_cast<vcl::TControl*>(form->Components(i));
        if (control == nullptr) {
            continue;
        }
        QWidget* widget = vcl::qt::WidgetOf(*control);
        const QFontMetrics metrics(widget->font());
        const QString caption = QString::fromStdString(control->Caption());
        // The area is taken in the parent's coordinates, because widget geometry is relative to
        // the parent.
        const QRect area(QPoint(0, 0), widget->parentWidget()->size());
        EXPECT_TRUE(area.contains(widget->geometry()))
            << control->Name() << " lies outside its parent";
        const std::string name = control->Name();
        if (dynamic_cast<vcl::TRadioButton*>(control) != nullptr) {
            const int indicator =
                style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, widget);
            const int spacing =
                style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, widget);
            // The radio indicator and the gap before the label come out of the control's width,
            // together with the caption's advance.
            EXPECT_LE(indicator + spacing + metrics.horizontalAdvance(caption), control->Width())
                << name;
            EXPECT_LE(metrics.height(), control->Height()) << name;
            ++checked;
        } else if (dynamic_cast<vcl::TGroupBox*>(control) != nullptr) {
            // The style decides where a group box's title goes; that rectangle must be wide enough
            // for the caption and must lie inside the box.
            const QRect label = GroupBoxTitle(*widget);
            EXPECT_GE(label.width(), metrics.horizontalAdvance(caption)) << name;
            EXPECT_TRUE(widget->rect().contains(label)) << name;
            ++checked;
        } else if (auto* button = dynamic_cast<vcl::TBitBtn*>(control)) {
            const auto layout = button->GlyphLayout();
            // The caption must stay inside the button once kBorder is taken off each side, and it
            // must start at or after the glyph's right edge so the two never overlap.
            const QRect inner =
                widget->rect().adjusted(vcl::TBitBtn::kBorder, vcl::TBitBtn::kBorder,
                                        -vcl::TBitBtn::kBorder, -vcl::TBitBtn::kBorder);
            const auto& c = layout.Caption;
            EXPECT_TRUE(inner.contains(QRect(c.Left, c.Top, c.Width, c.Height))) << name;
            EXPECT_GE(c.Left, layout.Glyph.Left + layout.Glyph.Width) << name;
            ++checked;
        } else if (dynamic_cast<vcl::TLabel*>(control) != nullptr) {
            EXPECT_LE(metrics.horizontalAdvance(caption), control->Width()) << name;
            EXPECT_LE(metrics.height(), control->Height()) << name;
            ++checked;
        } else if (dynamic_cast<vcl::TEdit*>(control) != nullptr) {
            const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, widget);
            // An edit's frame takes space at both its top and its bottom, hence twice the frame
            // width.
            EXPECT_LE(metrics.height() + 2 * frame, control->Height()) << name;
            ++checked;
        }
    }
    // Every control that matched one of the branches above adds one to this count. The check fails
    // if a control with text stops matching its branch or a new one is added.
    EXPECT_EQ(checked, 19) << "every control with text was looked at";
    // The menu bar is reached through the first menu item. Each action's rectangle must lie inside
    // the bar, so no menu title is cut off.
    QMenuBar* bar = vcl::qt::MenuBarOf(*form->MainMenu1->Items().front());
    ASSERT_NE(bar, nullptr);
    for (QAction* action : bar->actions()) {
        EXPECT_TRUE(bar->rect().contains(bar->actionGeometry(action)))
            << action->text().toStdString();
    }
}

// The test expects that when the window font's line height equals kDesignTextHeight, designed
// bounds are kept as they are, as EStosunek's {32, 21, 49, 21} shows. The window uses MS Sans
// Serif, and the bold button uses Tahoma.
TEST_F(MainWindow, WindowFontMeasuresTheDesignedTextHeightSoNothingIsScaled) {
    EXPECT_EQ(QFontMetrics(vcl::qt::WidgetOf(*form)->font()).height(),
              vcl::TForm::kDesignTextHeight);
    EXPECT_EQ(form->EStosunek->Bounds(), (vcl::TBounds{32, 21, 49, 21}));
    EXPECT_EQ(QFontInfo(vcl::qt::WidgetOf(*form)->font()).family(), "MS Sans Serif");
    EXPECT_EQ(QFontInfo(vcl::qt::WidgetOf(*form->BLicz)->font()).family(), "Tahoma");
}

} // namespace
