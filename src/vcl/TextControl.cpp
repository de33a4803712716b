#include "vcl/TextControl.h"

#include "vcl/Properties.h"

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
    const TSize size = this->Peer().TextExtent(this->Caption().empty() ? " " : this->Caption());
    this->SetBounds({this->Left(), this->Top(), size.Width, size.Height});
}

template <class Base>
void TTextControl<Base>::SetProperty(std::string_view name, const TValue& value) {
    static constexpr TProperty<TTextControl<Base>> kProperties[] = {
        {"AutoSize", Write<&TTextControl<Base>::SetAutoSize>},
    };
    if (!WriteProperty(kProperties, *this, name, value)) {
        Base::SetProperty(name, value);
    }
}

template <class Base> void TTextControl<Base>::CaptionChanged() {
    AdjustBounds();
    Base::CaptionChanged();
}

template class TTextControl<TControl>;
template class TTextControl<TWinControl>;

} // namespace vcl
