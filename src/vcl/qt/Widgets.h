#pragma once

// The Qt widgets that show the toolkit's controls, for the Qt backend and its
// own tests.

class QAction;
class QMenuBar;
class QWidget;

namespace vcl {
class TControl;
class TForm;
class TMenuItem;
} // namespace vcl

namespace vcl::qt {

QWidget* WidgetOf(const TControl& control);
// The widget that holds a form's controls: its client area.
QWidget* ClientAreaOf(const TForm& form);
// The bar of the item's menu and the item's action on it (nullptr while the
// item is on no shown menu).
QMenuBar* MenuBarOf(const TMenuItem& item);
QAction* ActionOf(const TMenuItem& item);

} // namespace vcl::qt
