#pragma once

// Static text on one line, left aligned, painting its own background. It
// sizes itself to its text and keeps its left edge.

#include "vcl/Control.h"

namespace vcl {

class TLabel : public TControl {
public:
    explicit TLabel(TComponent* AOwner);

    bool AutoSize() const noexcept { return autoSize_; }
    void SetAutoSize(bool autoSize);
    // Fits the label to its caption in its font (an empty caption is measured
    // as one space, so that the label keeps a visible size).
    void AdjustBounds();

    // A label reads as its caption; a stored layout can make it a notice
    // that is announced when it appears ("AccessibleRole", arNotification).
    TAccessibleRole AccessibleRole() const noexcept override { return accessibleRole_; }
    void SetAccessibleRole(TAccessibleRole role) noexcept { accessibleRole_ = role; }

    void SetProperty(std::string_view name, const TValue& value) override;
    void Loaded() override;

protected:
    void CaptionChanged() override;

private:
    bool autoSize_ = true;
    TAccessibleRole accessibleRole_ = arLabel;
};

} // namespace vcl
