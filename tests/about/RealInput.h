#pragma once

// Input as the window system delivers it: through the control's top-level
// window, so that Qt routes it, tracks the pointer's entering and leaving,
// and drops it when a modal window blocks that window.

#include "vcl/Control.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace real_input {

inline QWindow* WindowOf(const vcl::TControl* control) {
    return control->Widget()->window()->windowHandle();
}

// A point of the control (its centre by default) in its window's coordinates.
inline QPoint At(const vcl::TControl* control, QPoint local = QPoint(-1, -1)) {
    QWidget* widget = control->Widget();
    if (local == QPoint(-1, -1)) {
        local = widget->rect().center();
    }
    return widget->mapTo(widget->window(), local);
}

// Brings the pointer onto the window's top-left corner. Qt's tracking of the
// widget under the pointer starts with the first move it sees in a window
// (no window system tells it of the entry here), and drops a move to where
// the pointer already is: so two moves to different points.
inline void Arrive(const vcl::TControl* window) {
    QTest::mouseMove(WindowOf(window), QPoint(1, 1));
    QTest::mouseMove(WindowOf(window), QPoint(2, 2));
}

inline void MoveTo(const vcl::TControl* control, QPoint local = QPoint(-1, -1)) {
    QTest::mouseMove(WindowOf(control), At(control, local));
}

inline void Click(const vcl::TControl* control, QPoint local = QPoint(-1, -1)) {
    QTest::mouseMove(WindowOf(control), At(control, local));
    QTest::mouseClick(WindowOf(control), Qt::LeftButton, Qt::NoModifier, At(control, local));
}

// A key pressed and released while the control's window is the active one.
inline void Key(const vcl::TControl* control, Qt::Key key,
                Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(WindowOf(control), key, modifiers);
}

// Typed characters, each as its own key press (any character, not only Latin-1).
inline void Type(const vcl::TControl* control, const QString& text) {
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, WindowOf(control), Qt::Key_unknown, QString(c),
                            Qt::NoModifier);
    }
}

// Handles events until `done` holds, for at most `ms` milliseconds.
template <class Done> bool WaitFor(Done done, int ms = 5000) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return done();
}

} // namespace real_input
