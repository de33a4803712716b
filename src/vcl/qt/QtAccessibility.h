#pragma once

// What assistive technology reads of the controls that Qt does not describe
// as they are: the windows, the texts the toolkit paints itself, the radio
// buttons that group by parent, the bevels, and the roles only the program
// knows (a warning, a link). Each is told by its control's AccessibleRole,
// and names and states are read live from the control.

class QWidget;

namespace vcl::qt {

// Registers the toolkit's accessibility with Qt. Once, after the Qt
// application exists and before any window shows: Qt keeps the first
// interface it made for a widget.
void InstallAccessibility();

// Tells assistive technology that the widget's caption changed.
void AccessibleNameChanged(QWidget& widget);

} // namespace vcl::qt
