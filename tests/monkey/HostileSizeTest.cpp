// Megabyte texts pasted into the fields, then "Oblicz": the program answers
// with the error the run time gives for the text and the window goes on
// working. The real message box quoting such a text opens within the screen
// with a bounded text that wraps, and its OK closes it.

#include "CalculationOracle.h"
#include "MainWindowFixture.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <functional>
#include <random>

namespace {

constexpr size_t kMegabyte = 1'000'000;

std::string MegabyteOfDigits() {
    std::string text(kMegabyte, '0');
    for (size_t i = 0; i < text.size(); ++i) {
        text[i] = static_cast<char>('1' + i % 9);
    }
    return text;
}

// Printable characters only, so that the field keeps every one of them.
std::string MegabyteOfGarbage() {
    const char* const pieces[] = {"a", "Z", ",", ".",  "-", "+", "E", " ", "'", "%",
                                  "ą", "ł", "Ż", "５", "٣", "€", "😀", "7", "0", "?"};
    std::mt19937 random(6);
    std::string text;
    while (text.size() < kMegabyte) {
        text += pieces[random() % std::size(pieces)];
    }
    return text;
}

const std::string kDigits = MegabyteOfDigits();
const std::string kGarbage = MegabyteOfGarbage();

class HostileSize : public MainWindow {
protected:
    // Replaces the field's text by a paste, as a user would.
    static void Paste(vcl::TEdit* edit, const std::string& text) {
        QTest::mouseClick(edit->Widget(), Qt::LeftButton);
        Press(Qt::Key_A, Qt::ControlModifier);
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
        Press(Qt::Key_V, Qt::ControlModifier);
    }

    // The huge text in one field, then a short number in the other, so that
    // the button shows whatever the huge text holds.
    void Fill(bool hugeRatio, const std::string& huge) {
        vcl::TEdit* hugeField = hugeRatio ? form->EStosunek : form->EKomponent;
        vcl::TEdit* otherField = hugeRatio ? form->EKomponent : form->EStosunek;
        Paste(hugeField, huge);
        ASSERT_EQ(hugeField->Text().size(), huge.size()) << "the field holds the whole text";
        ASSERT_EQ(hugeField->Text(), huge);
        Enter(otherField, "5");
        ASSERT_TRUE(form->BLicz->CanFocus());
    }

    TCalculationInputs Inputs() const {
        return {form->EStosunek->Text(), form->EKomponent->Text(), true, true, true, ','};
    }
};

struct HugeCase {
    const char* name;
    bool inRatio;
    const std::string* text;
};

const HugeCase kHugeCases[] = {
    {"digits as the ratio", true, &kDigits},
    {"digits as the amount", false, &kDigits},
    {"garbage as the ratio", true, &kGarbage},
    {"garbage as the amount", false, &kGarbage},
};

TEST_F(HostileSize, MegabyteFieldGetsItsErrorAndTheWindowGoesOn) {
    for (const HugeCase& c : kHugeCases) {
        SCOPED_TRACE(c.name);
        Fill(c.inRatio, *c.text);
        boxes.clear();
        Click(form->BLicz);
        ASSERT_EQ(boxes.size(), 1u);
        const std::string quoted = "'" + *c.text + "' is not a valid floating point value.";
        EXPECT_TRUE(boxes[0].Text == quoted || boxes[0].Text == "Floating point overflow.")
            << boxes[0].Text.substr(0, 100);
        EXPECT_EQ(boxes[0].Text, ExpectedCalculation(Inputs()).boxText);
        EXPECT_TRUE(IsProgramBox(boxes[0], Inputs()));
        EXPECT_EQ(form->EWynik->Text(), "");

        // Still working: the keyboard reaches the fields and Enter calculates.
        Enter(form->EStosunek, "50");
        Enter(form->EKomponent, "5");
        QCoreApplication::processEvents();
        Press(Qt::Key_Return);
        EXPECT_EQ(form->EWynik->Text(), "0,1");
        EXPECT_EQ(form->LWynik->Caption(), "oleju.");
        form->EWynik->SetText("");
    }
}

// The real box, without the hook: its text, its size against the screen, its
// label, then OK pressed. Retries until the box is open.
void InspectRealBox(std::function<void(QMessageBox&)> inspect, int triesLeft = 1000) {
    QTimer::singleShot(0, [inspect, triesLeft] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget);
                box != nullptr && box->isVisible()) {
                inspect(*box);
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
                return;
            }
        }
        if (triesLeft > 0) {
            InspectRealBox(inspect, triesLeft - 1);
        } else {
            ADD_FAILURE() << "no message box opened";
        }
    });
}

struct RealBoxCase {
    const char* name;
    const std::string* ratio;
    bool bounded; // false: the text is shown as it is
};

const std::string kShort = "abc";

const RealBoxCase kRealBoxCases[] = {
    {"a short text", &kShort, false},
    {"a megabyte of digits", &kDigits, true},
    {"a megabyte of garbage", &kGarbage, true},
};

TEST_F(HostileSize, RealBoxQuotingAMegabyteFitsTheScreenAndCloses) {
    vcl::Application->SetMessageBoxHook({});
    const QString tail = QStringLiteral("' is not a valid floating point value.");
    for (const RealBoxCase& c : kRealBoxCases) {
        SCOPED_TRACE(c.name);
        Fill(true, *c.ratio);
        const QString field = QString::fromStdString(*c.ratio);
        bool inspected = false;
        InspectRealBox([&](QMessageBox& box) {
            inspected = true;
            EXPECT_EQ(box.windowTitle(), "Paliwex");
            EXPECT_EQ(box.icon(), QMessageBox::Critical);
            QString text = box.text();
            if (!c.bounded) {
                EXPECT_EQ(text, "'" + field + tail);
            } else {
                // The form of the message, its start and its end, within a few
                // hundred characters; breaks are invisible.
                EXPECT_LT(text.size(), 400);
                text.remove(QChar(0x200B));
                EXPECT_TRUE(text.startsWith("'" + field.left(100))) << text.left(200).toStdString();
                EXPECT_TRUE(text.endsWith(field.right(100) + tail)) << text.left(200).toStdString();
                EXPECT_TRUE(text.contains(QChar(0x2026)));
            }
            const QRect screen = box.screen()->availableGeometry();
            EXPECT_TRUE(screen.contains(box.frameGeometry()))
                << box.width() << "x" << box.height() << " on " << screen.width() << "x"
                << screen.height();
            for (const QLabel* label : box.findChildren<QLabel*>()) {
                if (label->text() == box.text()) {
                    // Wrapped within the label: nothing cut on the right or below.
                    EXPECT_LE(label->minimumSizeHint().width(), label->width());
                    EXPECT_LE(label->heightForWidth(label->width()), label->height());
                }
            }
        });
        Click(form->BLicz);
        EXPECT_TRUE(inspected);
        EXPECT_FALSE(QApplication::activeModalWidget()) << "OK closed the box";
        EXPECT_TRUE(form->Widget()->isEnabled());
        EXPECT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
    }
}

} // namespace
