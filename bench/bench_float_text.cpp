// TextToFloat against strtod and std::from_chars, FloatToText against
// snprintf("%.15g") and std::to_chars, on the same inputs in the same run;
// on x86-64 also against the x87 implementation the run time had. After the
// runs, a summary gives each conversion's time as a ratio of its baselines'
// (below 1 is faster). Targets: TextToFloat / strtod <= 1 on the typical
// inputs, FloatToText / snprintf <= 0.5. On a busy machine run
//   build/bench/bench_float_text --benchmark_repetitions=5
// and the summary uses the medians.

#include "RatioReporter.h"

#include "rtl/FloatText.h"

#ifdef PALIWEX_X87_REFERENCE
#include "X87FloatText.h"
#endif

#include <benchmark/benchmark.h>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// One number spelled two ways. TextToFloat reads `text` with ',' as the separator, while strtod
// and from_chars read `cText` with '.'. All the parsers get the same value, and the shared label
// lets PrintRatios pair the rows.
struct TextInput {
    std::string label;
    std::string text;  // with "," as the separator
    std::string cText; // the same with "."
};

// The last three texts carry more digits than a double holds, 18 digits in the integer or the
// fraction, and the last adds an exponent.
const std::vector<TextInput> kTexts = {
    {"50", "50", "50"},
    {"12,5", "12,5", "12.5"},
    {"0,0303030303030303", "0,0303030303030303", "0.0303030303030303"},
    {"18 digits", "123456789012345678", "123456789012345678"},
    {"18 digits, fraction", "0,123456789012345678", "0.123456789012345678"},
    {"1,5E-7", "1,5E-7", "1.5E-7"},
};

struct ValueInput {
    std::string label;
    double value;
};

// 1/33 and 1/7 need all 15 printed digits. DBL_MAX has the largest exponent, and the subnormal
// lies below the smallest normal double.
const std::vector<ValueInput> kValues = {
    {"0,1", 0.1},
    {"12,5", 12.5},
    {"1/33", 1.0 / 33},
    {"1/7", 1.0 / 7},
    {"1234567890123456", 1234567890123456.0},
    {"DBL_MAX", 1.7976931348623157e308},
    {"subnormal", 9.9999999999994754e-312},
};

void TextToFloatRun(benchmark::State& state, const TextInput& input) {
    for (auto _ : state)
        benchmark::DoNotOptimize(rtl::TextToFloat(input.text, ','));
}

#ifdef PALIWEX_X87_REFERENCE
void X87TextToFloatRun(benchmark::State& state, const TextInput& input) {
    for (auto _ : state)
        benchmark::DoNotOptimize(x87reference::TextToFloat(input.text, ','));
}

void X87FloatToTextRun(benchmark::State& state, const ValueInput& input) {
    for (auto _ : state)
        benchmark::DoNotOptimize(x87reference::FloatToText(input.value, ','));
}
#endif

void StrtodRun(benchmark::State& state, const TextInput& input) {
    for (auto _ : state)
        benchmark::DoNotOptimize(std::strtod(input.cText.c_str(), nullptr));
}

// The range is worked out once, before the loop, so that only the parse is timed.
void FromCharsRun(benchmark::State& state, const TextInput& input) {
    const char* first = input.cText.data();
    const char* last = first + input.cText.size();
    for (auto _ : state) {
        double value;
        std::from_chars(first, last, value);
        benchmark::DoNotOptimize(value);
    }
}

void FloatToTextRun(benchmark::State& state, const ValueInput& input) {
    for (auto _ : state)
        benchmark::DoNotOptimize(rtl::FloatToText(input.value, ','));
}

// 32 bytes hold every "%.15g" text of these values; DBL_MAX gives "1.79769313486232e+308", 21
// characters.
void SnprintfRun(benchmark::State& state, const ValueInput& input) {
    char buffer[32];
    for (auto _ : state) {
        std::snprintf(buffer, sizeof buffer, "%.15g", input.value);
        benchmark::DoNotOptimize(buffer);
    }
}

void ToCharsRun(benchmark::State& state, const ValueInput& input) {
    char buffer[32];
    for (auto _ : state) {
        // General format with precision 15 writes the same digits as "%.15g", so this row measures
        // the same output as snprintf's.
        std::to_chars(buffer, buffer + sizeof buffer, input.value, std::chars_format::general, 15);
        benchmark::DoNotOptimize(buffer);
    }
}

// Each benchmark is named "<name>/<label>", the name PrintRatios builds to look its time up.
template <typename Input, typename Run>
void Register(const char* name, const std::vector<Input>& inputs, Run run) {
    for (const auto& input : inputs)
        benchmark::RegisterBenchmark((std::string(name) + "/" + input.label).c_str(), run, input)
            ->Unit(benchmark::kNanosecond);
}

} // namespace

int main(int argc, char** argv) {
    Register("TextToFloat", kTexts, TextToFloatRun);
    Register("strtod", kTexts, StrtodRun);
    Register("from_chars", kTexts, FromCharsRun);
    Register("FloatToText", kValues, FloatToTextRun);
    Register("snprintf", kValues, SnprintfRun);
    Register("to_chars", kValues, ToCharsRun);
#ifdef PALIWEX_X87_REFERENCE
    // The x87 rows are registered only in builds defining PALIWEX_X87_REFERENCE, and each summary
    // then gets a third baseline column.
    Register("x87 TextToFloat", kTexts, X87TextToFloatRun);
    Register("x87 FloatToText", kValues, X87FloatToTextRun);
    const std::vector<const char*> textBaselines = {"strtod", "from_chars", "x87 TextToFloat"};
    const std::vector<const char*> valueBaselines = {"snprintf", "to_chars", "x87 FloatToText"};
#else
    const std::vector<const char*> textBaselines = {"strtod", "from_chars"};
    const std::vector<const char*> valueBaselines = {"snprintf", "to_chars"};
#endif

    RatioReporter reporter;
    // An option the library does not know ends the run with status 1, before any summary is
    // printed.
    if (!RunBenchmarks(argc, argv, reporter))
        return 1;

    std::printf("\nTime as a ratio of each baseline's (below 1 is faster); "
                "targets: TextToFloat/strtod <= 1, FloatToText/snprintf <= 0.5");
    // A TextToFloat row missing from the run, for example through --benchmark_filter, is left out,
    // and a missing baseline shows "-".
    PrintRatios(reporter, "TextToFloat", textBaselines, kTexts);
    PrintRatios(reporter, "FloatToText", valueBaselines, kValues);
    return 0;
}
