#pragma once

// The push button behind TButton: its click goes to the control. Enter is the
// form's to handle, never the button's own.

#include "vcl/qt/ControlWidget.h"

#include <QPushButton>

namespace vcl::qt {

class ButtonWidget : public ControlWidget<QPushButton> {
public:
    ButtonWidget(TControl& button, QWidget* parent) : ControlWidget(button, parent) {
        setAutoDefault(false);
        QObject::connect(this, &QPushButton::clicked, this, [this] {
            if (TControl* control = Control()) {
                detail::Guarded([control] { control->Click(); });
            }
        });
    }
};

} // namespace vcl::qt
