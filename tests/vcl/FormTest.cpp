// Forms built from stored layouts, the standard error display behind every
// handler, and the controls' own drawing and behaviour.

#include "RecordBoxes.h"
#include "TestForms.h"

#include "rtl/Exception.h"
#include "vcl/Application.h"
#include "vcl/Menus.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class Forms : public testing::Test {
protected:
    void SetUp() override {
        vcl::Application->SetTitle("Paliwex");
        RecordBoxes(boxes, [](const vcl::TMessageBoxRequest&) {
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        });
    }
    void TearDown() override {
        for (vcl::TForm* form :
             {static_cast<vcl::TForm*>(test), static_cast<vcl::TForm*>(scaled)}) {
            if (form != nullptr) {
                vcl::Application->FreeComponent(form);
            }
        }
        vcl::Application->SetMessageBoxHook({});
    }
    TTestForm* Shown() {
        vcl::Application->CreateForm(test);
        test->Show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(test->Widget()));
        return test;
    }

    TTestForm* test = nullptr;
    TScaledForm* scaled = nullptr;
    std::vector<vcl::TMessageBoxRequest> boxes;
};

TEST_F(Forms, ValuesAreAppliedInTheirDeclaredOrderAndNoChangeEventRunsWhileBuilding) {
    vcl::Application->CreateForm(test);
    EXPECT_EQ(test->Label1->applied, (std::vector<std::string>{"Visible", "Caption", "AutoSize"}));
    EXPECT_EQ(test->Edit1->Text(), "start");
    EXPECT_EQ(test->changes, 0);
    test->Edit1->SetText("changed");
    EXPECT_EQ(test->changes, 1);
    EXPECT_EQ(test->Label1->Parent(), test->Box1);
    EXPECT_EQ(test->Box1->Parent(), test);
}

TEST_F(Forms, AClassWithoutAStoredLayoutCannotBeCreated) {
    TUnlistedForm* unlisted = nullptr;
    try {
        vcl::Application->CreateForm(unlisted);
        FAIL() << "built without a layout";
    } catch (const rtl::EResNotFound& error) {
        EXPECT_EQ(error.Message(), "Resource TUnlistedForm not found");
    }
    EXPECT_EQ(unlisted, nullptr);
    EXPECT_EQ(vcl::Application->ComponentCount(), 0);
}

TEST_F(Forms, AFontOfAnotherTextHeightScalesTheWholeLayout) {
    vcl::Application->CreateForm(scaled);
    const int height = QFontMetrics(scaled->Widget()->font()).height();
    ASSERT_NE(height, vcl::TForm::kDesignTextHeight);
    const auto scale = [height](int value) {
        return (value * height + 6) / 13;
    };
    EXPECT_EQ(scaled->ClientWidth(), scale(200));
    EXPECT_EQ(scaled->ClientHeight(), scale(120));
    EXPECT_EQ(scaled->Edit1->Bounds(), (vcl::TBounds{scale(80), scale(21), scale(49), scale(21)}));
    EXPECT_EQ(scaled->Glyph1->Font().Height, scale(26));
    EXPECT_EQ(scaled->Label1->Left(), scale(16)) << "labels keep their left edge";
}

struct FullStopCase {
    const char* message;
    const char* shown;
};

TEST_F(Forms, AnErrorEscapingAHandlerIsShownAndTheLoopGoesOn) {
    const FullStopCase cases[] = {
        {"Floating point overflow", "Floating point overflow."},
        {"Already stopped.", "Already stopped."},
        {"Careful!", "Careful!"},
        {"(see above)", "(see above)"},
        {"Really?", "Really?."},
        {"Za dużo pól", "Za dużo pól."},
        {"Zły znak ż", "Zły znak ż."},
        {"ends in space ", "ends in space "},
        {"ends in a dash-", "ends in a dash-"},
        {"ends in a slash/", "ends in a slash/."},
        {"", ""},
    };
    Shown();
    for (const FullStopCase& c : cases) {
        test->onButton = [&] {
            throw rtl::Exception(c.message);
        };
        boxes.clear();
        QTest::keyClick(test->Edit1->Widget(), Qt::Key_Return);
        ASSERT_EQ(boxes.size(), 1u) << c.message;
        EXPECT_EQ(boxes[0].Text, c.shown);
        EXPECT_EQ(boxes[0].Caption, "Paliwex");
        EXPECT_EQ(boxes[0].Icon, vcl::TMsgIcon::Error);
        EXPECT_EQ(boxes[0].Buttons, vcl::TMsgButtons::Ok);
    }
    test->onButton = [] {
        throw rtl::EOverflow();
    };
    boxes.clear();
    QTest::mouseClick(test->Button1->Widget(), Qt::LeftButton);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, "Floating point overflow.");
    EXPECT_TRUE(test->Widget()->isEnabled());
    EXPECT_TRUE(test->Widget()->isActiveWindow());
}

