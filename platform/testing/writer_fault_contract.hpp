#pragma once

// The contract every writer of a user's file keeps, written once. A writer is a row: what
// it finds (its set-up), the old content of what it writes, and the new content a complete
// run makes; each row meets four faults: a kill at any moment, a full disk, a read-only
// directory, and its directory moved away during the run. After each, every output holds
// its old content or the whole new one, no temporary is left, and a failure is reported,
// never taken for success. A test program includes this header in one of its files and
// instantiates WriterFaultContract with its writers.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/testing/program_run.hpp"
#include "platform/testing/writer_faults.hpp"

namespace yal::testing {

// How a run of a writer ended: a program's exit code and its text (standard output, then
// standard error), or whether work in the test reported success.
struct WriterOutcome {
    bool succeeded = false;
    int exitCode = 0;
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
    std::function<bool(const std::filesystem::path& directory)> work;
    // What a run that met a full disk or a read-only directory must have said and left.
    std::function<void(const WriterOutcome&, WriterFault)> failureReported = [](const WriterOutcome&, WriterFault) {};
    std::function<void(const std::filesystem::path& directory, WriterFault)> afterFailure =
        [](const std::filesystem::path&, WriterFault) {};
    // How a program may end when its directory was moved away (by default any way but a signal).
    std::function<void(int exitCode)> movedAwayEnded = [](int exitCode) {
        EXPECT_LT(exitCode, 128) << "the writer was ended by a signal";
    };
    // Checks of the new content of each output, from a complete run.
    std::function<void(const std::vector<std::string>& fresh)> freshChecked = [](const std::vector<std::string>&) {};
    // Kills spread over one run, and how many of them at least must land inside a run.
    int kills = 200;
    int leastKilled = 0;
    std::size_t diskBytes = 64 * 1024;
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
    const WriterCase& Writer() const { return GetParam(); }

    WriterOutcome RunOnce(const std::filesystem::path& directory, WriterFault fault) const {
        if (Writer().work) return {Writer().work(directory), 0, {}};
        ProgramOutcome outcome = RunProgram(Writer().program(directory, fault));
        return {outcome.exitCode == 0, outcome.exitCode, outcome.output + outcome.errors};
    }
    RunEnd RunKilledAfterDelay(const std::filesystem::path& directory, std::chrono::microseconds delay) const {
        if (Writer().work) return RunKilledAfter([&] { Writer().work(directory); }, delay);
        return RunProgramKilledAfter(Writer().program(directory, WriterFault::Kill), delay);
    }
    int RunDisturbed(const std::filesystem::path& directory, std::chrono::microseconds delay,
                     const std::function<void()>& disturb) const {
        if (Writer().work) return RunDisturbedAfter([&] { Writer().work(directory); }, delay, disturb);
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
            fresh_.push_back(ReadHostFile(directory / name));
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
            EXPECT_TRUE(HoldsOneOf(directory / name, old, fresh_[i])) << name;
        }
        EXPECT_EQ(RemoveLeftovers(directory, Kept()), std::vector<std::string>{});
        Writer().setUp(directory);
    }
    void ExpectOldKept(const std::filesystem::path& directory) {
        for (const auto& [name, old] : Writer().outputs) EXPECT_EQ(ReadHostFile(directory / name), old) << name;
    }

    std::vector<std::string> fresh_;
    TemporaryDirectory directory_;
};

TEST_P(WriterFaultContract, AKilledRunLeavesEachOutputOldOrWholeNew) {
    std::filesystem::path work = directory_ / "work";
    std::filesystem::create_directory(work);
    auto span = RunToTheEnd(work);
    int killed = KillLoop(
        Writer().kills, span, [&](auto delay) { return RunKilledAfterDelay(work, delay); },
        [&] { ExpectOldOrNewAndSetUpAgain(work); });
    EXPECT_GE(killed, Writer().leastKilled) << "the kills came too late to test anything";
}

TEST_P(WriterFaultContract, AFullDiskKeepsTheOldOutputsAndIsReported) {
    ScratchDisk disk(Writer().diskBytes);
    Writer().setUp(disk.path());
    disk.Fill();
    WriterOutcome outcome = disk.Writing([&] { return RunOnce(disk.path(), WriterFault::FullDisk); });
    EXPECT_FALSE(outcome.succeeded) << outcome.text;
    Writer().failureReported(outcome, WriterFault::FullDisk);
    ExpectOldKept(disk.path());
    std::vector<std::string> kept = Kept();
    kept.push_back("FILLER");
    EXPECT_EQ(LeftoverNames(disk.path(), kept), std::vector<std::string>{});
    Writer().afterFailure(disk.path(), WriterFault::FullDisk);
}

TEST_P(WriterFaultContract, AReadOnlyDirectoryKeepsTheOldOutputsAndIsReported) {
    ScratchDisk disk(Writer().diskBytes);
    Writer().setUp(disk.path());
    if (!disk.MakeReadOnly()) GTEST_SKIP() << "no right to make a directory read-only";
    WriterOutcome outcome = disk.Writing([&] { return RunOnce(disk.path(), WriterFault::ReadOnly); });
    EXPECT_FALSE(outcome.succeeded) << outcome.text;
    Writer().failureReported(outcome, WriterFault::ReadOnly);
    ExpectOldKept(disk.path());
    Writer().afterFailure(disk.path(), WriterFault::ReadOnly);
}

TEST_P(WriterFaultContract, ADirectoryMovedAwayDuringTheRunLeavesEachOutputWhole) {
    std::filesystem::path work = directory_ / "work";
    std::filesystem::path away = directory_ / "work.away";
    std::filesystem::create_directory(work);
    auto span = RunToTheEnd(work);
    DisturbLoop(
        60, span,
        [&](auto delay) {
            int exitCode = RunDisturbed(work, delay, [&] { std::filesystem::rename(work, away); });
            if (Writer().work) {
                EXPECT_EQ(exitCode, 0) << "the writer crashed";
            } else {
                Writer().movedAwayEnded(exitCode);
            }
            // A run whose directory moved between its steps finishes or cleans up in it.
            EXPECT_EQ(TemporaryNames(away), std::vector<std::string>{}) << "a temporary left";
            EXPECT_FALSE(std::filesystem::exists(work)) << "something made under the old name";
            std::filesystem::remove_all(work);
            std::filesystem::rename(away, work);
            if (Writer().program && exitCode == 0) {
                for (std::size_t i = 0; i < Writer().outputs.size(); ++i)
                    EXPECT_EQ(ReadHostFile(work / Writer().outputs[i].first), fresh_[i]) << "a success without the new output";
            }
        },
        [&] {
            ExpectOldOrNewAndSetUpAgain(work);
            EXPECT_EQ(LeftoverNames(directory_.path(), {"work"}), std::vector<std::string>{});
        });
}

}  // namespace yal::testing
