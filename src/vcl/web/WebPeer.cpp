/*
 * Gives any web peer's control the page's clicks, presses, releases and the pointer entering or
 * leaving, all as left-button actions. A peer without a control ignores every event.
 */
#include "vcl/web/WebPeer.h"

#include "vcl/Control.h"

namespace vcl::web {

void TWebPeer::Handle(TElementEvent event, TPoint at) {
    if (control_ == nullptr) {
        return;
    }
    switch (event) {
    case TElementEvent::Click:
        control_->Click();
        break;
    case TElementEvent::MouseDown:
    case TElementEvent::SecondMouseDown:
        // Both presses reach MouseDown; the flag marks the second press of a double click.
        control_->MouseDown(mbLeft, at, event == TElementEvent::SecondMouseDown);
        break;
    case TElementEvent::MouseUp:
        control_->MouseUp(mbLeft, at);
        break;
    case TElementEvent::MouseEnter:
        control_->MouseEnter();
        break;
    case TElementEvent::MouseLeave:
        control_->MouseLeave();
        break;
    case TElementEvent::Close:
    case TElementEvent::Input:
    case TElementEvent::MenuItem:
        break; // the peers that have them
    }
}

} // namespace vcl::web
