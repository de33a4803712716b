#pragma once

// The program's two real forms, built from their stored layouts as start-up
// builds them, with the main window shown. The dialog is opened as a user
// opens it, Alt+O on the main window, and a test acts inside its modal loop.

#include "RecordBoxes.h"

#include "app/About.h"
#include "app/Main.h"
#include "vcl/Application.h"
#include "vcl/Testing.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class AboutDialog : public testing::Test {
protected:
    void SetUp() override {
        vcl::Application->SetTitle("Paliwex");
        RecordBoxes(boxes);
        vcl::Application->CreateForm(Form1);
        vcl::Application->CreateForm(Form2);
        Form1->Show();
        ASSERT_TRUE(vcl::testing::WaitForActive(*Form1));
    }

    void TearDown() override {
        vcl::Application->FreeComponent(Form2);
        vcl::Application->FreeComponent(Form1);
        Form2 = nullptr;
        Form1 = nullptr;
        vcl::Application->SetMessageBoxHook({});
        vcl::Application->SetShellOpenHook({});
    }

    static bool DialogShown() { return vcl::testing::ShownVisible(*Form2); }

    // Opens the dialog with `open` (Alt+O by default), runs `inside` in its
    // modal loop once it shows, and returns when the dialog has closed again.
    // `inside` is to close it; should it not, the test fails and the dialog
    // is closed so that the run goes on. The pointer starts on the dialog's
    // corner, over no control.
    void WithDialogOpen(const std::function<void()>& inside,
                        const std::function<void()>& open = {}) {
        bool ran = false;
        int polls = 0;
        std::function<void()> poll = [&] {
            if (!DialogShown()) {
                if (++polls < 300) {
                    vcl::testing::Later(poll, 10);
                }
                return;
            }
            ran = true;
            EXPECT_TRUE(vcl::testing::WaitForActive(*Form2));
            vcl::testing::PointerArrives(*Form2);
            inside();
            // A close request ends the modal loop once this step returns.
            if (Form2->ModalResult() == vcl::mrNone) {
                ADD_FAILURE() << "the dialog is still open";
                Form2->Close();
            }
        };
        vcl::testing::Later(poll);
        if (open) {
            open();
        } else {
            vcl::testing::PressKey(*Form1, vcl::TKey('O'), vcl::ssAlt);
        }
        EXPECT_TRUE(vcl::testing::WaitFor([&] { return ran && !DialogShown(); }))
            << "the dialog did not open and close";
    }

    std::vector<vcl::TMessageBoxRequest> boxes;
};
