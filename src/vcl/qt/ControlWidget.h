#pragma once

// The Qt widgets behind the controls know their control, so that events can
// reach it; the peer unlinks the widget before it goes with the control.

#include "vcl/Control.h"
#include "vcl/detail/EventTrap.h"

#include <QEnterEvent>
#include <QEvent>
#include <QWidget>

namespace vcl::qt {

class ControlLink {
public:
    explicit ControlLink(TControl& control) : control_(&control) {}
    virtual ~ControlLink() = default;
    ControlLink(const ControlLink&) = delete;
    ControlLink& operator=(const ControlLink&) = delete;

    TControl* Control() const noexcept { return control_; }
    void Unlink() noexcept { control_ = nullptr; }

private:
    TControl* control_;
};

// The control a widget shows, or nullptr for any other widget.
inline TControl* ControlOf(QObject* object) noexcept {
    const auto* link = dynamic_cast<ControlLink*>(object);
    return link != nullptr ? link->Control() : nullptr;
}

// A Qt widget class joined to its control: passes the pointer's entering and
// leaving on to the control's notifications.
template <class Widget> class ControlWidget : public Widget, public ControlLink {
public:
    template <class... Args>
    explicit ControlWidget(TControl& control, Args&&... args)
        : Widget(std::forward<Args>(args)...), ControlLink(control) {}

    template <class T> T* As() const noexcept { return static_cast<T*>(Control()); }

protected:
    void enterEvent(QEnterEvent* event) override {
        Widget::enterEvent(event);
        if (TControl* control = Control()) {
            detail::Guarded([control] { control->MouseEnter(); });
        }
    }
    void leaveEvent(QEvent* event) override {
        Widget::leaveEvent(event);
        if (TControl* control = Control()) {
            detail::Guarded([control] { control->MouseLeave(); });
        }
    }
};

} // namespace vcl::qt
