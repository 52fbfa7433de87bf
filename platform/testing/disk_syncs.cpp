/*
 * Runs the program under strace and reads back the trace file, one entry per line that strace
 * wrote. The program's own output stays apart from the trace, because strace writes to a file in a
 * temporary directory.
 */
#include "platform/testing/disk_syncs.hpp"

#include <cstdlib>
#include <sstream>

namespace yal::testing {
namespace {

constexpr const char* kSyncCalls = "trace=fsync,fdatasync,sync_file_range,syncfs,sync";

bool StraceWorks() {
    // An installed strace may still be forbidden to trace, as in some containers, so a trial run
    // decides; its answer is kept for the whole process.
    static const bool works = ToolAvailable("strace") && RunShell("strace -qq -e trace=none true 2>/dev/null") == 0;
    return works;
}

}  // namespace

std::optional<std::vector<std::string>> DiskSyncsOf(const ProgramCall& call, ProgramOutcome& outcome) {
    if (!StraceWorks()) return std::nullopt;
    TemporaryDirectory traceDirectory;
    const std::string trace = (traceDirectory / "syncs").string();
    ProgramCall traced = call;
    traced.program = "/usr/bin/env";
    // -f follows child processes and threads too, and -y adds the path to each file descriptor.
    traced.arguments = {"strace", "-f", "-qq", "-y", "-e", kSyncCalls, "-o", trace, BuiltProgram(call.program)};
    traced.arguments.insert(traced.arguments.end(), call.arguments.begin(), call.arguments.end());
    // The leak check of a sanitizer build cannot run under ptrace and would end the program.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    // Later options win: "a=1" becomes "a=1:detect_leaks=0".
    traced.environment["ASAN_OPTIONS"] =
        (sanitizer && *sanitizer ? std::string(sanitizer) + ":" : std::string()) + "detect_leaks=0";
    outcome = RunProgram(traced);
    std::vector<std::string> syncs;
    std::istringstream lines(ReadHostFile(trace));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) syncs.push_back(line);
    // An empty list means that the run made no such call, unlike nullopt.
    return syncs;
}

}  // namespace yal::testing
