// The Qt peers of the controls on a form.

#include "vcl/Backend.h"
#include "vcl/Bevel.h"
#include "vcl/BitBtn.h"
#include "vcl/Edit.h"
#include "vcl/GroupBox.h"
#include "vcl/Label.h"
#include "vcl/RadioButton.h"
#include "vcl/StaticText.h"
#include "vcl/qt/ButtonWidget.h"
#include "vcl/qt/PaintText.h"
#include "vcl/qt/QtAccessibility.h"
#include "vcl/qt/QtPeer.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <cmath>
#include <limits>

namespace vcl::backend {

namespace {

using detail::Guarded;
using qt::ControlWidget;
using qt::QtPeer;

// --- Edit -------------------------------------------------------------------

// Every way Qt's line edit pastes goes to the control, which keeps the first
// line: Ctrl+V and Shift+Insert, the context menu's entry and the middle
// button's paste of the selection.
class EditWidget : public ControlWidget<QLineEdit> {
public:
    EditWidget(TControl& edit, QWidget* parent) : ControlWidget(edit, parent) {
        // No limit on the length of the text: Qt's default cuts it at 32767.
        setMaxLength(std::numeric_limits<int>::max());
        QPalette colours; // the field's colour alone; the rest its parent's
        colours.setColor(QPalette::Base, qt::ToQt(clWindow));
        setPalette(colours);
        QObject::connect(this, &QLineEdit::textChanged, this, [this] {
            if (auto* control = As<TEdit>()) {
                Guarded([control] { control->TextChanged(); });
            }
        });
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Paste)) {
            Paste(QClipboard::Clipboard);
            event->accept();
            return;
        }
        ControlWidget::keyPressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::MiddleButton &&
            QGuiApplication::clipboard()->supportsSelection()) {
            // As Qt does: the press placed the caret, the text goes there.
            deselect();
            Paste(QClipboard::Selection);
            event->accept();
            return;
        }
        ControlWidget::mouseReleaseEvent(event);
    }

    void contextMenuEvent(QContextMenuEvent* event) override {
        QMenu* menu = createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose); // Qt's own menu goes so too
        // Qt's entry, known by its text: it names its entries no other way.
        const QString pasteText = QCoreApplication::translate("QLineEdit", "&Paste");
        for (QAction* entry : menu->actions()) {
            if (entry->text().section(QLatin1Char('\t'), 0, 0) == pasteText) {
                QObject::disconnect(entry, &QAction::triggered, nullptr, nullptr);
                QObject::connect(entry, &QAction::triggered, this,
                                 [this] { Paste(QClipboard::Clipboard); });
            }
        }
        menu->popup(event->globalPos());
    }

private:
    void Paste(QClipboard::Mode mode) {
        if (auto* edit = As<TEdit>()) {
            const std::string text = qt::FromQt(QGuiApplication::clipboard()->text(mode));
            Guarded([edit, &text] { edit->PasteText(text); });
        }
    }
};

class EditPeer : public QtPeer<TEditPeer, EditWidget> {
public:
    using QtPeer::QtPeer;

    std::string Text() const override { return qt::FromQt(Native().text()); }
    // QLineEdit leaves the caret at the end of a text set, its line scrolled
    // to the tail.
    void SetText(std::string_view text) override { Native().setText(qt::ToQt(text)); }
    void ShowFromStart() override { Native().setCursorPosition(0); }
    void SetReadOnly(bool readOnly) override { Native().setReadOnly(readOnly); }
    void ReplaceSelection(std::string_view text) override {
        // Nothing put in place of nothing is no change (Qt would report one).
        if (!text.empty() || Native().hasSelectedText()) {
            Native().insert(qt::ToQt(text));
        }
    }
};

// --- Buttons ----------------------------------------------------------------

template <class Interface, class W> class PushButtonPeer : public QtPeer<Interface, W> {
public:
    using QtPeer<Interface, W>::QtPeer;

    void SetCaption(std::string_view caption) override {
        this->Native().setText(qt::ToQt(caption));
    }
    void SetDefault(bool isDefault) override { this->Native().setDefault(isDefault); }
};

