// How long the calculator takes for whole powers: by repeated squaring the largest
// exponent the display can hold costs no more than a small one.
#include <benchmark/benchmark.h>

#include "workbench/tools/calc_state.hpp"

namespace {

void BM_WholePower(benchmark::State& state) {
    double exponent = static_cast<double>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(yal::workbench::CalcPower(1.0000001, exponent));
}
BENCHMARK(BM_WholePower)->Arg(3)->Arg(1000)->Arg(1000000)->Arg(999999999999999);

void BM_KeySequence(benchmark::State& state) {
    for (auto _ : state) {
        yal::workbench::CalcState calculator;
        for (char key : std::string_view("1=999999999999999x")) yal::workbench::CalcKey(calculator, key);
        benchmark::DoNotOptimize(calculator.Number);
    }
}
BENCHMARK(BM_KeySequence);

}  // namespace

BENCHMARK_MAIN();
