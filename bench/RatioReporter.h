#pragma once

// The benchmarks' summary: each measured time as a ratio of its baselines'
// in the same run.

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

// Keeps each benchmark's time per iteration, for the summary: the median
// when run with --benchmark_repetitions, else the one run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians_[name] = run.GetAdjustedRealTime();
            else if (run.run_type == Run::RT_Iteration)
                nanoseconds_[name] = run.GetAdjustedRealTime();
        }
    }

    double Time(const std::string& name) const {
        if (const auto median = medians_.find(name); median != medians_.end())
            return median->second;
        const auto found = nanoseconds_.find(name);
        return found == nanoseconds_.end() ? 0 : found->second;
    }

private:
    std::map<std::string, double> medians_;
    std::map<std::string, double> nanoseconds_;
};

// Runs the registered benchmarks with the command line's options into
// `reporter`; false when an option is not the library's.
inline bool RunBenchmarks(int& argc, char** argv, RatioReporter& reporter) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return false;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return true;
}

// One line per input: the measured time and its ratio to each baseline's.
// Input has a `label`; benchmarks are named "<name>/<label>".
template <typename Input>
void PrintRatios(const RatioReporter& times, const char* measured,
                 const std::vector<const char*>& baselines, const std::vector<Input>& inputs) {
    std::printf("\n%-22s %12s", measured, "ns");
    for (const char* baseline : baselines)
        std::printf("  %16s", baseline);
    std::printf("\n");
    for (const auto& input : inputs) {
        const double ours = times.Time(std::string(measured) + "/" + input.label);
        if (ours == 0)
            continue; // filtered out
        std::printf("%-22s %12.1f", input.label.c_str(), ours);
        for (const char* baseline : baselines) {
            const double theirs = times.Time(std::string(baseline) + "/" + input.label);
            if (theirs == 0)
                std::printf("  %16s", "-");
            else
                std::printf("  %15.2fx", ours / theirs);
        }
        std::printf("\n");
    }
}
