// A real yal process on a pseudo terminal of 80 × 25, as tmux gives a pane: from its
// start until the status line of its first frame has reached the terminal. Beside it, in
// the same run, the same for /bin/true printing that line, which is what starting any
// process and showing one line costs on this machine.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/testing/program_run.hpp"
#include "platform/testing/terminal_run.hpp"

namespace {

using yal::testing::TerminalCall;

// The last word of the status line, the bottom line of the first frame: the frame's last
// cells follow it in the same write.
constexpr std::string_view kStatusLineEnd = "Men\xC3\xBC";

void TimeToShown(benchmark::State& state, const TerminalCall& call) {
    for (auto _ : state) {
        auto shown = yal::testing::TimeUntilShown(call);
        if (!shown) {
            state.SkipWithError("the first frame did not arrive");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(*shown).count());
    }
}

void BM_RealYalToFirstFrame(benchmark::State& state) {
    yal::testing::TemporaryDirectory home;
    TerminalCall call;
    call.program.program = "yal";
    call.program.directory = home.path();
    call.program.environment = {{"YAL_HOME", home.path().string()}, {"TERM", "tmux-256color"}};
    call.awaited = kStatusLineEnd;
    TimeToShown(state, call);
}

void BM_ProcessPrintingTheLine(benchmark::State& state) {
    TerminalCall call;
    call.program.program = "/usr/bin/printf";
    call.program.arguments = {std::string(kStatusLineEnd)};
    call.awaited = kStatusLineEnd;
    TimeToShown(state, call);
}

BENCHMARK(BM_RealYalToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_ProcessPrintingTheLine)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace

BENCHMARK_MAIN();
