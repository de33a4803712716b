#include "vcl/GroupBox.h"

#include "vcl/qt/ControlWidget.h"
#include "vcl/qt/QtText.h"

#include <QGroupBox>

namespace vcl {

TGroupBox::TGroupBox(TComponent* AOwner)
    : TWinControl(AOwner, std::make_unique<detail::ControlWidget<QGroupBox>>(*this)) {
    Widget()->setFocusPolicy(Qt::NoFocus);
    SetTabStop(false);
}

void TGroupBox::CaptionChanged() {
    static_cast<QGroupBox*>(Widget())->setTitle(detail::ToQt(Caption()));
}

} // namespace vcl
