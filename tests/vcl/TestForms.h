#pragma once

// Forms of the toolkit tests' own, built from the layouts in TestForms.cpp.

#include "vcl/Bevel.h"
#include "vcl/BitBtn.h"
#include "vcl/Button.h"
#include "vcl/Edit.h"
#include "vcl/Form.h"
#include "vcl/GroupBox.h"
#include "vcl/Label.h"
#include "vcl/RadioButton.h"
#include "vcl/Resources.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

// A label that records the stored properties it is given, in order, and the
// pointer's notices (once `events` is set).
class TRecordingLabel : public vcl::TLabel {
public:
    using TLabel::TLabel;
    void SetProperty(std::string_view name, const vcl::TValue& value) override {
        applied.emplace_back(name);
        TLabel::SetProperty(name, value);
    }
    void MouseEnter() override {
        Record("enter " + Name());
        TLabel::MouseEnter();
    }
    void MouseLeave() override {
        Record("leave " + Name());
        TLabel::MouseLeave();
    }
    std::vector<std::string> applied;
    std::vector<std::string>* events = nullptr;

private:
    void Record(std::string event) {
        if (events != nullptr) {
            events->push_back(std::move(event));
        }
    }
};

// A group box that records what its children tell it (once `events` is set).
class TRecordingGroupBox : public vcl::TGroupBox {
public:
    using TGroupBox::TGroupBox;
    void ControlMouseEnter(vcl::TControl* control) override {
        Record("parent enter " + control->Name());
    }
    void ControlMouseLeave(vcl::TControl* control) override {
        Record("parent leave " + control->Name());
    }
    std::vector<std::string>* events = nullptr;

private:
    void Record(std::string event) {
        if (events != nullptr) {
            events->push_back(std::move(event));
        }
    }
};

class TTestForm : public vcl::TForm {
public:
    using TForm::TForm;

    vcl::TBevel* Bevel1 = nullptr;
    TRecordingGroupBox* Box1 = nullptr;
    TRecordingLabel* Label1 = nullptr;
    vcl::TEdit* Edit1 = nullptr;
    vcl::TButton* Button1 = nullptr;
    vcl::TBitBtn* Glyph1 = nullptr;

    void Button1Click(vcl::TObject* /*Sender*/) {
        if (onButton) {
            onButton();
        }
    }
    void Edit1Change(vcl::TObject* /*Sender*/) { ++changes; }

    std::function<void()> onButton;
    int changes = 0;
};

// The same form in a font twice as tall as the one it was designed in.
class TScaledForm : public TTestForm {
public:
    using TTestForm::TTestForm;
};

// Two radio buttons on a group box and one on the form, each recording the
// changes of its checked state: its name and "on" or "off".
class TRadioForm : public vcl::TForm {
public:
    using TForm::TForm;

    vcl::TGroupBox* Box1 = nullptr;
    vcl::TRadioButton* Radio1 = nullptr;
    vcl::TRadioButton* Radio2 = nullptr;
    vcl::TRadioButton* Radio3 = nullptr;
    vcl::TLabel* Label1 = nullptr; // placed after Radio3, over its right half

    void RadioChange(vcl::TObject* Sender) {
        const auto* radio = static_cast<vcl::TRadioButton*>(Sender);
        changes.push_back(radio->Name() + (radio->Checked() ? " on" : " off"));
    }

    std::vector<std::string> changes;
};

// The test programs' resources: the layouts of the forms above.
vcl::TProgramResources ProgramResources();

// A form class the program has no stored layout for.
class TUnlistedForm : public vcl::TForm {
public:
    using TForm::TForm;
};
