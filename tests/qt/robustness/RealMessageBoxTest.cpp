// The real message box quoting a megabyte text (Qt's own QMessageBox, not the
// recording hook): it opens within the screen with a bounded text that wraps
// in its label, and its OK closes it.

#include "HostileSizeFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

// The font the box's text is drawn in: its label's.
QFontMetrics TextMetrics(const QMessageBox& box) {
    for (const QLabel* label : box.findChildren<QLabel*>()) {
        if (label->text() == box.text()) {
            return label->fontMetrics();
        }
    }
    ADD_FAILURE() << "no label shows the box's text";
    return box.fontMetrics();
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
const std::string kFiveThousand = "1" + std::string(5000, 'a');

const RealBoxCase kRealBoxCases[] = {
    {"a short text", &kShort, false},
    {"5,000 characters", &kFiveThousand, true},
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
                // hundred characters, in lines of about one width that take
                // at most half the screen.
                EXPECT_LT(text.size(), 400);
                const QFontMetrics metrics = TextMetrics(box);
                const QStringList lines = text.split('\n');
                EXPECT_GT(lines.size(), 1);
                int widest = 0;
                for (const QString& line : lines) {
                    widest = std::max(widest, metrics.horizontalAdvance(line));
                }
                EXPECT_LE(widest, box.screen()->availableGeometry().width() / 2);
                // A run without blanks breaks between characters: its lines
                // differ by a character at most, but for the last.
                for (qsizetype i = 0; !text.contains(' ') && i + 1 < lines.size(); ++i) {
                    EXPECT_GE(metrics.horizontalAdvance(lines[i]), widest - metrics.maxWidth())
                        << "ragged line " << i << ": " << lines[i].toStdString();
                }
                text.remove('\n');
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
                    // Its lines are the text's own: none broken again.
                    EXPECT_EQ(label->heightForWidth(label->width()),
                              label->heightForWidth(QWIDGETSIZE_MAX))
                        << "the label breaks its lines again";
                }
            }
        });
        Click(form->BLicz);
        EXPECT_TRUE(inspected);
        EXPECT_FALSE(vcl::testing::ModalWindowOpen()) << "OK closed the box";
        EXPECT_TRUE(vcl::testing::ShownEnabled(*form));
        EXPECT_TRUE(vcl::testing::WaitForActive(*form));
    }
}

} // namespace