QRect ToRect(const TBounds& bounds) {
    return {bounds.Left, bounds.Top, bounds.Width, bounds.Height};
}

class BitBtnWidget : public qt::ButtonWidget {
public:
    using ButtonWidget::ButtonWidget;

    void SetGlyph(const char* const* xpm) {
        QImage image = QImage(xpm).convertToFormat(QImage::Format_ARGB32);
        const QRgb transparent = image.pixel(0, image.height() - 1);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) == transparent) {
                    image.setPixel(x, y, qRgba(0, 0, 0, 0));
                }
            }
        }
        picture_ = image;
        glyphSize_ = image.size();
        glyphRatio_ = 0;
        update();
    }
    QSize GlyphSize() const { return glyphSize_; }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        const auto* button = As<TBitBtn>();
        if (button == nullptr) {
            return;
        }
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        painter.drawControl(QStyle::CE_PushButtonBevel, option);

        QRect glyphRect = ToRect(button->GlyphLayout().Glyph);
        if (isDown()) {
            glyphRect.translate(1, 1);
        }
        const bool enabled = isEnabled();
        if (!picture_.isNull()) {
            painter.drawPixmap(glyphRect.topLeft(), Glyph(enabled));
        }
        const QString caption = qt::ToQt(button->Caption());
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic;
        for (const auto& stroke : button->CaptionStrokes(enabled, isDown())) {
            // The system colours as this widget's palette has them.
            painter.setPen(qt::ToQt(stroke.Color, palette()));
            painter.drawText(ToRect(stroke.Place).translated(stroke.Nudge, stroke.Nudge), flags,
                             caption);
        }

        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            constexpr int inset = TBitBtn::kFocusInset;
            focus.rect = rect().adjusted(inset, inset, -inset, -inset);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }

private:
    // The picture at the device's pixel ratio: each of its pixels repeated a
    // whole number of times, then, where the ratio is not whole, smoothed
    // down to the size asked for, so that its pixels keep one size. Greyed
    // as the style greys an icon.
    const QPixmap& Glyph(bool enabled) {
        const qreal ratio = devicePixelRatioF();
        if (ratio != glyphRatio_) {
            glyphRatio_ = ratio;
            QImage scaled = picture_;
            if (ratio != 1) {
                const int whole = static_cast<int>(std::ceil(ratio));
                scaled = picture_.scaled(picture_.size() * whole);
                const QSize size = (QSizeF(picture_.size()) * ratio).toSize();
                if (scaled.size() != size) {
                    scaled = scaled.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                }
            }
            normal_ = QPixmap::fromImage(scaled);
            normal_.setDevicePixelRatio(ratio);
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            disabled_ =
                QApplication::style()->generatedIconPixmap(QIcon::Disabled, normal_, &option);
            disabled_.setDevicePixelRatio(ratio);
        }
        return enabled ? normal_ : disabled_;
    }

    QImage picture_;
    QSize glyphSize_{16, 16};
    qreal glyphRatio_ = 0;
    QPixmap normal_;
    QPixmap disabled_;
};

class BitBtnPeer : public PushButtonPeer<TBitBtnPeer, BitBtnWidget> {
public:
    using PushButtonPeer::PushButtonPeer;

    void SetGlyph(const TXpmImage& glyph) override { Native().SetGlyph(glyph.Data); }
    TSize GlyphSize() const override {
        const QSize size = Native().GlyphSize();
        return {size.width(), size.height()};
    }
};

// --- Radio button -----------------------------------------------------------

class RadioWidget : public ControlWidget<QRadioButton> {
public:
    RadioWidget(TControl& radio, QWidget* parent) : ControlWidget(radio, parent) {
        // Exclusion goes by parent, which Qt's own grouping does not know.
        setAutoExclusive(false);
    }

protected:
    bool hitButton(const QPoint& at) const override {
        const auto* radio = As<TRadioButton>();
        return radio != nullptr ? radio->TakesClickAt({at.x(), at.y()})
                                : QRadioButton::hitButton(at);
    }

    // A click or Space goes to the control, which checks the button; only
    // the control changes the checked state.
    void nextCheckState() override {
        if (TControl* control = Control()) {
            Guarded([control] { control->Click(); });
        }
    }
};

