// Where a control's Qt widget is made: on its parent's client area once the
// control has a parent, with everything the control was told before.

#include "FormsFixture.h"

#include "vcl/Edit.h"
#include "vcl/Label.h"
#include "vcl/qt/Widgets.h"

#include <QCursor>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using vcl::qt::WidgetOf;

// Told its name, enabled state and cursor before it has a parent, a control
// shows them on its parent's client area; so does one whose widget was asked
// for first (made without a parent, then moved there).
TEST_F(Forms, AControlsWidgetTakesWhatItWasToldBeforeItHadAParent) {
    struct BeforeParentCase {
        const char* what;
        bool widgetAskedFirst;
    };
    const BeforeParentCase cases[] = {
        {"made with its parent", false},
        {"made first, then moved", true},
    };
    vcl::Application->CreateForm(test);
    QWidget* area = WidgetOf(*test->Edit1)->parentWidget(); // the box's client area
    ASSERT_NE(area, nullptr);
    for (const BeforeParentCase& c : cases) {
        auto* edit = vcl::Create<vcl::TEdit>(test);
        auto* label = vcl::Create<vcl::TLabel>(test);
        if (c.widgetAskedFirst) {
            ASSERT_EQ(WidgetOf(*edit)->parentWidget(), nullptr) << c.what;
            ASSERT_EQ(WidgetOf(*label)->parentWidget(), nullptr) << c.what;
        }
        edit->SetName("Extra");
        edit->SetEnabled(false);
        label->SetCursor(vcl::TCursor::crHandPoint);
        edit->SetParent(test->Box1);
        label->SetParent(test->Box1);
        for (vcl::TControl* control :
             {static_cast<vcl::TControl*>(edit), static_cast<vcl::TControl*>(label)}) {
            EXPECT_EQ(WidgetOf(*control)->parentWidget(), area) << c.what;
        }
        EXPECT_EQ(WidgetOf(*edit)->objectName(), QStringLiteral("Extra")) << c.what;
        EXPECT_FALSE(WidgetOf(*edit)->isEnabled()) << c.what;
        EXPECT_EQ(WidgetOf(*edit)->focusPolicy(), Qt::StrongFocus) << c.what;
        EXPECT_EQ(WidgetOf(*label)->focusPolicy(), Qt::NoFocus) << c.what;
        EXPECT_EQ(WidgetOf(*label)->cursor().shape(), Qt::PointingHandCursor) << c.what;
        EXPECT_EQ(WidgetOf(*edit)->palette().color(QPalette::Base),
                  WidgetOf(*test->Edit1)->palette().color(QPalette::Base))
            << c.what;
        test->FreeComponent(label);
        test->FreeComponent(edit);
    }
}

} // namespace
