#pragma once

// The Qt widgets of a form that only the tests look for: its client area
// and its menu bar's actions; and the form a widget is on.

class QAction;
class QMenuBar;
class QWidget;

namespace vcl {
class TForm;
class TMenuItem;
} // namespace vcl

namespace vcl::qt {

// The widget that holds a form's controls: its client area.
QWidget* ClientAreaOf(const TForm& form);
// The bar of the item's menu and the item's action on it (nullptr while the
// item is on no shown menu).
QMenuBar* MenuBarOf(const TMenuItem& item);
QAction* ActionOf(const TMenuItem& item);
// The form of the nearest control at or above the widget, if any.
TForm* FormOfWidget(QWidget* widget);

} // namespace vcl::qt
