// Both windows rendered on screens scaled by 100, 125, 150 and 200 %: each
// caption's ink, read off the rendered pixels, grows with the scale and
// stays clear of its control's edges. A face that Qt cannot scale (a bitmap
// face without a strike at the size asked for) draws its small glyphs wide
// apart instead, and the ink does not grow. A bold text is heavier than the
// same text in the regular face at every scale, and the link's glyphs stand
// evenly apart.
//
// Qt fixes the scale when it starts, so each scale is rendered by a run of
// this program of its own (QT_SCALE_FACTOR), which writes what it measured.

#include "GroupBoxTitle.h"
#include "TextInk.h"

#include "app/About.h"
#include "app/Main.h"
#include "app/Resources.h"
#include "rtl/DecimalSeparator.h"
#include "vcl/Application.h"
#include "vcl/BitBtn.h"
#include "vcl/GroupBox.h"
#include "vcl/Label.h"
#include "vcl/RadioButton.h"
#include "vcl/StaticText.h"
#include "vcl/qt/QtGraphics.h"
#include "vcl/qt/Widgets.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

const char* const kOutputVariable = "PALIWEX_SCALED_RENDERING_OUTPUT";

struct Ink {
    int height = 0;       // device pixels from the highest inked row to the lowest
    bool clipped = false; // less ink than the caption has when drawn without bounds
};

// The rectangle (device pixels) of what differs, within `area`, from the
// area's background, the colour of its first pixel.
QRect InkBox(const QImage& image, const QRect& area) {
    const QRect box = area.intersected(image.rect());
    const QRgb background = image.pixel(box.topLeft());
    QRect ink;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (image.pixel(x, y) != background) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

// The ink of the text drawn in the font at the pixel ratio with nothing to
// bound it but the width a wrapping text is wrapped at.
QRect FreeInkBox(const QFont& font, const QString& text, int flags, int wrapWidth, qreal ratio) {
    const QSize logical(wrapWidth > 0 ? wrapWidth : 2000, 400);
    QImage image((QSizeF(logical) * ratio).toSize() + QSize(40, 40), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(QPoint(10, 10), logical), flags, text);
    painter.end();
    return InkBox(image, image.rect());
}

// The part of a control that holds its caption, in its own logical pixels;
// an empty rectangle for a control without one.
QRect CaptionArea(vcl::TControl& control) {
    QWidget* widget = vcl::qt::WidgetOf(control);
    QStyle* style = widget->style();
    if (control.Caption().empty() || !widget->isVisible()) {
        return {};
    }
    if (auto* button = dynamic_cast<vcl::TBitBtn*>(&control)) {
        const auto& c = button->GlyphLayout().Caption;
        return QRect(c.Left, c.Top, c.Width, c.Height).adjusted(0, 0, 1, 1);
    }
    if (dynamic_cast<vcl::TRadioButton*>(&control) != nullptr) {
        QStyleOptionButton option;
        option.initFrom(widget);
        return style->subElementRect(QStyle::SE_RadioButtonContents, &option, widget);
    }
    if (dynamic_cast<vcl::TGroupBox*>(&control) != nullptr) {
        return GroupBoxTitle(*widget);
    }
    if (dynamic_cast<vcl::TLabel*>(&control) != nullptr ||
        dynamic_cast<vcl::TStaticText*>(&control) != nullptr) {
        return widget->rect();
    }
    return {};
}

// The bold texts of both windows, each with the part of its control that
// holds it (logical pixels; the whole control where empty).
struct BoldText {
    vcl::TControl* control;
    QRect area;
};

std::vector<BoldText> BoldTexts() {
    const auto& caption = Form1->BLicz->GlyphLayout().Caption;
    QWidget* result = vcl::qt::WidgetOf(*Form1->EWynik);
    const int frame = result->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, result);
    return {
        {Form1->BLicz, QRect(caption.Left, caption.Top, caption.Width, caption.Height)},
        {Form1->EWynik, result->rect().adjusted(frame, frame, -frame, -frame)},
        {Form1->LWynik, {}},
        {Form1->Warn1, {}},
        {Form2->RUrllabel1, {}},
    };
}

// The control's rendered pixels at this run's scale.
QImage Rendered(vcl::TControl& control) {
    return vcl::qt::WidgetOf(control)->grab().toImage();
}

// A rectangle of logical pixels in the device pixels of an image rendered at
// the ratio.
QRect InDevicePixels(const QRect& area, qreal ratio) {
    return QRect(
        QPoint(qRound(area.left() * ratio), qRound(area.top() * ratio)),
        QPoint(qRound((area.right() + 1) * ratio) - 1, qRound((area.bottom() + 1) * ratio) - 1));
}

