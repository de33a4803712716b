#pragma once

// The tests' own forms, created from their stored layouts; every message box
// is recorded (none may open while a modal window shows) and the forms go
// with the test.

#include "RecordBoxes.h"
#include "TestForms.h"

#include "vcl/Application.h"
#include "vcl/Testing.h"

#include <gtest/gtest.h>
#include <vector>

class Forms : public testing::Test {
protected:
    void SetUp() override {
        vcl::Application->SetTitle("Paliwex");
        RecordBoxes(boxes, [](const vcl::TMessageBoxRequest&) {
            EXPECT_FALSE(vcl::testing::ModalWindowOpen());
        });
    }
    void TearDown() override {
        for (vcl::TForm* form : {static_cast<vcl::TForm*>(test), static_cast<vcl::TForm*>(scaled),
                                 static_cast<vcl::TForm*>(radios)}) {
            if (form != nullptr) {
                vcl::Application->FreeComponent(form);
            }
        }
        vcl::Application->SetMessageBoxHook({});
    }
    // The test form, shown and active, with the focus in its edit.
    TTestForm* Shown() {
        vcl::Application->CreateForm(test);
        test->Show();
        EXPECT_TRUE(vcl::testing::WaitForActive(*test));
        EXPECT_EQ(vcl::testing::FocusedControl(), test->Edit1);
        return test;
    }

    TTestForm* test = nullptr;
    TScaledForm* scaled = nullptr;
    TRadioForm* radios = nullptr;
    std::vector<vcl::TMessageBoxRequest> boxes;
};
