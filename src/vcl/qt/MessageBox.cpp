#include "vcl/MessageBox.h"

#include "vcl/Backend.h"
#include "vcl/BoxText.h"
#include "vcl/Form.h"
#include "vcl/qt/QtText.h"
#include "vcl/qt/Widgets.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace vcl::backend {

int ShowMessageBox(const TMessageBoxRequest& request) {
    const auto icon = [&] {
        switch (request.Icon) {
        case TMsgIcon::Error:
            return QMessageBox::Critical;
        case TMsgIcon::None:
            break;
        }
        return QMessageBox::NoIcon;
    }();
    // Closing the box gives the activation back to the window that had it;
    // with no owner, neither Qt nor every window manager does so.
    const QPointer<QWidget> active = QApplication::activeWindow();
    QWidget* owner = request.Owner != nullptr ? qt::WidgetOf(*request.Owner) : nullptr;
    QMessageBox box(icon, qt::ToQt(request.Caption), QString(), QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    // Qt lays a label's text out whole, several times while sizing the box,
    // and never breaks a run without blanks: the toolkit shortens the text
    // and breaks its lines, measured in the label's font, to fit the screen.
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QFontMetrics metrics = label != nullptr ? label->fontMetrics() : box.fontMetrics();
    const QScreen* screen = box.screen();
    const int workArea = screen != nullptr ? screen->availableGeometry().width() : 640;
    const QString shown =
        qt::ToQt(ShownBoxText(request.Text, workArea, [&metrics](std::string_view line) {
            return metrics.horizontalAdvance(qt::ToQt(line));
        }));
    box.setText(shown);
    // A box wider than half the screen's turns its label's word wrap on,
    // which would break a line again at a blank: the label takes the widest.
    if (label != nullptr) {
        int widest = 0;
        for (const QString& line : shown.split(QLatin1Char('\n'))) {
            widest = std::max(widest, metrics.horizontalAdvance(line));
        }
        const QMargins margins = label->contentsMargins();
        // One pixel more: a line's layout may end a pixel past its advance.
        label->setMinimumWidth(widest + margins.left() + margins.right() + 2 * label->margin() + 1);
    }
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    if (active != nullptr) {
        active->activateWindow();
    }
    return idOk;
}

} // namespace vcl::backend
