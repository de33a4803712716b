#pragma once

// The program's two real forms, built from their stored layouts as start-up
// builds them, with the main window shown. The dialog is opened as a user
// opens it, Alt+O on the main window, and a test acts inside its modal loop.

#include "RealInput.h"
#include "RecordBoxes.h"

#include "app/About.h"
#include "app/Main.h"
#include "vcl/Application.h"

#include <QApplication>
#include <QTimer>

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
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1->Widget()));
    }

    void TearDown() override {
        vcl::Application->FreeComponent(Form2);
        vcl::Application->FreeComponent(Form1);
        Form2 = nullptr;
        Form1 = nullptr;
        vcl::Application->SetMessageBoxHook({});
        vcl::Application->SetShellOpenHook({});
    }

    static bool DialogShown() { return Form2->Widget()->isVisible(); }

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
                    QTimer::singleShot(10, poll);
                }
                return;
            }
            ran = true;
            EXPECT_TRUE(QTest::qWaitForWindowActive(Form2->Widget()));
            real_input::Arrive(Form2);
            inside();
            // A close request ends the modal loop once this step returns.
            if (Form2->ModalResult() == vcl::mrNone) {
                ADD_FAILURE() << "the dialog is still open";
                Form2->Close();
            }
        };
        QTimer::singleShot(0, poll);
        if (open) {
            open();
        } else {
            real_input::Key(Form1, Qt::Key_O, Qt::AltModifier);
        }
        EXPECT_TRUE(real_input::WaitFor([&] { return ran && !DialogShown(); }))
            << "the dialog did not open and close";
    }

    std::vector<vcl::TMessageBoxRequest> boxes;
};