TEST_F(Forms, SilentAbortShowsNothingAndOtherErrorsGetThePlainReport) {
    Shown();
    test->onButton = [] {
        throw rtl::EAbort("quiet");
    };
    QTest::keyClick(test->Edit1->Widget(), Qt::Key_Return);
    EXPECT_TRUE(boxes.empty());
    test->onButton = [] {
        throw std::runtime_error("not ours");
    };
    QTest::keyClick(test->Edit1->Widget(), Qt::Key_Enter);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Caption, "Application Error");
    EXPECT_TRUE(boxes[0].Text.starts_with("Exception runtime_error in module ")) << boxes[0].Text;
    EXPECT_TRUE(boxes[0].Text.ends_with(".\nnot ours.")) << boxes[0].Text;
}

TEST_F(Forms, EnterPressesTheDefaultButtonOnlyWhileItCanTakeTheFocus) {
    Shown();
    int clicks = 0;
    test->onButton = [&] {
        ++clicks;
    };
    const auto enter = [&] {
        QTest::keyClick(test->Edit1->Widget(), Qt::Key_Return);
    };
    enter();
    EXPECT_EQ(clicks, 1);
    test->Button1->SetEnabled(false);
    enter();
    test->Button1->SetEnabled(true);
    test->Button1->Hide();
    enter();
    test->Button1->Show();
    test->Box1->Hide(); // the focus leaves the hidden group
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Forms, ShowModalRunsUntilAModalResultAndCloseCancels) {
    vcl::Application->CreateForm(test);
    vcl::Application->CreateForm(scaled); // not the main form: it can be modal
    test->Show();
    scaled->Button1->SetModalResult(vcl::mrOk);
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(scaled->Widget()->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), scaled->Widget());
        scaled->Button1->Click();
    });
    EXPECT_EQ(scaled->ShowModal(), vcl::mrOk);
    EXPECT_FALSE(scaled->Widget()->isVisible());
    QTimer::singleShot(0, [&] { scaled->Close(); });
    EXPECT_EQ(scaled->ShowModal(), vcl::mrCancel);
    EXPECT_EQ(vcl::Application->MainForm(), test);
    scaled->Close(); // not shown, not the main form: it just stays hidden
    EXPECT_FALSE(vcl::Application->Terminated());
}

TEST_F(Forms, BevelDrawsTheEtchedFramePixelByPixel) {
    vcl::Application->CreateForm(test);
    QImage image(test->Bevel1->Widget()->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    test->Bevel1->Widget()->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    const QRgb highlight = QApplication::palette().color(QPalette::Light).rgb();
    const QRgb shadow = QApplication::palette().color(QPalette::Dark).rgb();
    ASSERT_NE(highlight, shadow);
    const auto at = [&](int x, int y) {
        return image.pixel(x, y);
    };
    // Shadow outline (0,0)-(167,23) drawn over the highlight one (1,1)-(168,24).
    for (int x = 0; x <= 167; ++x) {
        EXPECT_EQ(at(x, 0), shadow) << x;
        EXPECT_EQ(at(x, 23), shadow) << x;
    }
    for (int y = 0; y <= 23; ++y) {
        EXPECT_EQ(at(0, y), shadow) << y;
        EXPECT_EQ(at(167, y), shadow) << y;
    }
    for (int x = 1; x <= 168; ++x) {
        EXPECT_EQ(at(x, 24), highlight) << x;
    }
    for (int y = 1; y <= 24; ++y) {
        EXPECT_EQ(at(168, y), highlight) << y;
    }
    EXPECT_EQ(at(1, 1), highlight);
    EXPECT_EQ(at(166, 1), highlight);
    EXPECT_EQ(qAlpha(at(168, 0)), 0);
    EXPECT_EQ(qAlpha(at(0, 24)), 0);
    EXPECT_EQ(qAlpha(at(80, 12)), 0) << "nothing inside";
}

// The glyph's navy blocks sit where the layout formula puts the glyph; the
// silver shows the button face; disabled, the navy is gone.
TEST_F(Forms, GlyphButtonDrawsItsPictureByTheLayoutFormula) {
    vcl::Application->CreateForm(test);
    vcl::TBitBtn* button = test->Glyph1;
    const QFontMetrics metrics(button->Widget()->font());
    const int inner = button->Width() - 2 * vcl::TBitBtn::kBorder;
    const int innerHeight = button->Height() - 2 * vcl::TBitBtn::kBorder;
    const int left =
        vcl::TBitBtn::kBorder + (inner - (16 + 4 + metrics.horizontalAdvance("Go")) + 1) / 2;
    const int top = vcl::TBitBtn::kBorder + (innerHeight - 16 + 1) / 2;
    const QRgb navy = qRgb(0, 0, 128);
    const QRgb face = button->Widget()->palette().color(QPalette::Button).rgb();
    for (const bool enabled : {true, false}) {
        button->SetEnabled(enabled);
        const QImage image = button->Widget()->grab().toImage();
        int navyCount = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                navyCount += image.pixel(x, y) == navy;
            }
        }
        if (enabled) {
            EXPECT_EQ(navyCount, 18);
            EXPECT_EQ(image.pixel(left + 2, top + 7), navy);
            EXPECT_EQ(image.pixel(left + 9, top + 9), navy);
            EXPECT_EQ(image.pixel(left + 10, top + 8), face) << "silver is transparent";
            EXPECT_EQ(image.pixel(left, top + 5), qRgb(0, 0, 0));
            EXPECT_EQ(image.pixel(left + 15, top), face);
        } else {
            EXPECT_EQ(navyCount, 0) << "greyed";
        }
    }
}

