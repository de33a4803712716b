// Calculation latency: from the Enter key to the result written in EWynik,
// and to the window painted, on the real mixture window, over many presses.
// The baseline, measured in the same run with the presses alternating, is the
// same key delivered to a plain Qt line edit whose returnPressed slot writes a
// fixed text into a second line edit. The run time's conversions and
// arithmetic alone are timed as well.
//
//   bench_latency [PRESSES]
//
// The platform is the caller's QT_QPA_PLATFORM, offscreen when unset.

#include "app/Main.h"
#include "rtl/DecimalSeparator.h"
#include "rtl/ExtendedMath.h"
#include "vcl/Application.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Microseconds(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

struct Figures {
    double median;
    double worst;
};

Figures Summarise(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return {samples[samples.size() / 2], samples.back()};
}

// One window to press Enter in: where the key goes, the edit the result is
// written to, and how to empty it again between presses.
struct Target {
    const char* name;
    QWidget* keyReceiver;
    QLineEdit* result;
    std::vector<double> written;
    std::vector<double> painted;
};

// Presses Enter once; records the time until the result's text is written
// and until every pending paint is done.
void Press(Target& target, bool record) {
    target.result->clear();
    QCoreApplication::processEvents();
    Clock::time_point writtenAt{};
    const auto connection = QObject::connect(target.result, &QLineEdit::textChanged,
                                             [&writtenAt] { writtenAt = Clock::now(); });
    const Clock::time_point start = Clock::now();
    QTest::keyClick(target.keyReceiver, Qt::Key_Return);
    QCoreApplication::processEvents();
    const Clock::time_point paintedAt = Clock::now();
    QObject::disconnect(connection);
    if (writtenAt == Clock::time_point{}) {
        std::fprintf(stderr, "bench_latency: %s wrote no result\n", target.name);
        std::exit(1);
    }
    if (record) {
        target.written.push_back(Microseconds(writtenAt - start));
        target.painted.push_back(Microseconds(paintedAt - start));
    }
}

// The calculation's own steps on the same inputs, without the window.
Figures TimeRunTime(int repeats) {
    std::vector<double> samples;
    const std::string ratio = "50";
    const std::string amount = "5";
    std::string result;
    for (int i = 0; i < repeats; ++i) {
        const Clock::time_point start = Clock::now();
        const double n = rtl::StrToFloat(ratio);
        const double a = rtl::StrToFloat(amount);
        result = rtl::FloatToStr(rtl::StoreDouble(rtl::Divide(a, n)));
        samples.push_back(Microseconds(Clock::now() - start));
    }
    if (result.empty()) {
        std::exit(1);
    }
    return Summarise(samples);
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const int presses = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    int qtArgc = 1;
    vcl::TApplication application(qtArgc, argv);
    vcl::Application->SetTitle("Paliwex");
    vcl::Application->CreateForm(Form1);
    Form1->Show();
    Form1->EStosunek->SetText("50");
    Form1->EKomponent->SetText("5");
    Form1->EKomponent->SetFocus();

    QWidget plain;
    QLineEdit input(QStringLiteral("5"), &plain);
    QLineEdit output(&plain);
    QVBoxLayout layout(&plain);
    layout.addWidget(&input);
    layout.addWidget(&output);
    QObject::connect(&input, &QLineEdit::returnPressed, &output,
                     [&output] { output.setText(QStringLiteral("0,1")); });
    plain.move(600, 128);
    plain.show();
    if (!QTest::qWaitForWindowExposed(&plain) || !QTest::qWaitForWindowExposed(Form1->Widget())) {
        std::fprintf(stderr, "bench_latency: the windows did not show\n");
        return 1;
    }

    std::vector<Target> targets = {
        {"plain QLineEdit and slot", &input, &output, {}, {}},
        {"Paliwex, \"50\" and \"5\"",
         Form1->EKomponent->Widget(),
         static_cast<QLineEdit*>(Form1->EWynik->Widget()),
         {},
         {}},
    };
    const int warmUp = std::min(100, presses);
    for (int i = 0; i < warmUp + presses; ++i) {
        for (Target& target : targets) {
            Press(target, i >= warmUp);
        }
    }
    if (Form1->EWynik->Text().empty()) {
        std::fprintf(stderr, "bench_latency: Paliwex wrote no result\n");
        return 1;
    }

    std::printf("Calculation latency, Enter to result, %d presses each, platform %s\n", presses,
                qPrintable(QGuiApplication::platformName()));
    std::printf("%-28s %12s %12s %12s %12s\n", "", "written med", "worst", "painted med", "worst");
    for (Target& target : targets) {
        const Figures written = Summarise(target.written);
        const Figures painted = Summarise(target.painted);
        std::printf("%-28s %9.1f us %9.1f us %9.1f us %9.1f us\n", target.name, written.median,
                    written.worst, painted.median, painted.worst);
    }
    const Figures base = Summarise(targets[0].written);
    const Figures ours = Summarise(targets[1].written);
    const Figures basePaint = Summarise(targets[0].painted);
    const Figures oursPaint = Summarise(targets[1].painted);
    std::printf("%-28s %9.2f x  %9.2f x  %9.2f x  %9.2f x\n", "ratio Paliwex / plain",
                ours.median / base.median, ours.worst / base.worst,
                oursPaint.median / basePaint.median, oursPaint.worst / basePaint.worst);
    const Figures runTime = TimeRunTime(presses);
    std::printf("%-28s %9.2f us %9.2f us   (conversions and arithmetic alone)\n", "run time",
                runTime.median, runTime.worst);
    return 0;
}
