// An edit's context menu on a Polish desktop (the run's locale is Polish):
// Qt's own texts in Polish, as Qt's translation of them reads, and its paste
// entry keeping the first line of the clipboard's text, as every paste does.

#include "FormsFixture.h"

#include "vcl/qt/Widgets.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using vcl::qt::WidgetOf;

// The edit's context menu, opened as the right button or the menu key opens
// it; nullptr when none opened.
QMenu* OpenContextMenu(QWidget& edit) {
    QContextMenuEvent event(QContextMenuEvent::Keyboard, edit.rect().center(),
                            edit.mapToGlobal(edit.rect().center()));
    QApplication::sendEvent(&edit, &event);
    QMenu* menu = nullptr;
    vcl::testing::WaitFor([&] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu != nullptr && menu->isVisible();
    });
    return menu;
}

// The menu entry whose text (without its shortcut) is `text`.
QAction* Entry(const QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) == text) {
            return action;
        }
    }
    return nullptr;
}

TEST_F(Forms, AnEditsContextMenuSpeaksTheDesktopsLanguageAndPastesTheFirstLine) {
    QTranslator polish;
    ASSERT_TRUE(polish.load(QStringLiteral("qtbase_pl"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        << "Qt's Polish translation is not installed";
    Shown();
    test->Edit1->SetText("");
    vcl::testing::SetClipboardText("50\r\nmore");
    QWidget& edit = *WidgetOf(*test->Edit1);
    QMenu* menu = OpenContextMenu(edit);
    ASSERT_NE(menu, nullptr) << "no context menu opened";
    for (const char* english : {"&Undo", "&Copy", "&Paste", "Select All"}) {
        const QString expected = polish.translate("QLineEdit", english);
        ASSERT_FALSE(expected.isEmpty()) << english;
        EXPECT_NE(expected, english);
        EXPECT_NE(Entry(*menu, expected), nullptr)
            << "no entry " << expected.toStdString() << " for " << english;
    }
    QAction* paste = Entry(*menu, polish.translate("QLineEdit", "&Paste"));
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    menu->close();
    EXPECT_EQ(test->Edit1->Text(), "50");
}

} // namespace

// The desktop's language is Polish whatever the environment running the
// tests says; Qt reads it once, when the application starts.
int main(int argc, char** argv) {
    setenv("LC_ALL", "pl_PL.UTF-8", 1);
    setenv("LANGUAGE", "pl", 1);
    vcl::testing::UseHeadlessDisplay();
    testing::InitGoogleTest(&argc, argv);
    vcl::TApplication application(argc, argv, ProgramResources());
    return RUN_ALL_TESTS();
}
