#include <benchmark/benchmark.h>

#include <string>

#include "platform/terminal/headless_terminal.hpp"
#include "tui/help_file.hpp"
#include "tui/help_viewer.hpp"
#include "tui/program.hpp"

namespace {

using yal::tui::HelpFile;

const std::string kHelpFile = std::string(YAL_BIN_DIR) + "/YAL_HELP.HLP";

// The help context whose topic has the most text in the shipped help file.
std::uint16_t LargestTopic() {
    auto file = HelpFile::Open(kHelpFile);
    std::uint16_t largest = 0;
    std::size_t most = 0;
    if (!file) return largest;
    for (const auto& [context, position] : file->index()) {
        std::size_t size = 0;
        for (const auto& paragraph : file->Topic(context).paragraphs) size += paragraph.text.size();
        if (size > most) {
            most = size;
            largest = context;
        }
    }
    return largest;
}

// F1 as the workbench answers it: the help file opened and its index read, the topic loaded
// and laid out, and the help window drawn to its first frame. The input is empty, so the
// window closes right after that frame.
void BM_OpenHelpOnTheLargestTopic(benchmark::State& state) {
    std::uint16_t context = LargestTopic();
    yal::platform::HeadlessTerminal terminal;
    yal::tui::Application application(terminal);
    application.SetEndWhenInputRunsOut(true);
    application.Init();
    for (auto _ : state) {
        auto file = HelpFile::Open(kHelpFile);
        if (!file || !file->HasTopics()) {
            state.SkipWithError("the build has not made YAL_HELP.HLP");
            break;
        }
        int before = terminal.presents;
        yal::tui::ExecuteHelp(application, *file, context);
        if (terminal.presents == before) state.SkipWithError("no frame was presented");
    }
}

BENCHMARK(BM_OpenHelpOnTheLargestTopic)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