TEST_F(Forms, LabelSizesItselfToItsTextKeepingItsLeftEdge) {
    vcl::Application->CreateForm(test);
    vcl::TLabel* label = test->Label1;
    const QFontMetrics metrics(label->Widget()->font());
    for (const char* caption : {"Do sporządzenia mieszanki", "x", ""}) {
        label->SetCaption(caption);
        EXPECT_EQ(label->Left(), 16);
        const QString measured =
            *caption != '\0' ? QString::fromUtf8(caption) : QStringLiteral(" ");
        EXPECT_EQ(label->Width(), metrics.horizontalAdvance(measured)) << caption;
        EXPECT_EQ(label->Height(), metrics.height());
    }
}

TEST_F(Forms, PointerNoticesGoToTheControlThenItsParent) {
    vcl::Application->CreateForm(test);
    std::vector<std::string> events;
    test->Box1->events = &events;
    test->Label1->events = &events;
    const auto send = [&](QEvent::Type type) {
        if (type == QEvent::Enter) {
            QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
            QApplication::sendEvent(test->Label1->Widget(), &enter);
        } else {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(test->Label1->Widget(), &leave);
        }
    };
    send(QEvent::Enter);
    send(QEvent::Leave);
    EXPECT_EQ(events, (std::vector<std::string>{"enter Label1", "parent enter Label1",
                                                "leave Label1", "parent leave Label1"}));
}

TEST_F(Forms, LabelClickNeedsPressAndReleaseOverItAndADoubleClickCountsOnce) {
    Shown();
    int clicks = 0;
    test->Label1->OnClick = [&](vcl::TObject* sender) {
        EXPECT_EQ(sender, test->Label1);
        ++clicks;
    };
    QWidget* label = test->Label1->Widget();
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    // A double click: press, release, then the second press as a double click.
    QTest::mouseClick(label, Qt::LeftButton);
    QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(2, 2),
                       label->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(label, &second);
    QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(clicks, 2);
    QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, QPoint(label->width() + 5, 2));
    EXPECT_EQ(clicks, 2);
}

struct AccessKeyCase {
    std::vector<std::string> captions;
    std::vector<std::string> marked;
};

TEST(AccessKeys, FirstFreeDigitOrLetterOfEachCaption) {
    const AccessKeyCase cases[] = {
        {{"Koniec", "O Programie"}, {"&Koniec", "&O Programie"}},
        {{"Open", "Other", "old"}, {"&Open", "O&ther", "o&ld"}},
        {{"Ćma", "żółw"}, {"Ć&ma", "żół&w"}},
        {{"1st", "...", "A & B"}, {"&1st", "...", "&A && B"}},
        {{"ab", "ba", "ab"}, {"&ab", "&ba", "ab"}},
    };
    for (const AccessKeyCase& c : cases) {
        std::string taken;
        for (size_t i = 0; i < c.captions.size(); ++i) {
            EXPECT_EQ(vcl::WithAccessKey(c.captions[i], taken), c.marked[i]) << c.captions[i];
        }
    }
}

} // namespace
