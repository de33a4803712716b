#pragma once

// The push button behind TButton: its click goes to the control. Enter is the
// form's to handle, never the button's own.

#include "vcl/Button.h"
#include "vcl/qt/ControlWidget.h"

#include <QPushButton>

namespace vcl::detail {

class ButtonWidget : public ControlWidget<QPushButton> {
public:
    explicit ButtonWidget(TButton& button);
};

} // namespace vcl::detail
