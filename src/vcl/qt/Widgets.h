#pragma once

// The Qt widget that shows a control, for the Qt backend and its own tests.

class QWidget;

namespace vcl {
class TControl;
} // namespace vcl

namespace vcl::qt {

QWidget* WidgetOf(const TControl& control);

} // namespace vcl::qt
