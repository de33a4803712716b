// The ways a run ends: each ends the application's loop as "Koniec" does.
// Each test ends the run for good, so each runs in a process of its own
// (ctest runs every test case on its own).

#include "MainWindowFixture.h"

#include <QElapsedTimer>

#include <csignal>

namespace {

bool WaitForTermination() {
    QElapsedTimer timer;
    timer.start();
    while (!vcl::Application->Terminated() && timer.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return vcl::Application->Terminated();
}

TEST_F(MainWindow, KoniecByItsAccessKeyEndsTheRun) {
    EXPECT_FALSE(vcl::Application->Terminated());
    Press(Qt::Key_K, Qt::AltModifier);
    EXPECT_TRUE(WaitForTermination());
    EXPECT_TRUE(boxes.empty()) << "nothing asks for confirmation";
}

TEST_F(MainWindow, ClosingTheWindowEndsTheRunAndTheWindowStays) {
    form->Widget()->close();
    EXPECT_TRUE(WaitForTermination());
    EXPECT_TRUE(form->Widget()->isVisible());
}

TEST_F(MainWindow, TerminationSignalsEndTheRun) {
    std::raise(SIGTERM);
    EXPECT_TRUE(WaitForTermination());
}

} // namespace
