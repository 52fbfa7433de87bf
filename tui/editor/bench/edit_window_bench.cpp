// The edit window on the headless screen with a text of 65,000 bytes: each step includes
// drawing the screen anew.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/terminal/headless_terminal.hpp"
#include "platform/terminal/terminal_renderer.hpp"
#include "tui/desktop.hpp"
#include "tui/editor/edit_window.hpp"
#include "tui/editor/editor_commands.hpp"
#include "tui/program.hpp"

namespace {

using namespace yal::tui;

std::string SampleText() {
    std::string text;
    for (int line = 1; text.size() < 65000; ++line)
        text += "Zeile " + std::to_string(line) + ":\tSeriennummer 000123, Sachnummer 4711-0815 und Text.\r\n";
    text.resize(65000);
    return text;
}

struct Screen {
    Screen() : terminal(80, 25), app(terminal) {
        app.Init();
        window = static_cast<EditWindow*>(
            app.InsertWindow(std::make_unique<EditWindow>(app.desktop()->GetExtent(), "", 1)));
        (void)window->editor().SetText(SampleText());
        window->editorView()->Update();
        app.Redraw();
    }
    void Send(Event event) {
        window->editorView()->HandleEvent(event);
        app.Redraw();
    }
    yal::platform::HeadlessTerminal terminal;
    Application app;
    EditWindow* window;
};

void PagingThroughTheWindow(benchmark::State& state) {
    Screen screen;
    FileEditor& text = screen.window->editor();
    for (auto _ : state) {
        screen.Send(Event::Command(text.cursorPoint().line + 1 >= text.lineCount() ? cmTextStart : cmPageDown));
    }
}
BENCHMARK(PagingThroughTheWindow);

void TypingAtTheStartOfTheWindow(benchmark::State& state) {
    Screen screen;
    int typed = 0;
    for (auto _ : state) {
        screen.Send(Event::Key(0x2D78));  // x
        if (++typed == 500) {
            state.PauseTiming();
            (void)screen.window->editor().SetText(SampleText());
            typed = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(TypingAtTheStartOfTheWindow);

// What the terminal gets for one cursor move in the text: the cursor itself and the
// position indicator, as the renderer sends the changed cells (the counter "bytes", the
// largest of the moves right, left, down and up through the window).
void CursorMoveToTerminalBytes(benchmark::State& state) {
    Screen screen;
    yal::platform::TerminalRenderer renderer;
    renderer.Render(screen.terminal.picture());
    const std::uint16_t moves[] = {0x4D00, 0x4B00, 0x5000, 0x4800};  // right, left, down, up
    std::size_t largest = 0;
    int step = 0;
    for (auto _ : state) {
        std::uint16_t key = moves[(step++ / 7) % 4];
        screen.Send(Event::Key(key));
        std::size_t bytes = renderer.Render(screen.terminal.picture()).size();
        largest = std::max(largest, bytes);
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(largest);
}
BENCHMARK(CursorMoveToTerminalBytes);

}  // namespace
