// The window moved between a plain screen and one scaled by 200 % (two
// screens of Qt's offscreen platform, two-screens.json): its texts take the
// face that suits each screen, and are sized again for it.

#include "MainWindowFixture.h"

#include "app/Main.h"
#include "vcl/Application.h"
#include "vcl/qt/Widgets.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

TEST_F(MainWindow, TextsTakeTheFaceOfTheScreenTheWindowIsMovedTo) {
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    const QPoint scaledScreen = QGuiApplication::screens().at(1)->geometry().topLeft();
    QWidget* window = vcl::qt::WidgetOf(*form);
    QWidget* label = vcl::qt::WidgetOf(*form->Label2);
    const vcl::TBounds designed = form->Label2->Bounds();
    const QPoint plainPlace = window->pos();

    struct Step {
        QPoint place;
        qreal ratio;
        const char* family;
        const char* boldFamily; // of the bold Tahoma of "Oblicz"
    };
    const Step steps[] = {
        {scaledScreen + QPoint(40, 40), 2, "Roboto", "Roboto"},
        {plainPlace, 1, "MS Sans Serif", "Tahoma"},
    };
    for (const Step& step : steps) {
        window->move(step.place);
        QCoreApplication::processEvents();
        ASSERT_EQ(window->devicePixelRatioF(), step.ratio);
        EXPECT_EQ(QFontInfo(label->font()).family(), step.family) << step.ratio;
        EXPECT_EQ(QFontInfo(vcl::qt::WidgetOf(*form->BLicz)->font()).family(), step.boldFamily)
            << step.ratio;
        const QFontMetrics metrics(label->font());
        EXPECT_EQ(form->Label2->Width(),
                  metrics.horizontalAdvance(QString::fromStdString(form->Label2->Caption())))
            << "the label fits its text again at " << step.ratio;
        EXPECT_EQ(metrics.height(), vcl::TForm::kDesignTextHeight) << step.ratio;
    }
    EXPECT_EQ(form->Label2->Bounds(), designed) << "back on the plain screen as designed";
}

} // namespace

namespace {

// Built on the first screen, it opens on the scaled one.
TEST(ScreenChange, AWindowFirstShownOnTheScaledScreenTakesItsFace) {
    vcl::Application->CreateForm(Form1);
    vcl::qt::WidgetOf(*Form1)->move(QGuiApplication::screens().at(1)->geometry().topLeft() +
                                    QPoint(40, 40));
    Form1->Show();
    QCoreApplication::processEvents();
    ASSERT_EQ(vcl::qt::WidgetOf(*Form1)->devicePixelRatioF(), 2);
    EXPECT_EQ(QFontInfo(vcl::qt::WidgetOf(*Form1->Label2)->font()).family(), "Roboto");
    EXPECT_EQ(QFontInfo(vcl::qt::WidgetOf(*Form1)->font()).family(), "Roboto");
    vcl::Application->FreeComponent(Form1);
    Form1 = nullptr;
}

} // namespace
