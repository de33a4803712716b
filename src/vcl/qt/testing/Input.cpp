// The test driver's input on Qt: QTest's key and mouse events, delivered
// through the control's top-level window so that Qt routes them, tracks the
// pointer's entering and leaving, and drops them when a modal window blocks
// that window; and what Qt does itself: a widget's own click, the close box,
// moving a window, the clipboard.

#include "vcl/Form.h"
#include "vcl/qt/QtText.h"
#include "vcl/qt/Widgets.h"
#include "vcl/qt/testing/FormWidgets.h"
#include "vcl/testing/Backend.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace vcl::testing::backend {

namespace {

Qt::Key QtKey(TKey key) {
    switch (key) {
    case TKey::None:
        return Qt::Key_unknown;
    case TKey::Backspace:
        return Qt::Key_Backspace;
    case TKey::Tab:
        return Qt::Key_Tab;
    case TKey::Return:
        return Qt::Key_Return;
    case TKey::Escape:
        return Qt::Key_Escape;
    case TKey::Space:
        return Qt::Key_Space;
    case TKey::Left:
        return Qt::Key_Left;
    case TKey::Up:
        return Qt::Key_Up;
    case TKey::Right:
        return Qt::Key_Right;
    case TKey::Down:
        return Qt::Key_Down;
    case TKey::Enter:
        return Qt::Key_Enter;
    case TKey::Delete:
        return Qt::Key_Delete;
    case TKey::Home:
        return Qt::Key_Home;
    case TKey::End:
        return Qt::Key_End;
    case TKey::Insert:
        return Qt::Key_Insert;
    case TKey::Backtab:
        return Qt::Key_Backtab;
    }
    // Letters and digits: Qt's codes are their upper-case ASCII codes too.
    return static_cast<Qt::Key>(static_cast<int>(key));
}

Qt::KeyboardModifiers QtModifiers(TKey key, TShiftState shift) {
    Qt::KeyboardModifiers modifiers;
    if ((shift & ssShift) != 0 || key == TKey::Backtab) {
        modifiers |= Qt::ShiftModifier;
    }
    if ((shift & ssCtrl) != 0) {
        modifiers |= Qt::ControlModifier;
    }
    if ((shift & ssAlt) != 0) {
        modifiers |= Qt::AltModifier;
    }
    if ((shift & ssMeta) != 0) {
        modifiers |= Qt::MetaModifier;
    }
    if (key == TKey::Enter) {
        modifiers |= Qt::KeypadModifier;
    }
    return modifiers;
}

QWindow* WindowOf(const TControl& control) {
    return qt::WidgetOf(control)->window()->windowHandle();
}

// A point of the control (its centre when none is given) in its window.
QPoint At(const TControl& control, std::optional<TPoint> at) {
    QWidget* widget = qt::WidgetOf(control);
    const QPoint local = at ? QPoint(at->X, at->Y) : widget->rect().center();
    return widget->mapTo(widget->window(), local);
}

} // namespace

void KeyPress(const TControl* windowOf, TKey key, TShiftState shift) {
    if (windowOf != nullptr) {
        QTest::keyClick(WindowOf(*windowOf), QtKey(key), QtModifiers(key, shift));
    } else {
        QTest::keyClick(QApplication::focusWidget(), QtKey(key), QtModifiers(key, shift));
    }
}

void TypeText(const TControl* windowOf, std::string_view text) {
    QWindow* window = windowOf != nullptr ? WindowOf(*windowOf) : nullptr;
    QWidget* focus = windowOf != nullptr ? nullptr : QApplication::focusWidget();
    const QString typed = qt::ToQt(text);
    for (qsizetype i = 0; i < typed.size(); ++i) {
        // A character beyond the BMP is one key: both of its UTF-16 units.
        const qsizetype length = typed[i].isHighSurrogate() && i + 1 < typed.size() ? 2 : 1;
        const QString character = typed.mid(i, length);
        i += length - 1;
        if (window != nullptr) {
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, character, Qt::NoModifier);
        } else {
            QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_unknown, character, Qt::NoModifier);
        }
    }
}

void Pointer(const TControl& control, std::optional<TPoint> at,
             std::initializer_list<TPointerAction> actions) {
    for (const TPointerAction action : actions) {
        // Each in the control's window at its place now.
        QWindow* window = WindowOf(control);
        const QPoint point = At(control, at);
        switch (action) {
        case TPointerAction::Move:
            QTest::mouseMove(window, point);
            break;
        case TPointerAction::SecondDown:
            // QTest moves its clock past the double-click time after each
            // release, so that two clicks never make a double click: the
            // second press of one comes at once.
            QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
            [[fallthrough]];
        case TPointerAction::Down:
            QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, point);
            break;
        case TPointerAction::Up:
            QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, point);
            break;
        }
    }
}

TMenuItemPlace MenuItemPlace(const TMenuItem& item) {
    QMenuBar* bar = qt::MenuBarOf(item);
    QAction* action = qt::ActionOf(item);
    if (bar == nullptr || action == nullptr) {
        return {};
    }
    const QPoint centre = bar->mapTo(bar->window(), bar->actionGeometry(action).center());
    return {qt::FormOfWidget(bar->window()), {centre.x(), centre.y()}};
}

void NativeClick(const TControl& control) {
    QWidget* widget = qt::WidgetOf(control);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->click();
    } else {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    }
}

void CloseWindow(const TForm& form) {
    qt::WidgetOf(form)->close();
}

void MoveWindow(const TForm& form, TPoint topLeft) {
    qt::WidgetOf(form)->move(topLeft.X, topLeft.Y);
}

std::string ClipboardText() {
    return qt::FromQt(QApplication::clipboard()->text());
}

void SetClipboardText(std::string_view text) {
    QApplication::clipboard()->setText(qt::ToQt(text));
}

} // namespace vcl::testing::backend