class RadioButtonPeer : public QtPeer<TRadioButtonPeer, RadioWidget> {
public:
    using QtPeer::QtPeer;

    void SetCaption(std::string_view caption) override { Native().setText(qt::ToQt(caption)); }
    void SetChecked(bool checked) override { Native().setChecked(checked); }
};

// --- Group box --------------------------------------------------------------

class GroupBoxPeer : public QtPeer<TControlPeer, ControlWidget<QGroupBox>> {
public:
    using QtPeer::QtPeer;

    void SetCaption(std::string_view caption) override { Native().setTitle(qt::ToQt(caption)); }
};

// --- Texts ------------------------------------------------------------------

class LabelWidget : public qt::TextWidget<Qt::TextSingleLine> {
public:
    using TextWidget::TextWidget;

protected:
    void mousePressEvent(QMouseEvent* event) override { Report(event, false, true); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { Report(event, true, true); }
    void mouseReleaseEvent(QMouseEvent* event) override { Report(event, false, false); }

private:
    void Report(QMouseEvent* event, bool doubleClick, bool down) {
        TControl* label = Control();
        if (label == nullptr) {
            return;
        }
        const TMouseButton button = event->button() == Qt::LeftButton    ? mbLeft
                                    : event->button() == Qt::RightButton ? mbRight
                                                                         : mbMiddle;
        const QPoint at = event->position().toPoint();
        Guarded([=] {
            if (down) {
                label->MouseDown(button, {at.x(), at.y()}, doubleClick);
            } else {
                label->MouseUp(button, {at.x(), at.y()});
            }
        });
    }
};

// A text control's widget paints the control's caption: a new caption is
// repainted and announced to assistive technology as the new name.
template <class W> class TextPeer : public QtPeer<TControlPeer, W> {
public:
    using QtPeer<TControlPeer, W>::QtPeer;

    void SetCaption(std::string_view /*caption*/) override {
        this->Native().update();
        qt::AccessibleNameChanged(this->Native());
    }
};

// --- Bevel ------------------------------------------------------------------

class BevelWidget : public ControlWidget<QWidget> {
public:
    BevelWidget(TControl& bevel, QWidget* parent) : ControlWidget(bevel, parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        const auto* bevel = As<TBevel>();
        if (bevel == nullptr) {
            return;
        }
        QPainter painter(this);
        for (const TBevelLine& line : bevel->Lines()) {
            painter.setPen(qt::ToQt(line.Color));
            const QPoint from(line.From.X, line.From.Y);
            const QPoint to(line.To.X, line.To.Y);
            if (line.Outline) {
                // drawRect outlines one pixel beyond the rectangle's size.
                painter.drawRect(QRect(from, to).adjusted(0, 0, -1, -1));
            } else {
                painter.drawLine(from, to);
            }
        }
    }
};

} // namespace

std::unique_ptr<TEditPeer> CreatePeer(TEdit& edit) {
    return std::make_unique<EditPeer>(edit);
}

std::unique_ptr<TButtonPeer> CreatePeer(TButton& button) {
    return std::make_unique<PushButtonPeer<TButtonPeer, qt::ButtonWidget>>(button);
}

std::unique_ptr<TBitBtnPeer> CreatePeer(TBitBtn& button) {
    return std::make_unique<BitBtnPeer>(button);
}

std::unique_ptr<TRadioButtonPeer> CreatePeer(TRadioButton& radio) {
    return std::make_unique<RadioButtonPeer>(radio);
}

std::unique_ptr<TControlPeer> CreatePeer(TGroupBox& box) {
    return std::make_unique<GroupBoxPeer>(box);
}

std::unique_ptr<TControlPeer> CreatePeer(TLabel& label) {
    return std::make_unique<TextPeer<LabelWidget>>(label);
}

std::unique_ptr<TControlPeer> CreatePeer(TStaticText& text) {
    return std::make_unique<TextPeer<qt::TextWidget<Qt::TextWordWrap>>>(text);
}

std::unique_ptr<TControlPeer> CreatePeer(TBevel& bevel) {
    return std::make_unique<QtPeer<TControlPeer, BevelWidget>>(bevel);
}

} // namespace vcl::backend
