#include <benchmark/benchmark.h>

#include "platform/terminal/headless_terminal.hpp"
#include "platform/terminal/input_event.hpp"
#include "platform/terminal/terminal_renderer.hpp"
#include "tui/demo/demo_app.hpp"

namespace {

using namespace yal;

// A busy screen: three windows and the dialog with every control.
struct BusyScreen {
    BusyScreen() {
        app.SetEndWhenInputRunsOut(true);
        for (int i = 0; i < 3; ++i) terminal.PushKey(platform::key::F(3));
        terminal.PushKey(platform::key::F(4));
        app.Run();
    }
    platform::HeadlessTerminal terminal{80, 25};
    tui::demo::DemoApp app{terminal};
};

// Drawing every view of the screen into the cells.
void BM_FullRedrawIntoCells(benchmark::State& state) {
    BusyScreen screen;
    for (auto _ : state) {
        screen.app.Invalidate();
        screen.app.Redraw();
        benchmark::DoNotOptimize(screen.terminal.picture());
    }
}
BENCHMARK(BM_FullRedrawIntoCells);

// A full redraw as the terminal gets it: every cell is new (after a clear or a resize).
void BM_FullRedrawToTerminalBytes(benchmark::State& state) {
    BusyScreen screen;
    platform::TerminalRenderer renderer;
    std::size_t bytes = 0;
    for (auto _ : state) {
        screen.app.Invalidate();
        screen.app.Redraw();
        renderer.Invalidate();
        bytes = renderer.Render(screen.terminal.picture()).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_FullRedrawToTerminalBytes);

// Redrawing an unchanged screen: the views draw, the terminal gets nothing.
void BM_UnchangedRedraw(benchmark::State& state) {
    BusyScreen screen;
    platform::TerminalRenderer renderer;
    renderer.Render(screen.terminal.picture());
    std::size_t bytes = 0;
    for (auto _ : state) {
        screen.app.Invalidate();
        screen.app.Redraw();
        bytes = renderer.Render(screen.terminal.picture()).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_UnchangedRedraw);

}  // namespace
