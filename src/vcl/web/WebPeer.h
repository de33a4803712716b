#pragma once

// The web peers: each shows its control with one element of the page
// (Dom.js), made when the peer is and removed with it. The element reports
// its events to the peer, and the peer to its control, through the event
// trap.

#include "vcl/Control.h"
#include "vcl/Peer.h"
#include "vcl/web/Dom.h"
#include "vcl/web/WebStyle.h"

#include <string>

namespace vcl::web {

// What the page's events reach: any web peer.
class TWebPeer {
public:
    TWebPeer(TElementKind kind, TControl* control)
        : control_(control), id_(paliwex_web_create(static_cast<int>(kind), this)) {}
    TWebPeer(const TWebPeer&) = delete;
    TWebPeer& operator=(const TWebPeer&) = delete;
    virtual ~TWebPeer() { paliwex_web_destroy(id_); }

    int Id() const noexcept { return id_; }
    TControl* Control() const noexcept { return control_; }

    // An event of the element, already inside the event trap.
    virtual void Handle(TElementEvent event, TPoint at);

private:
    TControl* control_;
    int id_;
};

// The element of any control's peer.
inline int ElementOf(const TControlPeer& peer) {
    return dynamic_cast<const TWebPeer&>(peer).Id();
}

// A peer of interface `Interface` shown by an element of `kind`.
template <class Interface> class TElementPeer : public Interface, public TWebPeer {
public:
    TElementPeer(TElementKind kind, TControl& control) : TWebPeer(kind, &control) {}

    void SetParent(TControlPeer* parent) override {
        paliwex_web_set_parent(Id(), parent != nullptr ? ElementOf(*parent) : 0);
        ShowRole();
    }
    void StackUnder(TControlPeer& sibling) override {
        paliwex_web_stack_under(Id(), ElementOf(sibling));
    }
    void SetBounds(const TBounds& b) override {
        paliwex_web_set_bounds(Id(), b.Left, b.Top, b.Width, b.Height);
    }
    void SetVisible(bool visible) override {
        ShowRole();
        paliwex_web_set_visible(Id(), visible);
    }
    void SetEnabled(bool enabled) override { paliwex_web_set_enabled(Id(), enabled); }
    void SetCaption(std::string_view caption) override {
        ShowRole();
        paliwex_web_set_caption(Id(), std::string(caption).c_str());
    }
    void SetFont(const TFont& font) override {
        const TShownFace face = ShownFace(font);
        paliwex_web_set_font(Id(), face.Family, face.Size, face.Line, face.Bold,
                             (font.Style & fsItalic) != 0, (font.Style & fsUnderline) != 0,
                             (font.Style & fsStrikeOut) != 0, CssColor(font.Color).c_str());
    }
    void SetColor(TColor color) override { paliwex_web_set_color(Id(), CssColor(color).c_str()); }
    void SetCursor(TCursor cursor) override {
        paliwex_web_set_cursor(Id(), cursor == TCursor::crHandPoint);
    }
    void SetName(std::string_view name) override {
        paliwex_web_set_name(Id(), std::string(name).c_str());
    }
    void SetAccessibleName(std::string_view name) override {
        paliwex_web_set_accessible_name(Id(), std::string(name).c_str());
    }
    void SetFocusable(bool focusable) override { paliwex_web_set_focusable(Id(), focusable); }
    void SetFocus(bool byKeyboard) override { paliwex_web_focus(Id(), byKeyboard); }
    bool Focused() const override { return paliwex_web_focused(Id()); }
    void Invalidate() override {}
    TSize TextExtent(std::string_view text) const override {
        return {paliwex_web_text_width(Id(), std::string(text).c_str()),
                paliwex_web_text_height(Id())};
    }
    int TextHeight(const TFont& font) const override { return ShownTextHeight(font); }

private:
    // The role is the finished control's (a label's is a property): read
    // whenever the control shows something new.
    void ShowRole() {
        if (Control() != nullptr) {
            paliwex_web_set_role(Id(), Control()->AccessibleRole());
        }
    }
};

} // namespace vcl::web
