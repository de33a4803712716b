#include "vcl/qt/Widgets.h"

#include "vcl/Control.h"
#include "vcl/Form.h"
#include "vcl/Menus.h"

namespace vcl::qt {

QWidget* WidgetOf(const TControl& control) {
    return control.Widget();
}

QWidget* ClientAreaOf(const TForm& form) {
    return form.ClientWidget();
}

QMenuBar* MenuBarOf(const TMenuItem& item) {
    return item.Menu() != nullptr ? item.Menu()->Bar() : nullptr;
}

QAction* ActionOf(const TMenuItem& item) {
    return item.Action();
}

} // namespace vcl::qt
