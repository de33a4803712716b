// Calculation latency: from the Enter key to the result written in EWynik,
// and to the window painted, on the real mixture window, over many presses.
// The baseline, measured in the same run with the presses alternating, is the
// same key delivered to a plain Qt line edit whose returnPressed slot writes a
// fixed text into a second line edit (PlainBaseline). The run time's
// conversions and arithmetic alone are timed as well.
//
//   bench_latency [PRESSES]
//
// The platform is the caller's choice, the headless display when none.

#include "PlainBaseline.h"

#include "app/Main.h"
#include "app/Resources.h"
#include "rtl/DecimalSeparator.h"
#include "rtl/ExtendedMath.h"
#include "vcl/Application.h"
#include "vcl/Testing.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Microseconds(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// The worst press is mostly the scheduler's doing on a busy machine; the
// 99th percentile says more about the program.
struct Figures {
    double median;
    double percentile99;
    double worst;
};

Figures Summarise(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return {samples[samples.size() / 2], samples[samples.size() * 99 / 100], samples.back()};
}

void PrintRow(const char* name, const Figures& f, const char* unit) {
    std::printf("  %-26s %9.2f %s %9.2f %s %9.2f %s\n", name, f.median, unit, f.percentile99, unit,
                f.worst, unit);
}

// When the result was last written: each window's edit that shows it tells.
Clock::time_point writtenAt{};

void ResultWritten() {
    writtenAt = Clock::now();
}

// One window to press Enter in: how to empty its result between presses and
// how to press the key.
struct Target {
    const char* name;
    std::function<void()> clearResult;
    std::function<void()> pressEnter;
    std::vector<double> written;
    std::vector<double> painted;
};

// Presses Enter once; records the time until the result's text is written
// and until every pending paint is done.
void Press(Target& target, bool record) {
    target.clearResult();
    vcl::testing::ProcessEvents();
    writtenAt = {};
    const Clock::time_point start = Clock::now();
    target.pressEnter();
    vcl::testing::ProcessEvents();
    const Clock::time_point paintedAt = Clock::now();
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
    vcl::testing::UseHeadlessDisplay();
    const int presses = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    int appArgc = 1;
    vcl::TApplication application(appArgc, argv, ProgramResources());

    PlainBaseline plain(&ResultWritten);
    if (!plain.Show()) {
        std::fprintf(stderr, "bench_latency: the plain window did not show\n");
        return 1;
    }

    // Shown last, so that it is the active window and its keys go to the
    // focused EKomponent as the plain window's go to its line edit.
    vcl::Application->SetTitle("Paliwex");
    vcl::Application->CreateForm(Form1);
    Form1->Show();
    Form1->EStosunek->SetText("50");
    Form1->EKomponent->SetText("5");
    Form1->EKomponent->SetFocus();
    Form1->EWynik->OnChange = [](vcl::TObject*) {
        ResultWritten();
    };
    if (!vcl::testing::WaitForActive(*Form1) ||
        vcl::testing::FocusedControl() != Form1->EKomponent) {
        std::fprintf(stderr, "bench_latency: the window did not show with EKomponent focused\n");
        return 1;
    }

    std::vector<Target> targets = {
        {PlainBaseline::Name(),
         [&plain] { plain.ClearResult(); },
         [&plain] { plain.PressEnter(); },
         {},
         {}},
        {"Paliwex, \"50\" and \"5\"",
         [] { Form1->EWynik->SetText(""); },
         [] { vcl::testing::PressKey(vcl::TKey::Return); },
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

    std::printf("Calculation latency, %d presses each, platform %s\n", presses,
                PlainBaseline::PlatformName().c_str());
    std::printf("  %-26s %12s %12s %12s\n", "", "median", "99%", "worst");
    const auto table = [&](const char* title, std::vector<double> Target::*samples) {
        std::printf("Enter to the result %s\n", title);
        const Figures base = Summarise(targets[0].*samples);
        const Figures ours = Summarise(targets[1].*samples);
        PrintRow(targets[0].name, base, "us");
        PrintRow(targets[1].name, ours, "us");
        PrintRow("ratio Paliwex / plain",
                 {ours.median / base.median, ours.percentile99 / base.percentile99,
                  ours.worst / base.worst},
                 "x ");
    };
    table("written", &Target::written);
    table("painted", &Target::painted);
    std::printf("The run time's conversions and arithmetic alone\n");
    PrintRow("\"50\" and \"5\" to the result", TimeRunTime(presses), "us");
    return 0;
}
