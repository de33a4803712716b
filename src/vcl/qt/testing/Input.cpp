// The test interface on Qt: QTest's key and mouse events, delivered through
// the control's top-level window so that Qt routes them, tracks the pointer's
// entering and leaving, and drops them when a modal window blocks that window.

#include "vcl/Testing.h"

#include "vcl/Edit.h"
#include "vcl/Form.h"
#include "vcl/Menus.h"
#include "vcl/qt/ControlWidget.h"
#include "vcl/qt/QtText.h"
#include "vcl/qt/Widgets.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QPalette>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdlib>

namespace vcl::testing {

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

void TypeInto(QWidget* widget, QWindow* window, std::string_view text) {
    const QString typed = qt::ToQt(text);
    for (qsizetype i = 0; i < typed.size(); ++i) {
        // A character beyond the BMP is one key: both of its UTF-16 units.
        const qsizetype length = typed[i].isHighSurrogate() && i + 1 < typed.size() ? 2 : 1;
        const QString character = typed.mid(i, length);
        i += length - 1;
        if (window != nullptr) {
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, character, Qt::NoModifier);
        } else {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, character, Qt::NoModifier);
        }
    }
}

TForm* FormOfWidget(QWidget* widget) {
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (TControl* control = qt::ControlOf(w)) {
            return control->Form();
        }
    }
    return nullptr;
}

TColor FromQt(const QColor& color) {
    return (static_cast<TColor>(color.red()) << 16) | (static_cast<TColor>(color.green()) << 8) |
           static_cast<TColor>(color.blue());
}

const QLineEdit& LineEdit(const TEdit& edit) {
    return *static_cast<const QLineEdit*>(qt::WidgetOf(edit));
}

} // namespace

void UseHeadlessDisplay() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
}

void PressKey(TKey key, TShiftState shift) {
    QTest::keyClick(QApplication::focusWidget(), QtKey(key), QtModifiers(key, shift));
}

void PressKey(const TControl& control, TKey key, TShiftState shift) {
    QTest::keyClick(WindowOf(control), QtKey(key), QtModifiers(key, shift));
}

void TypeText(std::string_view text) {
    TypeInto(QApplication::focusWidget(), nullptr, text);
}

void TypeText(const TControl& control, std::string_view text) {
    TypeInto(nullptr, WindowOf(control), text);
}

void MoveMouse(const TControl& control, std::optional<TPoint> at) {
    QTest::mouseMove(WindowOf(control), At(control, at));
}

void Click(const TControl& control, std::optional<TPoint> at) {
    QTest::mouseMove(WindowOf(control), At(control, at));
    QTest::mouseClick(WindowOf(control), Qt::LeftButton, Qt::NoModifier, At(control, at));
}

void DoubleClick(const TControl& control, std::optional<TPoint> at) {
    QTest::mouseMove(WindowOf(control), At(control, at));
    QTest::mouseDClick(WindowOf(control), Qt::LeftButton, Qt::NoModifier, At(control, at));
}

void MouseDown(const TControl& control, std::optional<TPoint> at) {
    QTest::mouseMove(WindowOf(control), At(control, at));
    QTest::mousePress(WindowOf(control), Qt::LeftButton, Qt::NoModifier, At(control, at));
}

void MouseUp(const TControl& control, std::optional<TPoint> at) {
    QTest::mouseMove(WindowOf(control), At(control, at));
    QTest::mouseRelease(WindowOf(control), Qt::LeftButton, Qt::NoModifier, At(control, at));
}

void PointerArrives(const TForm& form) {
    // Qt's tracking of the widget under the pointer starts with the first
    // move it sees in a window (no window system tells it of the entry
    // here), and drops a move to where the pointer already is: two moves.
    QTest::mouseMove(WindowOf(form), QPoint(1, 1));
    QTest::mouseMove(WindowOf(form), QPoint(2, 2));
}