// The child: renders both forms at this run's scale and writes one line per
// caption, "caption <form>.<control> <ink height> <clipped>": clipped when
// the control shows less of its caption's ink than the caption has, or lies
// outside its parent; one per bold text, "bold <form>.<control> <stroke
// width> <stroke width in the regular face>"; and "gaps" with the widths of the blank columns
// between the link's glyphs (device pixels).
int RenderAndMeasure(int argc, char** argv, const char* output) {
    vcl::TApplication application(argc, argv, ProgramResources());
    rtl::SetDecimalSeparator(',');
    application.SetTitle("Paliwex");
    application.CreateForm(Form1);
    application.CreateForm(Form2);
    Form1->Show();
    Form1->EStosunek->SetText("50");
    Form1->EKomponent->SetText("5");
    Form1->BLicz->Click(); // the result word shows
    Form2->Show();
    QApplication::processEvents();

    std::ofstream out(output);
    for (vcl::TForm* form : {static_cast<vcl::TForm*>(Form1), static_cast<vcl::TForm*>(Form2)}) {
        for (int i = 0; i < form->ComponentCount(); ++i) {
            auto* control = dynamic_cast<vcl::TControl*>(form->Components(i));
            const QRect area = control != nullptr ? CaptionArea(*control) : QRect();
            if (area.isEmpty()) {
                continue;
            }
            QWidget* widget = vcl::qt::WidgetOf(*control);
            const QImage image = Rendered(*control);
            const qreal ratio = image.devicePixelRatio();
            const QRect ink = InkBox(image, InDevicePixels(area, ratio));
            const bool wraps = dynamic_cast<vcl::TStaticText*>(control) != nullptr;
            const QRect free = FreeInkBox(
                widget->font(), QString::fromStdString(control->Caption()),
                Qt::AlignLeft | Qt::AlignTop | (wraps ? Qt::TextWordWrap : Qt::TextSingleLine),
                wraps ? control->Width() : 0, ratio);
            // A pixel less at most: the two drawings may round a position apart.
            const bool clipped = ink.width() < free.width() - 1 || ink.height() < free.height() - 1;
            const bool outside =
                !QRect(QPoint(0, 0), widget->parentWidget()->size()).contains(widget->geometry());
            out << "caption " << form->ClassName() << '.' << control->Name() << ' ' << ink.height()
                << ' ' << (clipped || outside) << '\n';
        }
    }
    for (const BoldText& text : BoldTexts()) {
        vcl::TControl& control = *text.control;
        const vcl::TFont bold = control.Font();
        vcl::TFont regular = bold;
        regular.Style &= ~vcl::fsBold;
        const QColor colour = vcl::qt::ToQt(bold.Color);
        const auto strokes = [&] {
            const QImage image = Rendered(control);
            return StrokeWidth(image, InDevicePixels(text.area, image.devicePixelRatio()), colour);
        };
        const double boldStrokes = strokes();
        control.SetFont(regular);
        const double regularStrokes = strokes();
        control.SetFont(bold);
        out << "bold " << control.Form()->ClassName() << '.' << control.Name() << ' ' << boldStrokes
            << ' ' << regularStrokes << '\n';
    }
    out << "gaps";
    for (const int gap : GlyphGaps(Rendered(*Form2->RUrllabel1))) {
        out << ' ' << gap;
    }
    out << '\n';
    return out ? 0 : 1;
}

struct Weights {
    double bold = 0;
    double regular = 0;
};

struct Measures {
    std::map<std::string, Ink> captions;
    std::map<std::string, Weights> boldTexts;
    std::vector<int> linkGaps;
};

