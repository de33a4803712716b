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
// ControlWidget (or a class derived from one).
template <class Interface, class W> class QtPeer : public Interface, public QtWidgetPeer {
public:
    template <class Control, class... Args>
    explicit QtPeer(Control& control, Args&&... args)
        : widget_(std::make_unique<W>(control, std::forward<Args>(args)...)) {}
    ~QtPeer() override { widget_->Unlink(); }

    QWidget& Widget() const override { return *widget_; }
    W& Native() const { return *widget_; }

    void SetParent(TControlPeer* parent) override {
        widget_->setParent(parent != nullptr ? &QtPeerOf(*parent).ClientArea() : nullptr);
    }
    void StackUnder(TControlPeer& sibling) override {
        widget_->stackUnder(&QtPeerOf(sibling).Widget());
    }
    // A control's widget is placed once it has its parent, which places it
    // again: placed while it is a window of its own, Qt would give it a
    // window's data for nothing.
    void SetBounds(const TBounds& b) override {
        if (widget_->parentWidget() != nullptr) {
            SetGeometry(b);
        }
    }
    void SetVisible(bool visible) override { widget_->setVisible(visible); }
    void SetEnabled(bool enabled) override { widget_->setEnabled(enabled); }
    void SetCaption(std::string_view /*caption*/) override {}
    void SetFont(const TFont& font) override {
        widget_->setFont(qt::ToQt(font, *widget_));
        const QColor text = qt::ToQt(font.Color);
        // Greyed text keeps the style's colour.
        SetColors({QPalette::WindowText, QPalette::Text, QPalette::ButtonText},
                  {QPalette::Active, QPalette::Inactive}, text);
    }
    void SetColor(TColor color) override {
        SetColors({QPalette::Window}, {QPalette::Active, QPalette::Inactive, QPalette::Disabled},
                  qt::ToQt(color));
    }
    void SetCursor(TCursor cursor) override {
        if (cursor == TCursor::crHandPoint) {
            widget_->setCursor(Qt::PointingHandCursor);
        } else {
            widget_->unsetCursor();
        }
    }
    void SetName(std::string_view name) override { widget_->setObjectName(qt::ToQt(name)); }
    void SetAccessibleName(std::string_view name) override {
        widget_->setAccessibleName(qt::ToQt(name));
    }
    void SetFocusable(bool focusable) override {
        widget_->setFocusPolicy(focusable ? Qt::StrongFocus : Qt::NoFocus);
    }
    void SetFocus(bool byKeyboard) override {
        widget_->setFocus(byKeyboard ? Qt::TabFocusReason : Qt::MouseFocusReason);
    }
    bool Focused() const override { return widget_->hasFocus(); }
    void Invalidate() override { widget_->update(); }
    TSize TextExtent(std::string_view text) const override {
        const QFontMetrics metrics(qt::MeasuringFont(widget_->font()));
        return {metrics.horizontalAdvance(qt::ToQt(text)), metrics.height()};
    }
    int TextHeight(const TFont& font) const override {
        return QFontMetrics(qt::MeasuringFont(qt::ToQt(font, *widget_))).height();
    }

protected:
    void SetGeometry(const TBounds& b) { widget_->setGeometry(b.Left, b.Top, b.Width, b.Height); }

private:
    // A palette set is passed down to every child: only a colour the widget
    // does not show yet is set.
    void SetColors(std::initializer_list<QPalette::ColorRole> roles,
                   std::initializer_list<QPalette::ColorGroup> groups, const QColor& color) {
        QPalette palette = widget_->palette();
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
            widget_->setPalette(palette);
        }
    }

    std::unique_ptr<W> widget_;
};

} // namespace vcl::qt
