#include "vcl/BitBtn.h"

#include "vcl/qt/ButtonWidget.h"
#include "vcl/qt/QtText.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <cmath>

namespace vcl {

namespace {

QRect ToRect(const TBounds& bounds) {
    return {bounds.Left, bounds.Top, bounds.Width, bounds.Height};
}

class BitBtnWidget : public detail::ButtonWidget {
public:
    explicit BitBtnWidget(TBitBtn& button) : ButtonWidget(button) {}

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

        auto [glyphBounds, captionBounds] = button->GlyphLayout();
        QRect glyphRect = ToRect(glyphBounds);
        QRect captionRect = ToRect(captionBounds);
        if (isDown()) {
            glyphRect.translate(1, 1);
            captionRect.translate(1, 1);
        }
        const bool enabled = isEnabled();
        if (!picture_.isNull()) {
            painter.drawPixmap(glyphRect.topLeft(), Glyph(enabled));
        }
        const QString caption = detail::ToQt(button->Caption());
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic;
        if (enabled) {
            painter.setPen(palette().color(QPalette::ButtonText));
        } else {
            // Etched: a highlight one pixel down and right under the shadow.
            painter.setPen(palette().color(QPalette::Light));
            painter.drawText(captionRect.translated(1, 1), flags, caption);
            painter.setPen(palette().color(QPalette::Dark));
        }
        painter.drawText(captionRect, flags, caption);

        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = rect().adjusted(TBitBtn::kBorder + 2, TBitBtn::kBorder + 2,
                                         -TBitBtn::kBorder - 2, -TBitBtn::kBorder - 2);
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

BitBtnWidget& Button(const TBitBtn& button) {
    return *static_cast<BitBtnWidget*>(button.Widget());
}

} // namespace

TBitBtn::TBitBtn(TComponent* AOwner) : TButton(AOwner, std::make_unique<BitBtnWidget>(*this)) {}

void TBitBtn::SetGlyph(const TXpmImage& glyph) {
    Button(*this).SetGlyph(glyph.Data);
}

TBitBtn::TGlyphLayout TBitBtn::GlyphLayout() const {
    const BitBtnWidget& widget = Button(*this);
    const QFontMetrics metrics(widget.font());
    const QSize glyph = widget.GlyphSize();
    const int captionWidth = metrics.horizontalAdvance(detail::ToQt(Caption()));
    const int captionHeight = metrics.height();
    const int innerWidth = Width() - 2 * kBorder;
    const int innerHeight = Height() - 2 * kBorder;
    const int glyphLeft = (innerWidth - (glyph.width() + kSpacing + captionWidth) + 1) / 2;
    const int glyphTop = (innerHeight - glyph.height() + 1) / 2;
    const int captionTop = (innerHeight - captionHeight + 1) / 2;
    return {{kBorder + glyphLeft, kBorder + glyphTop, glyph.width(), glyph.height()},
            {kBorder + glyphLeft + glyph.width() + kSpacing, kBorder + captionTop, captionWidth,
             captionHeight}};
}

void TBitBtn::SetProperty(std::string_view name, const TValue& value) {
    if (name == "Glyph") {
        SetGlyph(ValueAs<TXpmImage>(value, name));
    } else {
        TButton::SetProperty(name, value);
    }
}

} // namespace vcl