void ClickMenuItem(const TMenuItem& item) {
    QMenuBar* bar = qt::MenuBarOf(item);
    QAction* action = qt::ActionOf(item);
    if (bar == nullptr || action == nullptr) {
        return;
    }
    const QPoint point = bar->mapTo(bar->window(), bar->actionGeometry(action).center());
    QTest::mouseClick(bar->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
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

TWinControl* FocusedControl() {
    return dynamic_cast<TWinControl*>(qt::ControlOf(QApplication::focusWidget()));
}

TForm* ActiveForm() {
    return FormOfWidget(QApplication::activeWindow());
}

TForm* ModalForm() {
    QWidget* modal = QApplication::activeModalWidget();
    TControl* control = qt::ControlOf(modal);
    return control != nullptr ? control->AsForm() : nullptr;
}

bool ModalWindowOpen() {
    return QApplication::activeModalWidget() != nullptr;
}

bool WaitForActive(const TForm& form) {
    return QTest::qWaitForWindowActive(qt::WidgetOf(form));
}

bool WaitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return done();
}

void ProcessEvents() {
    QApplication::processEvents();
}

void Later(std::function<void()> call, int ms) {
    QTimer::singleShot(ms, qApp, std::move(call));
}

std::string ClipboardText() {
    return qt::FromQt(QApplication::clipboard()->text());
}

void SetClipboardText(std::string_view text) {
    QApplication::clipboard()->setText(qt::ToQt(text));
}

bool ShownVisible(const TControl& control) {
    return qt::WidgetOf(control)->isVisible();
}

bool ShownEnabled(const TControl& control) {
    return qt::WidgetOf(control)->isEnabled();
}

TBounds ShownBounds(const TControl& control) {
    if (const auto* form = const_cast<TControl&>(control).AsForm()) {
        const QPoint place = qt::WidgetOf(*form)->pos();
        const QSize client = qt::ClientAreaOf(*form)->size();
        return {place.x(), place.y(), client.width(), client.height()};
    }
    const QRect geometry = qt::WidgetOf(control)->geometry();
    return {geometry.x(), geometry.y(), geometry.width(), geometry.height()};
}

TPoint ShownOrigin(const TControl& control) {
    const TForm* form = control.Form();
    if (form == nullptr || form == &control) {
        return {};
    }
    const QPoint origin = qt::WidgetOf(control)->mapTo(qt::ClientAreaOf(*form), QPoint(0, 0));
    return {origin.x(), origin.y()};
}

const TControl* ControlAt(const TForm& form, TPoint point) {
    QWidget* client = qt::ClientAreaOf(form);
    for (QWidget* widget = client->childAt(point.X, point.Y); widget != nullptr && widget != client;
         widget = widget->parentWidget()) {
        if (const TControl* control = qt::ControlOf(widget)) {
            return control;
        }
    }
    return nullptr;
}

std::string ShownCaption(const TControl& control) {
    QWidget* widget = qt::WidgetOf(control);
    if (widget->isWindow()) {
        return qt::FromQt(widget->windowTitle());
    }
    const QVariant text = widget->property("text");
    if (text.isValid()) {
        return qt::FromQt(text.toString());
    }
    const QVariant title = widget->property("title");
    return title.isValid() ? qt::FromQt(title.toString()) : control.Caption();
}

std::string ShownName(const TControl& control) {
    return qt::FromQt(qt::WidgetOf(control)->objectName());
}

std::string ShownAccessibleName(const TControl& control) {
    return qt::FromQt(qt::WidgetOf(control)->accessibleName());
}

TSize ShownTextExtent(const TControl& control, std::string_view text) {
    const QFontMetrics metrics(qt::WidgetOf(control)->font());
    return {metrics.horizontalAdvance(qt::ToQt(text)), metrics.height()};
}

TColor ShownTextColor(const TControl& control) {
    return FromQt(qt::WidgetOf(control)->palette().color(QPalette::Active, QPalette::WindowText));
}

TFont ShownFont(const TControl& control) {
    const QFont font = qt::WidgetOf(control)->font();
    TFont shown;
    shown.Name = qt::FromQt(font.family());
    shown.Height = font.pixelSize();
    const auto style = [](bool on, TFontStyle flag) {
        return on ? TFontStyles{flag} : 0u;
    };
    shown.Style = style(font.bold(), fsBold) | style(font.italic(), fsItalic) |
                  style(font.underline(), fsUnderline) | style(font.strikeOut(), fsStrikeOut);
    return shown;
}

TCursor ShownCursor(const TControl& control) {
    return qt::WidgetOf(control)->cursor().shape() == Qt::PointingHandCursor ? TCursor::crHandPoint
                                                                             : TCursor::crDefault;
}

TShownImage ShownImage(const TControl& control) {
    const QImage image =
        qt::WidgetOf(control)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    TShownImage shown{image.width(), image.height(), {}};
    shown.Pixels.reserve(static_cast<size_t>(image.width()) * static_cast<size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            shown.Pixels.push_back(image.pixel(x, y) & 0xFFFFFFu);
        }
    }
    return shown;
}

std::string SelectedText(const TEdit& edit) {
    return qt::FromQt(LineEdit(edit).selectedText());
}

int CursorPosition(const TEdit& edit) {
    return LineEdit(edit).cursorPosition();
}

TShownFrame ShownFrame(const TForm& form) {
    const QWidget* window = qt::WidgetOf(form);
    const Qt::WindowFlags flags = window->windowFlags();
    return {
        .Dialog = (flags & Qt::WindowType_Mask) == Qt::Dialog,
        .TitleBar = (flags & Qt::WindowTitleHint) != 0,
        .SystemMenu = (flags & Qt::WindowSystemMenuHint) != 0,
        .CloseBox = (flags & Qt::WindowCloseButtonHint) != 0,
        .MinimizeBox = (flags & Qt::WindowMinimizeButtonHint) != 0,
        .MaximizeBox = (flags & Qt::WindowMaximizeButtonHint) != 0,
        .HelpBox = (flags & Qt::WindowContextHelpButtonHint) != 0,
        .FixedSize = window->minimumSize() == window->maximumSize(),
    };
}

std::vector<TShownMenuEntry> ShownMenuBar(const TForm& form) {
    std::vector<TShownMenuEntry> entries;
    const auto* bar =
        qt::WidgetOf(form)->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (bar != nullptr) {
        for (const QAction* action : bar->actions()) {
            entries.push_back({qt::FromQt(action->text()), action->menu() != nullptr});
        }
    }
    return entries;
}

void MoveWindow(const TForm& form, TPoint topLeft) {
    qt::WidgetOf(form)->move(topLeft.X, topLeft.Y);
}

} // namespace vcl::testing
