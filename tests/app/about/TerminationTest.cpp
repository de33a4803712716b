// Ending the run while the About dialog shows: its modal loop ends with the
// cancel result and hides it, then the main loop ends. The test ends its
// process's run for good, so it has an executable of its own.

#include "app/About.h"
#include "app/Main.h"
#include "vcl/Application.h"
#include "vcl/Testing.h"

#include <gtest/gtest.h>

namespace {

namespace ui = vcl::testing;

bool opened = false;
bool terminated = false;

// Inside the loops, each step looking again every 10 ms until its moment:
// the dialog is opened from the menu once the main window is active (the key
// press returns when the dialog has closed), and the run is terminated once
// the dialog shows.
void OpenOnceTheMainWindowIsActive() {
    if (ui::ActiveForm() != Form1) {
        ui::Later(OpenOnceTheMainWindowIsActive, 10);
        return;
    }
    opened = true;
    ui::PressKey(*Form1, vcl::TKey('O'), vcl::ssAlt);
}

void TerminateOnceTheDialogShows() {
    if (!ui::ShownVisible(*Form2)) {
        ui::Later(TerminateOnceTheDialogShows, 10);
        return;
    }
    terminated = true;
    EXPECT_EQ(ui::ModalForm(), Form2);
    vcl::Application->Terminate();
}

TEST(AboutDialogTermination, TerminatingWhileItShowsEndsItsLoopWithCancelThenTheMainLoop) {
    vcl::Application->SetTitle("Paliwex");
    vcl::Application->CreateForm(Form1);
    vcl::Application->CreateForm(Form2);
    ui::Later(OpenOnceTheMainWindowIsActive, 10);
    ui::Later(TerminateOnceTheDialogShows, 10);
    ui::Later([] { vcl::Application->Terminate(); }, 10000); // never hang
    vcl::Application->Run();
    EXPECT_TRUE(opened && terminated);
    EXPECT_TRUE(vcl::Application->Terminated());
    EXPECT_EQ(Form2->ModalResult(), vcl::mrCancel);
    EXPECT_FALSE(ui::ShownVisible(*Form2));
    EXPECT_TRUE(ui::ShownVisible(*Form1)) << "the forms go at shutdown";
}

} // namespace
