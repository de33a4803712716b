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

    void SetProperty(std::string_view name, const TValue& value) override;
    void Loaded() override;

protected:
    void CaptionChanged() override;

private:
    bool autoSize_ = true;
};

} // namespace vcl
