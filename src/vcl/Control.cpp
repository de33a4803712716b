/*
 * Holds a control's place, visibility, caption, font, colour and cursor, and mirrors each change
 * to the native peer it owns. SetParent moves the control between parents' lists and sends its
 * whole state to the peer again. A place can wait: while boundsDeferred_ is set, reading Bounds or
 * showing the control runs UpdateDeferredBounds first, and any SetBounds cancels the wait.
 */
#include "vcl/Control.h"

#include "vcl/Form.h"
#include "vcl/Properties.h"
#include "vcl/WinControl.h"

#include <utility>

namespace vcl {

namespace {

// A layout gives the place edge by edge.
template <int TBounds::*Edge>
void WriteEdge(TControl& control, const TValue& value, std::string_view name) {
    // Read, change one edge, write back. A stored Width keeps the Left, Top and Height already
    // set, so a layout can give the edges in any order.
    TBounds bounds = control.Bounds();
    bounds.*Edge = ValueAs<int>(value, name);
    control.SetBounds(bounds);
}

} // namespace

TControl::TControl(TComponent* AOwner, std::unique_ptr<TControlPeer> peer)
    : TComponent(AOwner), peer_(std::move(peer)) {}

TControl::~TControl() {
    // Leaves the parent's list, so the parent keeps no pointer to a destroyed control.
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
            // It goes under the first windowed sibling in the parent's list. If there is none, the
            // stacking is left as it is.
            for (TControl* sibling : parent->Controls()) {
                if (sibling->IsWindowed()) {
                    peer_->StackUnder(sibling->Peer());
                    break;
                }
            }
        }
    }
    // The peer has just changed parents, so its place, visibility, own font and colour are sent
    // again. It shows only if it has a parent.
    peer_->SetBounds(bounds_);
    peer_->SetVisible(visible_ && parent != nullptr);
    if (font_) {
        peer_->SetFont(*font_);
    }
    peer_->SetColor(color_);
}

TForm* TControl::Form() const noexcept {
    auto* control = const_cast<TControl*>(this);
    // Walks up the parents until one is a form; a form finds itself. A chain that ends without a
    // form gives nullptr.
    while (control != nullptr && control->AsForm() == nullptr) {
        control = control->Parent();
    }
    return control != nullptr ? control->AsForm() : nullptr;
}

void TControl::SetBounds(const TBounds& bounds) {
    // The deferral is cleared first, so a later read of Bounds does not replace this place with a
    // worked-out size.
    boundsDeferred_ = false;
    bounds_ = bounds;
    peer_->SetBounds(bounds);
}

void TControl::ApplyDeferredBounds() {
    if (boundsDeferred_) {
        boundsDeferred_ = false;
        UpdateDeferredBounds();
    }
}

bool TControl::DefersBounds() const noexcept {
    if (!visible_) {
        return true;
    }
    const TForm* form = Form();
    // A form itself defers only through the first test, when it is hidden.
    return form != nullptr && form != this && !form->Visible();
}

void TControl::SetVisible(bool visible) {
    visible_ = visible;
    if (visible) {
        ApplyDeferredBounds();
    }
    // Without a parent the peer stays hidden; SetParent shows it later.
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
    // With no own font and no parent, the result is a default TFont.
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
    static constexpr TProperty<TControl> kProperties[] = {
        {"Left", WriteEdge<&TBounds::Left>},         {"Top", WriteEdge<&TBounds::Top>},
        {"Width", WriteEdge<&TBounds::Width>},       {"Height", WriteEdge<&TBounds::Height>},
        {"Caption", Write<&TControl::SetCaption>},   {"Visible", Write<&TControl::SetVisible>},
        {"Enabled", Write<&TControl::SetEnabled>},   {"Font", Write<&TControl::SetFont>},
        {"Color", Write<&TControl::SetColor>},       {"Cursor", Write<&TControl::SetCursor>},
        {"OnClick", WriteEvent<&TControl::OnClick>},
    };
    if (!WriteProperty(kProperties, *this, name, value)) {
        TComponent::SetProperty(name, value);
    }
}

void TControl::SetParentComponent(TComponent* parent) {
    SetParent(dynamic_cast<TWinControl*>(parent));
}

} // namespace vcl
