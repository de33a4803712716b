#pragma once

// The Qt peers: each shows its control with one widget, a ControlWidget that
// knows the control, so that events reach it.

#include "vcl/Control.h"
#include "vcl/Peer.h"
#include "vcl/qt/ControlWidget.h"
#include "vcl/qt/DesignFonts.h"
#include "vcl/qt/QtGraphics.h"
#include "vcl/qt/QtText.h"

#include <QFontMetrics>
#include <QPalette>
#include <QWidget>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace vcl::qt {

// What every Qt peer offers the backend: its widget, and the widget that
// holds the children (a form's client area).
class QtWidgetPeer {
public:
    virtual ~QtWidgetPeer() = default;
    virtual QWidget& Widget() const = 0;
    virtual QWidget& ClientArea() const { return Widget(); }
};

// The widget of any control's peer.
inline QtWidgetPeer& QtPeerOf(const TControlPeer& peer) {
    return dynamic_cast<QtWidgetPeer&>(const_cast<TControlPeer&>(peer));
}

// A peer of interface `Interface` shown by a widget of class `W`, a
// ControlWidget (or a class derived from one) made from the control and its
// parent widget.
//
// The widget is made when the peer first gets its parent, as that parent's
// child: made without one and moved into it, Qt would set it up as a window
// of its own first and then undo that. What the control tells the peer
// before waits for the widget; asked for anything else, the peer makes the
// widget at once, without a parent.
template <class Interface, class W> class QtPeer : public Interface, public QtWidgetPeer {
public:
    explicit QtPeer(TControl& control) : control_(control) {}
    ~QtPeer() override {
        if (widget_ != nullptr) {
            widget_->Unlink();
        }
    }

    QWidget& Widget() const override { return Native(); }
    W& Native() const {
        if (widget_ == nullptr) {
            Make(nullptr);
        }
        return *widget_;
    }

    void SetParent(TControlPeer* parent) override {
        QWidget* area = parent != nullptr ? &QtPeerOf(*parent).ClientArea() : nullptr;
        if (widget_ == nullptr && area != nullptr) {
            Make(area);
        } else {
            Native().setParent(area);
        }
    }
    void StackUnder(TControlPeer& sibling) override {
        Native().stackUnder(&QtPeerOf(sibling).Widget());
    }
    // A control's widget is placed once it has its parent, which places it
    // again: placed while it is a window of its own, Qt would give it a
    // window's data for nothing.
    void SetBounds(const TBounds& b) override {
        if (widget_ != nullptr && widget_->parentWidget() != nullptr) {
            SetGeometry(b);
        }
    }
    void SetVisible(bool visible) override { Native().setVisible(visible); }
    void SetEnabled(bool enabled) override {
        if (widget_ == nullptr) {
            waiting_.enabled = enabled;
        } else {
            widget_->setEnabled(enabled);
        }
    }
    void SetCaption(std::string_view /*caption*/) override {}
    void SetFont(const TFont& font) override {
        if (widget_ == nullptr) {
            waiting_.font = font;
            return;
        }
        widget_->setFont(qt::ToQt(font, Native()));
        const QColor text = qt::ToQt(font.Color);
        // Greyed text keeps the style's colour.
        SetColors({QPalette::WindowText, QPalette::Text, QPalette::ButtonText},
                  {QPalette::Active, QPalette::Inactive}, text);
    }
    void SetColor(TColor color) override {
        if (widget_ == nullptr) {
            waiting_.color = color;
            return;
        }
        SetColors({QPalette::Window}, {QPalette::Active, QPalette::Inactive, QPalette::Disabled},
                  qt::ToQt(color));
    }
    void SetCursor(TCursor cursor) override {
        if (widget_ == nullptr) {
            waiting_.cursor = cursor;
        } else if (cursor == TCursor::crHandPoint) {
            widget_->setCursor(Qt::PointingHandCursor);
        } else {
            widget_->unsetCursor();
        }
    }
    void SetName(std::string_view name) override {
        if (widget_ == nullptr) {
            waiting_.name = name;
        } else {
            widget_->setObjectName(qt::ToQt(name));
        }
    }
    void SetAccessibleName(std::string_view name) override {
        Native().setAccessibleName(qt::ToQt(name));
    }
    void SetFocusable(bool focusable) override {
        if (widget_ == nullptr) {
            waiting_.focusable = focusable;
        } else {
            widget_->setFocusPolicy(FocusPolicy(focusable));
        }
    }
    void SetFocus(bool byKeyboard) override {
        Native().setFocus(byKeyboard ? Qt::TabFocusReason : Qt::MouseFocusReason);
    }
    bool Focused() const override { return Native().hasFocus(); }
    void Invalidate() override { Native().update(); }
    TSize TextExtent(std::string_view text) const override {
        const QFontMetrics metrics(qt::MeasuringFont(Native().font()));
        return {metrics.horizontalAdvance(qt::ToQt(text)), metrics.height()};
    }
    int TextHeight(const TFont& font) const override {
        return QFontMetrics(qt::MeasuringFont(qt::ToQt(font, Native()))).height();
    }

protected:
    void SetGeometry(const TBounds& b) { Native().setGeometry(b.Left, b.Top, b.Width, b.Height); }

private:
    // A palette set is passed down to every child: only a colour the widget
    // does not show yet is set.
    void SetColors(std::initializer_list<QPalette::ColorRole> roles,
                   std::initializer_list<QPalette::ColorGroup> groups, const QColor& color) {
        QPalette palette = Native().palette();
        bool changed = false;
        for (const auto role : roles) {
            for (const auto group : groups) {
                if (palette.color(group, role) != color) {
                    palette.setColor(group, role, color);
                    changed = true;
                }
            }
        }
        if (changed) {
            Native().setPalette(palette);
        }
    }

    static Qt::FocusPolicy FocusPolicy(bool focusable) {
        return focusable ? Qt::StrongFocus : Qt::NoFocus;
    }

    void Make(QWidget* parent) const {
        widget_ = std::make_unique<W>(control_, parent);
        auto* self = const_cast<QtPeer*>(this);
        Waiting waiting = std::move(self->waiting_);
        if (waiting.focusable) {
            self->SetFocusable(*waiting.focusable);
        }
        if (!waiting.name.empty()) {
            self->SetName(waiting.name);
        }
        if (waiting.enabled) {
            self->SetEnabled(*waiting.enabled);
        }
        if (waiting.cursor) {
            self->SetCursor(*waiting.cursor);
        }
        // Given a parent, the control tells its font and colour again
        // (TControlPeer::SetParent).
        if (parent == nullptr && waiting.font) {
            self->SetFont(*waiting.font);
        }
        if (parent == nullptr && waiting.color) {
            self->SetColor(*waiting.color);
        }
    }

    // What the control told the peer before the widget was made.
    struct Waiting {
        std::optional<bool> focusable;
        std::string name;
        std::optional<bool> enabled;
        std::optional<TCursor> cursor;
        std::optional<TFont> font;
        std::optional<TColor> color;
    };

    TControl& control_;
    Waiting waiting_;
    mutable std::unique_ptr<W> widget_;
};

} // namespace vcl::qt
