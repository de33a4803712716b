#include "vcl/Control.h"

#include "vcl/WinControl.h"

#include <utility>

namespace vcl {

TControl::TControl(TComponent* AOwner, std::unique_ptr<TControlPeer> peer)
    : TComponent(AOwner), peer_(std::move(peer)) {}

TControl::~TControl() {
    if (parent_ != nullptr) {
        parent_->RemoveControl(this);
    }
}

void TControl::NameChanged() {
    peer_->SetName(Name());
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_) {
        return;
    }
    if (parent_ != nullptr) {
        parent_->RemoveControl(this);
    }
    parent_ = parent;
    peer_->SetParent(parent != nullptr ? &parent->Peer() : nullptr);
    if (parent != nullptr) {
        parent->InsertControl(this);
        // A graphic control is drawn on its parent's surface, beneath every
        // windowed control of that parent.
        if (!IsWindowed()) {
            for (TControl* sibling : parent->Controls()) {
                if (sibling->IsWindowed()) {
                    peer_->StackUnder(sibling->Peer());
                    break;
                }
            }
        }
    }
    peer_->SetBounds(bounds_);
    peer_->SetVisible(visible_ && parent != nullptr);
    if (font_) {
        peer_->SetFont(*font_);
    }
    peer_->SetColor(color_);
}

TForm* TControl::Form() const noexcept {
    auto* control = const_cast<TControl*>(this);
    while (control != nullptr && control->AsForm() == nullptr) {
        control = control->Parent();
    }
    return control != nullptr ? control->AsForm() : nullptr;
}

void TControl::SetBounds(const TBounds& bounds) {
    bounds_ = bounds;
    peer_->SetBounds(bounds);
}

void TControl::SetVisible(bool visible) {
    visible_ = visible;
    if (parent_ != nullptr) {
        peer_->SetVisible(visible);
    }
}

void TControl::SetEnabled(bool enabled) {
    enabled_ = enabled;
    peer_->SetEnabled(enabled);
}

void TControl::SetCaption(std::string caption) {
    if (caption == caption_) {
        return;
    }
    caption_ = std::move(caption);
    CaptionChanged();
}

TFont TControl::Font() const {
    if (font_) {
        return *font_;
    }
    return parent_ != nullptr ? parent_->Font() : TFont{};
}

void TControl::SetFont(const TFont& font) {
    font_ = font;
    peer_->SetFont(font);
    FontChanged();
}

void TControl::SetColor(TColor color) {
    color_ = color;
    peer_->SetColor(color);
}

void TControl::SetCursor(TCursor cursor) {
    cursor_ = cursor;
    peer_->SetCursor(cursor);
}

void TControl::MouseEnter() {
    if (parent_ != nullptr) {
        parent_->ControlMouseEnter(this);
    }
}

void TControl::MouseLeave() {
    if (parent_ != nullptr) {
        parent_->ControlMouseLeave(this);
    }
}

void TControl::Click() {
    if (OnClick) {
        OnClick(this);
    }
}

void TControl::SetProperty(std::string_view name, const TValue& value) {
    static constexpr std::pair<std::string_view, int TBounds::*> kEdges[] = {
        {"Left", &TBounds::Left},
        {"Top", &TBounds::Top},
        {"Width", &TBounds::Width},
        {"Height", &TBounds::Height}};
    for (const auto& [edge, field] : kEdges) {
        if (name == edge) {
            TBounds bounds = bounds_;
            bounds.*field = ValueAs<int>(value, name);
            SetBounds(bounds);
            return;
        }
    }
    if (name == "Caption") {
        SetCaption(ValueAs<std::string>(value, name));
    } else if (name == "Visible") {
        SetVisible(ValueAs<bool>(value, name));
    } else if (name == "Enabled") {
        SetEnabled(ValueAs<bool>(value, name));
    } else if (name == "Font") {
        SetFont(ValueAs<TFont>(value, name));
    } else if (name == "Color") {
        SetColor(ValueAs<TColor>(value, name));
    } else if (name == "Cursor") {
        SetCursor(ValueAs<TCursor>(value, name));
    } else if (name == "OnClick") {
        OnClick = ValueAs<TNotifyEvent>(value, name);
    } else {
        TComponent::SetProperty(name, value);
    }
}

void TControl::SetParentComponent(TComponent* parent) {
    SetParent(dynamic_cast<TWinControl*>(parent));
}

} // namespace vcl
