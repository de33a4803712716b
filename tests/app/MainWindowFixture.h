#pragma once

// The real mixture window, built from its stored layout and shown on the
// offscreen platform; every message box is recorded and answered with OK.

#include "RecordBoxes.h"

#include "app/Main.h"
#include "rtl/DecimalSeparator.h"
#include "vcl/Application.h"
#include "vcl/MessageBox.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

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
        ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
    }

    void TearDown() override {
        vcl::Application->FreeComponent(form);
        Form1 = nullptr;
        vcl::Application->SetMessageBoxHook({});
    }

    // The widget that has the keyboard focus now.
    static QWidget* FocusWidget() { return QApplication::focusWidget(); }

    // Keys go where the focus is, as a user's keys do.
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(FocusWidget(), key, modifiers);
    }

    // Types the text (any characters, not only Latin-1) into the focused widget.
    static void TypeText(const std::string& text) {
        for (const QChar c : QString::fromStdString(text)) {
            QTest::sendKeyEvent(QTest::Click, FocusWidget(), Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
        }
    }

    // Clicks the edit to focus it, empties it with the keyboard and types.
    static void Enter(vcl::TEdit* edit, const std::string& text) {
        QTest::mouseClick(edit->Widget(), Qt::LeftButton);
        Press(Qt::Key_A, Qt::ControlModifier);
        Press(Qt::Key_Delete);
        TypeText(text);
    }

    static void Click(vcl::TControl* control) {
        QTest::mouseClick(control->Widget(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(5, control->Height() / 2));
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
