/*
 * Finds the Qt objects the tests look for by going from the toolkit's objects to their peers: a
 * form's client area, a menu peer's bar, and the action at the item's index in its menu. It also
 * goes back from a widget to the form of the nearest control above it.
 */
#include "vcl/qt/testing/FormWidgets.h"

#include "vcl/Form.h"
#include "vcl/Menus.h"
#include "vcl/qt/ControlWidget.h"
#include "vcl/qt/MenuPeer.h"
#include "vcl/qt/QtPeer.h"

#include <algorithm>

namespace vcl::qt {

QWidget* ClientAreaOf(const TForm& form) {
    return &QtPeerOf(form.Peer()).ClientArea();
}

namespace {

// nullptr when the item is in no menu, or when its menu's peer is not a QtMenuPeer.
const QtMenuPeer* MenuPeerOf(const TMenuItem& item) {
    return item.Menu() != nullptr ? dynamic_cast<const QtMenuPeer*>(&item.Menu()->Peer()) : nullptr;
}

} // namespace

QMenuBar* MenuBarOf(const TMenuItem& item) {
    const QtMenuPeer* peer = MenuPeerOf(item);
    return peer != nullptr ? &peer->Bar() : nullptr;
}

QAction* ActionOf(const TMenuItem& item) {
    const QtMenuPeer* peer = MenuPeerOf(item);
    if (peer == nullptr) {
        return nullptr;
    }
    const auto& items = item.Menu()->Items();
    const auto found = std::find(items.begin(), items.end(), &item);
    return peer->Action(static_cast<std::size_t>(found - items.begin()));
}

TForm* FormOfWidget(QWidget* widget) {
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (TControl* control = ControlOf(w)) {
            return control->Form();
        }
    }
    return nullptr;
}

} // namespace vcl::qt
