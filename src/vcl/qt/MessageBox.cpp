#include "vcl/MessageBox.h"

#include "vcl/Backend.h"
#include "vcl/Form.h"
#include "vcl/qt/QtText.h"
#include "vcl/qt/Widgets.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace vcl::backend {

namespace {

// The text as the box shows it. Qt lays a label's text out whole, several
// times while sizing the box, and never breaks a run without blanks: a
// conversion error quoting a megabyte froze the program for seconds and then
// showed one clipped line. So a long text keeps its start and its end with
// "…" between them, and a long run without blanks gets an invisible break
// opportunity every few characters. The hook and the error keep the whole
// text.
QString ShownText(const QString& text) {
    constexpr qsizetype kKept = 150; // characters kept at each end
    constexpr qsizetype kRun = 32;   // the longest run shown unbroken
    const QChar ellipsis(0x2026);
    const QChar breakHere(0x200B); // zero width space
    QString shown = text;
    if (text.size() > 2 * kKept + 1) {
        // Never split a character that takes two UTF-16 units.
        const qsizetype head = text[kKept - 1].isHighSurrogate() ? kKept - 1 : kKept;
        const qsizetype tail = text[text.size() - kKept].isLowSurrogate() ? text.size() - kKept + 1
                                                                          : text.size() - kKept;
        shown = text.left(head) + ellipsis + text.mid(tail);
    }
    QString broken;
    broken.reserve(shown.size() + shown.size() / kRun);
    qsizetype run = 0;
    for (const QChar c : shown) {
        if (c.isSpace()) {
            run = 0;
        } else if (!c.isLowSurrogate() && ++run > kRun) {
            broken += breakHere;
            run = 1;
        }
        broken += c;
    }
    return broken;
}

} // namespace

int ShowMessageBox(const TMessageBoxRequest& request) {
    // A button held down or a drag in progress ends before the box opens.
    if (QWidget* grabber = QWidget::mouseGrabber()) {
        grabber->releaseMouse();
    }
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
    QMessageBox box(icon, qt::ToQt(request.Caption), ShownText(qt::ToQt(request.Text)),
                    QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    if (active != nullptr) {
        active->activateWindow();
    }
    return idOk;
}

} // namespace vcl::backend
