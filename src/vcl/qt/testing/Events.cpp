// The test driver's event loops on Qt: Qt's own, waited on as QTest waits.

#include "vcl/Form.h"
#include "vcl/qt/Widgets.h"
#include "vcl/testing/Backend.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace vcl::testing::backend {

void UseHeadlessDisplay() {
    // The last argument 0 keeps any QT_QPA_PLATFORM the environment already sets.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
}

void ProcessEvents() {
    QApplication::processEvents();
}

bool WaitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) {
        // Each pass handles waiting events for at most 20 ms. done is asked once more after the
        // loop, so a condition met on the last pass still counts.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return done();
}

bool WaitForActive(const TForm& form) {
    return QTest::qWaitForWindowActive(qt::WidgetOf(form));
}

void Later(std::function<void()> call, int ms) {
    // With qApp as context, the call is dropped if the application is gone first.
    QTimer::singleShot(ms, qApp, std::move(call));
}

} // namespace vcl::testing::backend
