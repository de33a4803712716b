// What Qt shows of the controls, read off their widgets: their state,
// places, texts, fonts, colours, pixels and frames.

#include "vcl/Edit.h"
#include "vcl/Form.h"
#include "vcl/qt/ControlWidget.h"
#include "vcl/qt/QtText.h"
#include "vcl/qt/Widgets.h"
#include "vcl/qt/testing/FormWidgets.h"
#include "vcl/testing/Backend.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

namespace vcl::testing::backend {

namespace {

// Packs the colour as 0xRRGGBB and drops alpha; red 0x12, green 0x34, blue 0x56 give 0x123456.
TColor FromQt(const QColor& color) {
    return (static_cast<TColor>(color.red()) << 16) | (static_cast<TColor>(color.green()) << 8) |
           static_cast<TColor>(color.blue());
}

// The cast is not checked, so the edit's widget has to be a QLineEdit.
const QLineEdit& LineEdit(const TEdit& edit) {
    return *static_cast<const QLineEdit*>(qt::WidgetOf(edit));
}

} // namespace

TWinControl* FocusedControl() {
    // Also nullptr when the focused widget's control is not a TWinControl.
    return dynamic_cast<TWinControl*>(qt::ControlOf(QApplication::focusWidget()));
}

TForm* ActiveForm() {
    // nullptr when no window is active, or when no control is at or above it.
    return qt::FormOfWidget(QApplication::activeWindow());
}

bool MessageBoxShown() {
    // Qt's box is modal without being any control's window.
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && qt::ControlOf(modal) == nullptr;
}

bool ShownVisible(const TControl& control) {
    return qt::WidgetOf(control)->isVisible();
}

bool ShownEnabled(const TControl& control) {
    return qt::WidgetOf(control)->isEnabled();
}

TBounds ShownBounds(const TControl& control) {
    // For a form, the place is its window's and the size is its client area's, which can differ
    // from the window's size.
    if (const auto* form = const_cast<TControl&>(control).AsForm()) {
        const QPoint place = qt::WidgetOf(*form)->pos();
        const QSize client = qt::ClientAreaOf(*form)->size();
        return {place.x(), place.y(), client.width(), client.height()};
    }
    const QRect geometry = qt::WidgetOf(control)->geometry();
    return {geometry.x(), geometry.y(), geometry.width(), geometry.height()};
}

const TControl* ControlAt(const TForm& form, TPoint point) {
    QWidget* client = qt::ClientAreaOf(form);
    // childAt gives the deepest widget at the point. The walk goes up to the first widget that has
    // a control and stops at the client area, so a point on the bare form gives nullptr.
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
    // A window's title comes first, then a text property (as Qt's buttons, labels and line edits
    // have), then a title property (a group box). A widget with neither gives the control's own
    // caption.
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
    // Measures with the widget's font as it is set, whereas the peer's TextExtent measures with
    // MeasuringFont of that font.
    const QFontMetrics metrics(qt::WidgetOf(control)->font());
    return {metrics.horizontalAdvance(qt::ToQt(text)), metrics.height()};
}

TColor ShownTextColor(const TControl& control) {
    // Only the Active group is read: the peer sets text colours for Active and Inactive and leaves
    // Disabled to the style.
    return FromQt(qt::WidgetOf(control)->palette().color(QPalette::Active, QPalette::WindowText));
}

TFont ShownFont(const TControl& control) {
    const QFont font = qt::WidgetOf(control)->font();
    TFont shown;
    shown.Name = qt::FromQt(font.family());
    // Qt gives -1 here for a font whose size was set in points.
    shown.Height = font.pixelSize();
    const auto style = [](bool on, TFontStyle flag) {
        return on ? TFontStyles{flag} : 0u;
    };
    shown.Style = style(font.bold(), fsBold) | style(font.italic(), fsItalic) |
                  style(font.underline(), fsUnderline) | style(font.strikeOut(), fsStrikeOut);
    return shown;
}

TCursor ShownCursor(const TControl& control) {
    // Only the hand is told apart; any other shape reads as crDefault, because SetCursor either
    // sets the hand or unsets the cursor.
    return qt::WidgetOf(control)->cursor().shape() == Qt::PointingHandCursor ? TCursor::crHandPoint
                                                                             : TCursor::crDefault;
}

TShownImage ShownImage(const TControl& control) {
    // grab draws the widget with its children. RGB32 holds each pixel as 0xffRRGGBB, and the mask
    // below drops the alpha byte, so pixels compare with TColor values, row by row.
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
    // The position counts UTF-16 units of the QString, not UTF-8 bytes of the program's texts.
    return LineEdit(edit).cursorPosition();
}

TShownFrame ShownFrame(const TForm& form) {
    const QWidget* window = qt::WidgetOf(form);
    const Qt::WindowFlags flags = window->windowFlags();
    // Dialog tests the window-type bits as a whole, because Qt::Dialog includes the bit of
    // Qt::Window. The size is fixed when the minimum and maximum sizes are equal.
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
    // Only a bar that is a direct child of the form's window counts; a bar inside a control does
    // not.
    const auto* bar =
        qt::WidgetOf(form)->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (bar != nullptr) {
        for (const QAction* action : bar->actions()) {
            // Each entry holds the action's text and whether the action opens a submenu.
            entries.push_back({qt::FromQt(action->text()), action->menu() != nullptr});
        }
    }
    return entries;
}

} // namespace vcl::testing::backend
