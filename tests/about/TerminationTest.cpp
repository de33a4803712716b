// Ending the run while the About dialog shows: its modal loop ends with the
// cancel result and hides it, then the main loop ends. The test ends its
// process's run for good, so it has an executable of its own.

#include "RealInput.h"

#include "app/About.h"
#include "app/Main.h"
#include "vcl/Application.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(AboutDialogTermination, TerminatingWhileItShowsEndsItsLoopWithCancelThenTheMainLoop) {
    vcl::Application->SetTitle("Paliwex");
    vcl::Application->CreateForm(Form1);
    vcl::Application->CreateForm(Form2);
    // Inside the loops: one timer opens the dialog from the menu once the main
    // window is active (its key press returns when the dialog has closed),
    // another terminates once the dialog shows (a timer does not fire again
    // inside its own handler, hence two).
    bool opened = false;
    bool terminated = false;
    QTimer opener;
    QObject::connect(&opener, &QTimer::timeout, [&] {
        if (Form1->Widget()->isActiveWindow()) {
            opener.stop();
            opened = true;
            real_input::Key(Form1, Qt::Key_O, Qt::AltModifier);
        }
    });
    QTimer terminator;
    QObject::connect(&terminator, &QTimer::timeout, [&] {
        if (Form2->Widget()->isVisible()) {
            terminator.stop();
            terminated = true;
            EXPECT_EQ(QApplication::activeModalWidget(), Form2->Widget());
            vcl::Application->Terminate();
        }
    });
    opener.start(10);
    terminator.start(10);
    QTimer::singleShot(10000, [] { vcl::Application->Terminate(); }); // never hang
    vcl::Application->Run();
    EXPECT_TRUE(opened && terminated);
    EXPECT_TRUE(vcl::Application->Terminated());
    EXPECT_EQ(Form2->ModalResult(), vcl::mrCancel);
    EXPECT_FALSE(Form2->Widget()->isVisible());
    EXPECT_TRUE(Form1->Widget()->isVisible()) << "the forms go at shutdown";
}

} // namespace
