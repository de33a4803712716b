#pragma once

// Where the style puts a group box's title, in the box's own pixels.

#include <QGroupBox>
#include <QRect>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QWidget>

inline QRect GroupBoxTitle(QWidget& box) {
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    if (auto* group = qobject_cast<QGroupBox*>(&box)) {
        option.text = group->title();
    }
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    return box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                       &box);
}
