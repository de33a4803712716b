#pragma once

// The real mixture window, built from its stored layout and shown on the
// headless display; every message box is recorded and answered with OK. The
// tests drive it through vcl::testing, as a user's keys and pointer do.

#include "MixtureCases.h"
#include "RecordBoxes.h"

#include "app/Main.h"
#include "rtl/DecimalSeparator.h"
#include "vcl/Application.h"
#include "vcl/MessageBox.h"
#include "vcl/Testing.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

class MainWindow : public testing::Test {
protected:
    void SetUp() override {
        rtl::SetDecimalSeparator(',');
        vcl::Application->SetTitle("Paliwex");
        RecordBoxes(boxes);
        vcl::Application->CreateForm(Form1);
        form = Form1;
        form->Show();
        ASSERT_TRUE(vcl::testing::WaitForActive(*form));
    }

    void TearDown() override {
        vcl::Application->FreeComponent(form);
        Form1 = nullptr;
        vcl::Application->SetMessageBoxHook({});
    }

    // Clicks the edit to focus it, empties it with the keyboard and types.
    static void Enter(vcl::TEdit* edit, const std::string& text) {
        vcl::testing::Click(*edit);
        vcl::testing::PressKey(vcl::TKey('A'), vcl::ssCtrl);
        vcl::testing::PressKey(vcl::TKey::Delete);
        vcl::testing::TypeText(text);
    }

    // A click near the left edge: on a radio button, its indicator.
    static void Click(vcl::TControl* control) {
        vcl::testing::Click(*control, vcl::TPoint{5, control->Height() / 2});
    }

    // The case's radio buttons clicked.
    void Choose(const mixture_cases::Case& c) {
        using namespace mixture_cases;
        Click(c.known == Petrol ? form->RKBenzyna : form->RKOlej);
        Click(c.in == Litres ? form->R1Litr : form->R1MLitr);
        Click(c.out == Litres ? form->R2Litr : form->R2MLitr);
    }

    // Both fields entered, the one holding non-digits first, so that the
    // button shows.
    void Fill(const std::string& ratio, const std::string& amount) {
        if (TylkoCyfry(ratio)) {
            Enter(form->EKomponent, amount);
            Enter(form->EStosunek, ratio);
        } else {
            Enter(form->EStosunek, ratio);
            Enter(form->EKomponent, amount);
        }
    }

    vcl::TWinControl* Focused() const { return form->ActiveControl(); }

    // BLicz's clicks, counted on the way to the real handler.
    int CountClicks() {
        auto original = form->BLicz->OnClick;
        form->BLicz->OnClick = [this, original](vcl::TObject* sender) {
            ++clicks;
            original(sender);
        };
        return clicks;
    }

    TForm1* form = nullptr;
    std::vector<vcl::TMessageBoxRequest> boxes;
    int clicks = 0;
};
