#include "vcl/MessageBox.h"

#include "vcl/Application.h"
#include "vcl/Form.h"
#include "vcl/detail/QtText.h"

#include <QMessageBox>
#include <QWidget>

namespace vcl {

int ShowMessageBox(const TMessageBoxRequest& request) {
    if (Application != nullptr && Application->MessageBoxHook()) {
        return Application->MessageBoxHook()(request);
    }
    // A button held down or a drag in progress ends before the box opens.
    if (QWidget* grabber = QWidget::mouseGrabber()) {
        grabber->releaseMouse();
    }
    const auto icon = [&] {
        switch (request.Icon) {
        case TMsgIcon::Error:
            return QMessageBox::Critical;
        case TMsgIcon::Warning:
            return QMessageBox::Warning;
        case TMsgIcon::Information:
            return QMessageBox::Information;
        case TMsgIcon::None:
            break;
        }
        return QMessageBox::NoIcon;
    }();
    QWidget* owner = request.Owner != nullptr ? request.Owner->Widget() : nullptr;
    QMessageBox box(icon, detail::ToQt(request.Caption), detail::ToQt(request.Text),
                    QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    return idOk;
}

} // namespace vcl
