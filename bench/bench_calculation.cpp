// The mixture calculation (two texts read, a division or a multiplication, a
// unit step, the result written) against the same calculation on the x87
// implementation the run time had, in the same run. The summary gives the
// time as a ratio of the x87's (below 1 is faster).
//   build/bench/bench_calculation --benchmark_repetitions=5

#include "RatioReporter.h"
#include "X87Mixture.h"

#include "app/Mixture.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

struct CalculationInput {
    std::string label;
    const char* ratio;
    const char* amount;
    TMixtureChoice choice;
};

constexpr TMixtureChoice kPetrolLitres{
    .KnownIsPetrol = true, .AmountInLitres = true, .ResultInLitres = true};
constexpr TMixtureChoice kPetrolToMillilitres{
    .KnownIsPetrol = true, .AmountInLitres = true, .ResultInMillilitres = true};
constexpr TMixtureChoice kOilToLitres{
    .KnownIsOil = true, .AmountInMillilitres = true, .ResultInLitres = true};
constexpr TMixtureChoice kPetrolMillilitresToLitres{
    .KnownIsPetrol = true, .AmountInMillilitres = true, .ResultInLitres = true};

const std::vector<CalculationInput> kInputs = {
    {"50 5 petrol l", "50", "5", kPetrolLitres},
    {"33 1 petrol l->ml", "33", "1", kPetrolToMillilitres},
    {"7 1 petrol l", "7", "1", kPetrolLitres},
    {"25 100 oil ml->l", "25", "100", kOilToLitres},
    {"12,5 10 petrol l", "12,5", "10", kPetrolLitres},
    {"1E308 1 petrol ml->l", "1E308", "1", kPetrolMillilitresToLitres},
};

void CalculationRun(benchmark::State& state, const CalculationInput& input) {
    for (auto _ : state)
        benchmark::DoNotOptimize(CalculateMixture(input.ratio, input.amount, input.choice, ','));
}

void X87CalculationRun(benchmark::State& state, const CalculationInput& input) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            x87reference::CalculateMixture(input.ratio, input.amount, input.choice, ','));
}

} // namespace

int main(int argc, char** argv) {
    for (const auto& input : kInputs) {
        benchmark::RegisterBenchmark(("CalculateMixture/" + input.label).c_str(), CalculationRun,
                                     input)
            ->Unit(benchmark::kNanosecond);
        benchmark::RegisterBenchmark(("x87/" + input.label).c_str(), X87CalculationRun, input)
            ->Unit(benchmark::kNanosecond);
    }
    RatioReporter reporter;
    if (!RunBenchmarks(argc, argv, reporter))
        return 1;

    std::printf("\nTime as a ratio of the x87 implementation's (below 1 is faster)");
    PrintRatios(reporter, "CalculateMixture", {"x87"}, kInputs);
    return 0;
}
