// Both windows rendered on screens scaled by 100, 125, 150 and 200 %: each
// caption's ink, read off the rendered pixels, grows with the scale and
// stays clear of its control's edges. A face that Qt cannot scale (a bitmap
// face without a strike at the size asked for) draws its small glyphs wide
// apart instead, and the ink does not grow.
//
// Qt fixes the scale when it starts, so each scale is rendered by a run of
// this program of its own (QT_SCALE_FACTOR), which writes what it measured.

#include "GroupBoxTitle.h"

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
#include "vcl/qt/Widgets.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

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

// The child: renders both forms at this run's scale and writes one line per
// caption, "<form>.<control> <ink height> <clipped>": clipped when the
// control shows less of its caption's ink than the caption has, or lies
// outside its parent.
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
            const QImage image = widget->grab().toImage();
            const qreal ratio = image.devicePixelRatio();
            const QRect device(QPoint(qRound(area.left() * ratio), qRound(area.top() * ratio)),
                               QPoint(qRound((area.right() + 1) * ratio) - 1,
                                      qRound((area.bottom() + 1) * ratio) - 1));
            const QRect ink = InkBox(image, device);
            const bool wraps = dynamic_cast<vcl::TStaticText*>(control) != nullptr;
            const QRect free = FreeInkBox(
                widget->font(), QString::fromStdString(control->Caption()),
                Qt::AlignLeft | Qt::AlignTop | (wraps ? Qt::TextWordWrap : Qt::TextSingleLine),
                wraps ? control->Width() : 0, ratio);
            // A pixel less at most: the two drawings may round a position apart.
            const bool clipped = ink.width() < free.width() - 1 || ink.height() < free.height() - 1;
            const bool outside =
                !QRect(QPoint(0, 0), widget->parentWidget()->size()).contains(widget->geometry());
            out << form->ClassName() << '.' << control->Name() << ' ' << ink.height() << ' '
                << (clipped || outside) << '\n';
        }
    }
    return out ? 0 : 1;
}

using Measures = std::map<std::string, Ink>;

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
    // A run that hangs is ended rather than left behind.
    int status = 0;
    for (int waited = 0; waitpid(child, &status, WNOHANG) == 0; ++waited) {
        if (waited == 600) {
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
        std::string name;
        Ink ink;
        fields >> name >> ink.height >> ink.clipped;
        measures[name] = ink;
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
    const Measures& base = rendered_["1"];
    ASSERT_GE(base.size(), 20U) << "the captions of both windows were measured";
    for (const auto& [name, ink] : base) {
        ASSERT_GT(ink.height, 0) << name << " shows no ink at 100 %";
        int previous = ink.height;
        for (const char* scale : {"1.25", "1.5", "2"}) {
            const Measures& scaled = rendered_[scale];
            ASSERT_TRUE(scaled.contains(name)) << name << " at " << scale;
            EXPECT_GT(scaled.at(name).height, previous) << name << " at " << scale;
            previous = scaled.at(name).height;
        }
        EXPECT_GE(rendered_["2"].at(name).height, 1.7 * ink.height) << name;
    }
}

TEST_F(ScaledRendering, NoCaptionIsClippedByItsControlAtAnyScale) {
    for (const auto& [scale, measures] : rendered_) {
        ASSERT_FALSE(measures.empty()) << scale;
        for (const auto& [name, ink] : measures) {
            EXPECT_FALSE(ink.clipped) << name << " at " << scale;
        }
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
