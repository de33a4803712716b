#include "vcl/StaticText.h"

#include "vcl/qt/PaintText.h"

namespace vcl {

TStaticText::TStaticText(TComponent* AOwner)
    : TTextControl(AOwner,
                   std::make_unique<detail::TextWidget<TStaticText, Qt::TextWordWrap>>(*this)) {
    Widget()->setFocusPolicy(Qt::NoFocus);
    Widget()->setAutoFillBackground(false);
    SetTabStop(false);
}

} // namespace vcl
