/*
 * Finds a control's widget through the QtWidgetPeer side of its peer.
 */
#include "vcl/qt/Widgets.h"

#include "vcl/Control.h"
#include "vcl/qt/QtPeer.h"

namespace vcl::qt {

QWidget* WidgetOf(const TControl& control) {
    return &QtPeerOf(control.Peer()).Widget();
}

} // namespace vcl::qt
