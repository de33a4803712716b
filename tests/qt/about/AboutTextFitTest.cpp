// The About dialog's two texts, wrapped at word boundaries in the fonts Qt
// gave them, each fit whole inside its box.

#include "AboutFixture.h"

#include "vcl/qt/Widgets.h"

#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <QWidget>

namespace {

// Whether the text, wrapped at word boundaries in the control's font, fits
// inside the control's box.
bool FitsItsBox(const vcl::TControl& control) {
    const QWidget* widget = vcl::qt::WidgetOf(control);
    const QRect box = widget->rect();
    const QRect needed = QFontMetrics(widget->font())
                             .boundingRect(QRect(0, 0, box.width(), 10 * box.height()),
                                           Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                           QString::fromStdString(control.Caption()));
    return needed.width() <= box.width() && needed.height() <= box.height();
}

TEST_F(AboutDialog, BothTextsWrappedAtWordsFitTheirBoxes) {
    for (const vcl::TStaticText* text : {Form2->StaticText1, Form2->StaticText2}) {
        EXPECT_TRUE(FitsItsBox(*text)) << text->Name() << ": " << text->Caption();
    }
}

} // namespace
