#pragma once

// Static text in a box of its own: no border, left aligned, wrapped at word
// boundaries inside the box. It never takes the focus and is no tab stop.
// With AutoSize on (the default) the box fits its text on one line.

#include "vcl/WinControl.h"

namespace vcl {

class TStaticText : public TWinControl {
public:
    explicit TStaticText(TComponent* AOwner);

    bool AutoSize() const noexcept { return autoSize_; }
    void SetAutoSize(bool autoSize);
    // Fits the box to the caption on one line while AutoSize is on.
    void AdjustBounds();

    bool Focusable() const noexcept override { return false; }
    TAccessibleRole AccessibleRole() const noexcept override { return arLabel; }
    void SetProperty(std::string_view name, const TValue& value) override;
    void Loaded() override;

protected:
    void CaptionChanged() override;

private:
    bool autoSize_ = true;
};

} // namespace vcl
