#pragma once

// The contract every writer of a user's file keeps, written once. A writer is a row: what
// it finds (its set-up), the old content of what it writes, and the new content a complete
// run makes; each row meets four faults: a kill at any moment, a full disk, a read-only
// directory, and its directory moved away during the run. After each, every output holds
// its old content or the whole new one, no temporary is left, and a failure is reported,
// never taken for success. A test program links yal_writer_fault_contract (the four tests)
// and instantiates WriterFaultContract with its writers.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/testing/program_run.hpp"
#include "platform/testing/writer_faults.hpp"

namespace yal::testing {

// How a run of a writer ended: a program's exit code and its text (standard output, then
// standard error), or whether work in the test reported success.
struct WriterOutcome {
    WriterOutcome() = default;
    // Work that tells only whether it succeeded.
    WriterOutcome(bool ok) : succeeded(ok) {}  // NOLINT: a plain answer stands for an outcome
    WriterOutcome(bool ok, int code, std::string said) : succeeded(ok), exitCode(code), text(std::move(said)) {}

    bool succeeded = false;
    int exitCode = 0;  // a program's exit code, or what work chooses to tell
    std::string text;
};

// The fault a run meets (None for the complete runs that give the new content).
enum class WriterFault { None, Kill, FullDisk, ReadOnly, MovedAway };

struct WriterCase {
    std::string name;
    // Puts the writer's inputs and the old content of its outputs into a directory.
    std::function<void(const std::filesystem::path& directory)> setUp;
    // The files it replaces in that directory, each with the old content setUp gives it.
    std::vector<std::pair<std::string, std::string>> outputs;
    // The other names a run leaves there (its inputs, a printer file).
    std::vector<std::string> beside;
    // One run on a directory: a built program, or work of the test's own that returns
    // whether it reported success (killed in a child process of the test).
    std::function<ProgramCall(const std::filesystem::path& directory, WriterFault fault)> program;
    std::function<WriterOutcome(const std::filesystem::path& directory)> work;
    // Whether the run takes the directory as its working directory, as writers of relative
    // names are run; a directory moved away then stays the working directory.
    bool inDirectory = false;
    // What a run that met a full disk or a read-only directory must have said and left.
    std::function<void(const WriterOutcome&, WriterFault)> failureReported = [](const WriterOutcome&, WriterFault) {};
    std::function<void(const std::filesystem::path& directory, WriterFault)> afterFailure =
        [](const std::filesystem::path&, WriterFault) {};
    // How a run may end when its directory was moved away: by default any way but a signal
    // (work ends with 0 when it said it succeeded, else 1).
    std::function<void(int exitCode)> movedAwayEnded = [](int exitCode) {
        EXPECT_LT(exitCode, 128) << "the writer was ended by a signal";
    };
    // Checks of the new content of each output, from a complete run.
    std::function<void(const std::vector<std::string>& fresh)> freshChecked = [](const std::vector<std::string>&) {};
    // Kills spread over one run, and how many of them at least must land inside a run.
    int kills = 200;
    int leastKilled = 0;
    std::size_t diskBytes = 64 * 1024;
    // What of an output's content every complete run writes alike: all of it, unless a run
    // writes something that differs by itself (the time it took), which this leaves out.
    std::function<std::string(const std::string& content)> comparable = [](const std::string& content) {
        return content;
    };
    // Tools of other makers the set-up needs; without one the tests are skipped.
    std::vector<std::string> tools;
};

inline void PrintTo(const WriterCase& writer, std::ostream* out) { *out << writer.name; }

inline std::string WriterTestName(const ::testing::TestParamInfo<WriterCase>& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (c == ' ' || c == '-') c = '_';
    return name;
}

class WriterFaultContract : public ::testing::TestWithParam<WriterCase> {
protected:
    void SetUp() override {
        for (const std::string& tool : Writer().tools)
            if (!ToolAvailable(tool)) GTEST_SKIP() << tool << " is not installed";
    }

    const WriterCase& Writer() const { return GetParam(); }
    std::string Comparable(const std::filesystem::path& file) const { return Writer().comparable(ReadHostFile(file)); }

    std::unique_ptr<WorkingDirectory> EnterIfAsked(const std::filesystem::path& directory) const {
        return Writer().inDirectory ? std::make_unique<WorkingDirectory>(directory) : nullptr;
    }
    WriterOutcome RunOnce(const std::filesystem::path& directory, WriterFault fault) const {
        auto here = EnterIfAsked(directory);
        if (Writer().work) return Writer().work(directory);
        ProgramOutcome outcome = RunProgram(Writer().program(directory, fault));
        return {outcome.exitCode == 0, outcome.exitCode, outcome.output + outcome.errors};
    }
    RunEnd RunKilledAfterDelay(const std::filesystem::path& directory, std::chrono::microseconds delay) const {
        auto here = EnterIfAsked(directory);
        if (Writer().work) return RunKilledAfter([&] { (void)Writer().work(directory); }, delay);
        return RunProgramKilledAfter(Writer().program(directory, WriterFault::Kill), delay);
    }
    int RunDisturbed(const std::filesystem::path& directory, std::chrono::microseconds delay,
                     const std::function<void()>& disturb) const {
        auto here = EnterIfAsked(directory);
        // The child tells by its exit code whether the work said it succeeded.
        if (Writer().work) return RunDisturbedAfter([&] { std::_Exit(Writer().work(directory).succeeded ? 0 : 1); }, delay, disturb);
        return RunProgramDisturbedAfter(Writer().program(directory, WriterFault::MovedAway), delay, disturb);
    }

    // One complete run on the set-up: the new content of each output, and how long it took.
    std::chrono::microseconds RunToTheEnd(const std::filesystem::path& directory) {
        Writer().setUp(directory);
        auto span = TimeOf([&] {
            WriterOutcome outcome = RunOnce(directory, WriterFault::None);
            EXPECT_TRUE(outcome.succeeded) << outcome.text;
        });
        fresh_.clear();
        for (const auto& [name, old] : Writer().outputs) {
            fresh_.push_back(Comparable(directory / name));
            EXPECT_NE(fresh_.back(), old) << name << " was not written";
        }
        Writer().freshChecked(fresh_);
        Writer().setUp(directory);
        return span;
    }
    std::vector<std::string> Kept() const {
        std::vector<std::string> names = Writer().beside;
        for (const auto& output : Writer().outputs) names.push_back(output.first);
        return names;
    }
    // Each output old or wholly new, nothing beside them but a temporary of an unfinished
    // replacement (removed); then the set-up again for the next run.
    void ExpectOldOrNewAndSetUpAgain(const std::filesystem::path& directory) {
        for (std::size_t i = 0; i < Writer().outputs.size(); ++i) {
            const auto& [name, old] = Writer().outputs[i];
            EXPECT_TRUE(HoldsOldOrNew(directory / name, old, fresh_[i])) << name;
        }
        EXPECT_EQ(RemoveLeftovers(directory, Kept()), std::vector<std::string>{});
        Writer().setUp(directory);
    }
    bool HoldsOldOrNew(const std::filesystem::path& file, const std::string& old, const std::string& fresh) const {
        if (!std::filesystem::is_regular_file(file)) return false;
        std::string now = ReadHostFile(file);
        return now == old || Writer().comparable(now) == fresh;
    }
    void ExpectOldKept(const std::filesystem::path& directory) {
        for (const auto& [name, old] : Writer().outputs) EXPECT_EQ(ReadHostFile(directory / name), old) << name;
    }

    std::vector<std::string> fresh_;
    TemporaryDirectory directory_;
};

}  // namespace yal::testing
