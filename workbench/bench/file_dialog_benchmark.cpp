/*
 * Measures how long the workbench's file dialog takes from creation to first frame, on a directory
 * of 20000 made files and on /usr/bin, with ls -la on the same directory as a yardstick. Both
 * benchmarks go through OpenDialogToFirstFrame, which times each dialog itself, reports that as
 * the iteration's time and adds the ls figures as counters. The made directory lives from its
 * first use to the end of the run.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/testing/fixed_clock.hpp"
#include "platform/clock.hpp"
#include "platform/files/dos_path.hpp"
#include "platform/terminal/headless_terminal.hpp"
#include "platform/process/process.hpp"
#include "workbench/files/workbench_file_dialog.hpp"
#include "workbench/shell/yal_application.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kManyFiles = 20000;
constexpr std::uint16_t kFileManagerButtons = 0x2602;

// The directory of many files, made once for the run and removed at its end.
class ManyFilesDirectory {
public:
    ManyFilesDirectory() : path_(fs::temp_directory_path() / ("yal-file-dialog-bench-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(path_);
        for (int i = 0; i < kManyFiles; ++i) {
            std::string number = std::to_string(i);
            // Pads the number to five digits, so 42 gives DATEI00042.TXT. Six digits would make 5
            // - number.size() wrap around, so kManyFiles may be 100000 at most.
            std::ofstream(path_ / ("DATEI" + std::string(5 - number.size(), '0') + number + ".TXT")) << number;
        }
    }
    ~ManyFilesDirectory() {
        // With an error code remove_all reports a file it cannot delete instead of throwing, which
        // in a destructor would end the program.
        std::error_code error;
        fs::remove_all(path_, error);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

const fs::path& ManyFiles() {
    // Made on the first call and kept for later ones. The caller gets the path before its timed
    // loop, so making the files is not measured.
    static ManyFilesDirectory directory;
    return directory.path();
}

double SecondsOfLsLa(const fs::path& directory) {
    yal::platform::ChildProgram ls{"ls", {"-la", directory.string()}, "/dev/null", {}, {}};
    Clock::time_point start = Clock::now();
    (void)yal::platform::RunChild(ls);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The workbench's file dialog on a directory, from its creation to its first frame on the
// screen (the script is empty, so the dialog ends right after that frame), against
// `ls -la` of the same directory in the same iteration. "ratio" is dialog / ls -la.
void OpenDialogToFirstFrame(benchmark::State& state, const fs::path& directory) {
    yal::platform::FixedClock clock;
    yal::platform::HeadlessTerminal terminal;
    yal::workbench::YalApplication application(terminal, clock);
    application.SetEndWhenInputRunsOut(true);
    application.Init();
    std::string mask = yal::platform::DosNameOf(directory) + "\\*.*";
    double dialogSeconds = 0;
    double lsSeconds = 0;
    for (auto _ : state) {
        // If this count has not moved after the dialog ran, the measured time covers no frame and
        // the benchmark is marked as failed.
        int presentsBefore = terminal.presents;
        Clock::time_point start = Clock::now();
        auto dialog = yal::workbench::MakeWorkbenchFileDialog(application, mask, "Datei-Manager", kFileManagerButtons,
                                                               100, application.state().FileDialogEntryLimit);
        application.ExecuteDialog(*dialog);
        double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (terminal.presents == presentsBefore) state.SkipWithError("no frame was presented");
        // Only the dialog counts as the iteration's time, since ls runs after the clock has been
        // read. UseManualTime at the registration makes the benchmark use this value.
        state.SetIterationTime(seconds);
        dialogSeconds += seconds;
        lsSeconds += SecondsOfLsLa(directory);
    }
    state.counters["ls_la_ms"] = benchmark::Counter(lsSeconds * 1000 / static_cast<double>(state.iterations()));
    // Taken from the totals of all iterations: 2 s of dialogs against 0.5 s of ls give 4. A total
    // of zero for ls gives 0 instead of a division by zero.
    state.counters["ratio"] = benchmark::Counter(lsSeconds > 0 ? dialogSeconds / lsSeconds : 0);
}

void BM_FileDialogOnManyFiles(benchmark::State& state) { OpenDialogToFirstFrame(state, ManyFiles()); }
void BM_FileDialogOnUsrBin(benchmark::State& state) { OpenDialogToFirstFrame(state, "/usr/bin"); }

BENCHMARK(BM_FileDialogOnManyFiles)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FileDialogOnUsrBin)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
