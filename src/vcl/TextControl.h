#pragma once

// What a label and a static text share: a caption they paint themselves,
// left aligned, and, with AutoSize on (the default), a box fitted to the
// caption on one line that keeps its left edge. Base is TControl for a label,
// TWinControl for a static text.

#include "vcl/Control.h"
#include "vcl/WinControl.h"

namespace vcl {

template <class Base> class TTextControl : public Base {
public:
    bool AutoSize() const noexcept { return autoSize_; }
    void SetAutoSize(bool autoSize);
    // Fits the box to the caption in its font while AutoSize is on.
    void AdjustBounds();

    void SetProperty(std::string_view name, const TValue& value) override;
    void Loaded() override { AdjustBounds(); }
    void ShownFontChanged() override { AdjustBounds(); }

protected:
    using Base::Base;
    void CaptionChanged() override;
    void UpdateDeferredBounds() override;

private:
    bool autoSize_ = true;
};

extern template class TTextControl<TControl>;
extern template class TTextControl<TWinControl>;

} // namespace vcl