// Runs this program at the scale and reads what it measured.
Measures RenderedAt(const std::string& scale) {
    std::string scratch = testing::TempDir() + "paliwex-scaled-XXXXXX";
    char* path = scratch.data();
    const int fd = mkstemp(path);
    if (fd < 0) {
        ADD_FAILURE() << "no scratch file";
        return {};
    }
    close(fd);
    const pid_t child = fork();
    if (child == 0) {
        setenv("QT_SCALE_FACTOR", scale.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv(kOutputVariable, path, 1);
#ifdef PALIWEX_EMULATOR
        // Cross-built: this program runs under the emulator, which names it
        // as /proc/self/exe's target.
        char self[4096] = {};
        if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0)
            _exit(127);
        char emulator[] = PALIWEX_EMULATOR;
        char* const arguments[] = {emulator, self, nullptr};
        execv(emulator, arguments);
#else
        char self[] = "/proc/self/exe";
        char* const arguments[] = {self, nullptr};
        execv(self, arguments);
#endif
        _exit(127);
    }
    // A run that hangs is ended rather than left behind, after minutes: an
    // emulated or starved run takes many times as long as a quick one.
    int status = 0;
    for (int waited = 0; waitpid(child, &status, WNOHANG) == 0; ++waited) {
        if (waited == 2400) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            break;
        }
        usleep(100'000);
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the run at " << scale;
    Measures measures;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind;
        std::string name;
        fields >> kind;
        if (kind == "caption") {
            Ink ink;
            fields >> name >> ink.height >> ink.clipped;
            measures.captions[name] = ink;
        } else if (kind == "bold") {
            Weights weights;
            fields >> name >> weights.bold >> weights.regular;
            measures.boldTexts[name] = weights;
        } else if (kind == "gaps") {
            for (int gap = 0; fields >> gap;) {
                measures.linkGaps.push_back(gap);
            }
        }
    }
    std::remove(path);
    return measures;
}

class ScaledRendering : public testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const char* scale : {"1", "1.25", "1.5", "2"}) {
            rendered_[scale] = RenderedAt(scale);
        }
    }
    static inline std::map<std::string, Measures> rendered_;
};

TEST_F(ScaledRendering, EveryCaptionsInkGrowsWithTheScale) {
    const auto& base = rendered_["1"].captions;
    ASSERT_GE(base.size(), 20U) << "the captions of both windows were measured";
    for (const auto& [name, ink] : base) {
        ASSERT_GT(ink.height, 0) << name << " shows no ink at 100 %";
        int previous = ink.height;
        for (const char* scale : {"1.25", "1.5", "2"}) {
            const auto& scaled = rendered_[scale].captions;
            ASSERT_TRUE(scaled.contains(name)) << name << " at " << scale;
            EXPECT_GT(scaled.at(name).height, previous) << name << " at " << scale;
            previous = scaled.at(name).height;
        }
        EXPECT_GE(rendered_["2"].captions.at(name).height, 1.7 * ink.height) << name;
    }
}

TEST_F(ScaledRendering, NoCaptionIsClippedByItsControlAtAnyScale) {
    for (const auto& [scale, measures] : rendered_) {
        ASSERT_FALSE(measures.captions.empty()) << scale;
        for (const auto& [name, ink] : measures.captions) {
            EXPECT_FALSE(ink.clipped) << name << " at " << scale;
        }
    }
}

// Bold is drawn bold at every scale: its strokes clearly wider than the same
// text's in the regular face. A face whose bold is bold in its bitmap
// strikes alone drew it no heavier than its regular face where scaled.
TEST_F(ScaledRendering, BoldTextsHaveWiderStrokesThanTheRegularFaceAtEveryScale) {
    for (const auto& [scale, measures] : rendered_) {
        ASSERT_EQ(measures.boldTexts.size(), 5U) << scale;
        for (const auto& [name, weights] : measures.boldTexts) {
            EXPECT_GT(weights.regular, 0) << name << " at " << scale << ": its text was drawn";
            EXPECT_GE(weights.bold, 1.25 * weights.regular)
                << name << " at " << scale << ": strokes " << weights.bold
                << " device pixels wide in bold, " << weights.regular << " in the regular face";
        }
    }
}

// Where scaled, the link's glyphs stand evenly apart: no blank between two of
// them wider than a pixel of the design. Thin glyphs at a bold face's widths
// stood up to three pixels of the design apart ("h t t p : / /").
TEST_F(ScaledRendering, TheLinksGlyphsStandEvenlyApartWhereScaled) {
    for (const char* scale : {"1.25", "1.5", "2"}) {
        const std::vector<int>& gaps = rendered_[scale].linkGaps;
        const int designPixel = static_cast<int>(std::ceil(std::stod(scale)));
        std::ostringstream shown;
        for (const int gap : gaps) {
            shown << ' ' << gap;
        }
        EXPECT_LE(gaps.empty() ? 0 : *std::max_element(gaps.begin(), gaps.end()), designPixel)
            << "at " << scale << ", the blanks between the glyphs:" << shown.str();
    }
}

} // namespace

int main(int argc, char** argv) {
    if (const char* output = std::getenv(kOutputVariable)) {
        return RenderAndMeasure(argc, argv, output);
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
