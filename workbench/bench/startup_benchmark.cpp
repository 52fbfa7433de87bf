#include <benchmark/benchmark.h>

#include "platform/testing/fixed_clock.hpp"
#include "platform/clock.hpp"
#include "platform/terminal/headless_terminal.hpp"
#include "workbench/shell/startup.hpp"
#include "workbench/shell/yal_application.hpp"
#include "workbench/yal/workbench_parts.hpp"

namespace {

using yal::workbench::YalApplication;

// From nothing to the first complete picture on the screen: the application object, the
// start-up steps and the first frame of the event loop. The script is empty, so the loop
// ends right after that frame.
void StartUpToFirstFrame(benchmark::State& state, const char* titleSwitch) {
    yal::platform::FixedClock clock;
    for (auto _ : state) {
        yal::platform::HeadlessTerminal terminal;
        YalApplication application(terminal, clock);
        yal::workbench::InstallWorkbenchParts(application);
        application.SetEndWhenInputRunsOut(true);
        application.startupHooks().loadConfiguration = [titleSwitch](YalApplication&) {
            return std::string(titleSwitch);
        };
        yal::workbench::StartWorkbench(application, {});
        application.Run();
        if (terminal.presents == 0) state.SkipWithError("no frame was presented");
        benchmark::DoNotOptimize(terminal.picture().at(0, 0));
    }
}

void BM_StartUpToFirstFrame(benchmark::State& state) { StartUpToFirstFrame(state, "titel aus"); }
// With the About box and the printer-type note, each shown for one frame.
void BM_StartUpWithStartupNotices(benchmark::State& state) { StartUpToFirstFrame(state, "titel"); }

BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpWithStartupNotices)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
