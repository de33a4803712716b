#pragma once

// A control: a rectangle of a form, placed on its parent's client area, with
// its caption, font, colour, visibility and enabled state.

#include "vcl/Component.h"
#include "vcl/Graphics.h"
#include "vcl/Peer.h"

#include <memory>
#include <optional>
#include <string>

namespace vcl {

class TForm;
class TWinControl;

enum TMouseButton : int { mbLeft, mbRight, mbMiddle };

// What assistive technology is told a control is. Native: the platform's own
// control says it; the others are for what the toolkit draws or arranges
// itself, and for what only the program knows (a warning, a link).
enum TAccessibleRole : int {
    arNative,
    arWindow,
    arDialog,
    arLabel,
    arNotification, // announced when it appears
    arLink,
    arRadioButton,
    arSeparator,
};

class TControl : public TComponent {
public:
    ~TControl() override;

    TWinControl* Parent() const noexcept { return parent_; }
    void SetParent(TWinControl* parent);
    // The form the control is on, or nullptr.
    TForm* Form() const noexcept;
    // The control as a form, for a form; nullptr for any other control.
    virtual TForm* AsForm() noexcept { return nullptr; }

    int Left() const { return Bounds().Left; }
    int Top() const { return Bounds().Top; }
    int Width() const { return Bounds().Width; }
    int Height() const { return Bounds().Height; }
    // A size the control works out for itself that is still deferred is
    // worked out first.
    const TBounds& Bounds() const {
        if (boundsDeferred_) {
            const_cast<TControl*>(this)->ApplyDeferredBounds();
        }
        return bounds_;
    }
    virtual void SetBounds(const TBounds& bounds);
    // Works out now a size that was deferred while the control or its form
    // was hidden (SetBoundsDeferred); the form does so for every shown control
    // on it as it shows, and a hidden control as it shows itself.
    void ApplyDeferredBounds();

    bool Visible() const noexcept { return visible_; }
    virtual void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const noexcept { return enabled_; }
    virtual void SetEnabled(bool enabled);

    const std::string& Caption() const noexcept { return caption_; }
    void SetCaption(std::string caption);

    // The control's own font, or its parent's while it has none.
    TFont Font() const;
    void SetFont(const TFont& font);
    bool ParentFont() const noexcept { return !font_.has_value(); }
    TColor Color() const noexcept { return color_; }
    void SetColor(TColor color);
    TCursor Cursor() const noexcept { return cursor_; }
    void SetCursor(TCursor cursor);

    // The platform's notices that the mouse pointer came over the control and
    // left it; the control's own reaction, then the parent is told.
    virtual void MouseEnter();
    virtual void MouseLeave();
    // A mouse button pressed (the second press of a double click says so)
    // and released, at a point of the control.
    virtual void MouseDown(TMouseButton /*button*/, TPoint /*at*/, bool /*doubleClick*/) {}
    virtual void MouseUp(TMouseButton /*button*/, TPoint /*at*/) {}
    // The font the peer shows changed: its own, or the one it takes from its
    // parent.
    virtual void ShownFontChanged() {}
    // A click on the control: calls OnClick.
    virtual void Click();
    TNotifyEvent OnClick;

    void SetProperty(std::string_view name, const TValue& value) override;
    void SetParentComponent(TComponent* parent) override;

    // Whether the control is a window of its own (it can hold the focus and
    // is stacked above the graphic controls of its parent).
    virtual bool IsWindowed() const noexcept { return false; }

    // What a screen reader is told the control is; its name is the caption.
    virtual TAccessibleRole AccessibleRole() const noexcept { return arNative; }

    // The native peer that shows the control (for the toolkit's backend).
    TControlPeer& Peer() const noexcept { return *peer_; }

protected:
    TControl(TComponent* AOwner, std::unique_ptr<TControlPeer> peer);

    // Shows the new caption; a control that sizes itself to it refits first.
    virtual void CaptionChanged() { peer_->SetCaption(caption_); }
    // The peer carries the control's name (for tests and accessibility).
    void NameChanged() override;
    virtual void FontChanged() {}
    // The control's size follows its contents (a fit to its caption), which
    // measures text in its font: while the control or its form is hidden
    // that waits until both show or the size is read (UpdateDeferredBounds
    // then), so that a form built and kept hidden, or a text kept hidden
    // until needed, makes and measures no fonts for it. Any SetBounds in
    // between overrides it.
    void SetBoundsDeferred(bool deferred) noexcept { boundsDeferred_ = deferred; }
    // Whether a size now would be deferred: the control is hidden, or on a
    // form that is hidden.
    bool DefersBounds() const noexcept;
    virtual void UpdateDeferredBounds() {}

private:
    std::unique_ptr<TControlPeer> peer_;
    TWinControl* parent_ = nullptr;
    TBounds bounds_;
    bool boundsDeferred_ = false;
    bool visible_ = true;
    bool enabled_ = true;
    std::string caption_;
    std::optional<TFont> font_;
    TColor color_ = clBtnFace;
    TCursor cursor_ = TCursor::crDefault;
};

} // namespace vcl
