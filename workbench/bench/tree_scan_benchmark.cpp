#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "platform/process/process.hpp"
#include "platform/testing/program_run.hpp"
#include "workbench/tree/tree_scan.hpp"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsOfFind(const std::string& root) {
    yal::platform::ChildProgram find{"find", {root, "-xdev", "-type", "d"}, "/dev/null", {}, {}};
    Clock::time_point start = Clock::now();
    (void)yal::platform::RunChild(find);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The file manager's scan of /usr as drive U:, against `find /usr -xdev -type d` in the
// same iteration, after one unmeasured run of each. "ratio" is scan / find.
void BM_ScanUsr(benchmark::State& state) {
    yal::testing::EnvironmentVariable drive("YAL_DRIVE_U", "/usr");
    double scanSeconds = 0;
    double findSeconds = 0;
    std::size_t directories = 0;
    // Both read the directories from the cache of the kernel, not one from the disk.
    (void)yal::workbench::ScanDrive('U');
    (void)SecondsOfFind("/usr");
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        yal::workbench::DirectoryTree tree = yal::workbench::ScanDrive('U');
        double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        directories = tree.items.size();
        state.SetIterationTime(seconds);
        scanSeconds += seconds;
        findSeconds += SecondsOfFind("/usr");
    }
    state.counters["directories"] = benchmark::Counter(static_cast<double>(directories));
    state.counters["find_ms"] = benchmark::Counter(findSeconds * 1000 / static_cast<double>(state.iterations()));
    state.counters["ratio"] = benchmark::Counter(findSeconds > 0 ? scanSeconds / findSeconds : 0);
}

BENCHMARK(BM_ScanUsr)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
