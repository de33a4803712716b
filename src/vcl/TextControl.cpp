/*
 * Fits the caption box for labels and static texts on either base class. AdjustBounds runs after a
 * caption, font or AutoSize change and after loading. When the base defers bounds, it only marks
 * the fit as pending. Otherwise UpdateDeferredBounds fits at once: it measures the caption on the
 * peer and keeps the left and top edges.
 */
#include "vcl/TextControl.h"

#include "vcl/Properties.h"

namespace vcl {

template <class Base> void TTextControl<Base>::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    AdjustBounds();
}

template <class Base> void TTextControl<Base>::AdjustBounds() {
    // Nothing is measured while loading; Loaded calls this again once every property is set.
    if (!autoSize_ || this->Loading()) {
        return;
    }
    if (this->DefersBounds()) {
        this->SetBoundsDeferred(true);
        return;
    }
    UpdateDeferredBounds();
}

template <class Base> void TTextControl<Base>::UpdateDeferredBounds() {
    if (!autoSize_) {
        return;
    }
    // An empty caption is measured as one space, so that the box keeps a
    // visible size.
    const TSize size = this->Peer().TextExtent(this->Caption().empty() ? " " : this->Caption());
    this->SetBoundsDeferred(false); // this is the fit
    const TBounds& place = this->Bounds();
    this->SetBounds({place.Left, place.Top, size.Width, size.Height});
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
    // The box is fitted before the base reacts to the new caption.
    Base::CaptionChanged();
}

template class TTextControl<TControl>;
template class TTextControl<TWinControl>;

} // namespace vcl
