#include "vcl/TextControl.h"

#include "vcl/qt/QtAccessibility.h"
#include "vcl/qt/QtText.h"

#include <QFontMetrics>
#include <QWidget>

namespace vcl {

template <class Base> void TTextControl<Base>::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    AdjustBounds();
}

template <class Base> void TTextControl<Base>::AdjustBounds() {
    if (!autoSize_ || this->Loading()) {
        return;
    }
    // An empty caption is measured as one space, so that the box keeps a
    // visible size.
    const QFontMetrics metrics(this->Widget()->font());
    const QString text =
        this->Caption().empty() ? QStringLiteral(" ") : detail::ToQt(this->Caption());
    this->SetBounds({this->Left(), this->Top(), metrics.horizontalAdvance(text), metrics.height()});
}

template <class Base>
void TTextControl<Base>::SetProperty(std::string_view name, const TValue& value) {
    if (name == "AutoSize") {
        SetAutoSize(ValueAs<bool>(value, name));
    } else {
        Base::SetProperty(name, value);
    }
}

template <class Base> void TTextControl<Base>::CaptionChanged() {
    AdjustBounds();
    this->Widget()->update();
    detail::AccessibleNameChanged(*this->Widget());
}

template class TTextControl<TControl>;
template class TTextControl<TWinControl>;

} // namespace vcl
