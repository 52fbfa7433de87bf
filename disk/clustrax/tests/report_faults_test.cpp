// The report files of a run take the place of an earlier run's: a kill, a full disk, a
// write-protected directory or one that vanishes must leave each of them as it was or
// complete, never half, and a report that cannot be written must be said.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "platform/testing/writer_faults.hpp"

namespace yal::clustrax {
namespace {

namespace fs = std::filesystem;
using yal::testing::LeftoverNames;
using yal::testing::ProgramCall;
using yal::testing::ReadHostFile;
using yal::testing::RunShell;
using yal::testing::ScratchDisk;
using yal::testing::WriteHostFile;

// Short texts unlike anything a complete search writes, so a comparison tells an earlier report
// from a new one.
constexpr const char* kOldList = "CLUSTRAX - Clusterliste\r\nan earlier run\r\n";
constexpr const char* kOldResult = "CLUSTRAX - Suchergebnis\r\nan earlier run\r\n";

// The timing line differs from run to run; everything else of a complete report is fixed.
std::string WithoutTiming(const std::string& report) {
    // The match ends before the carriage return, so the line end stays and still takes part in the
    // comparison.
    return std::regex_replace(report, std::regex("durchsucht in [^\r]*"), "durchsucht in …");
}

// Runs the program on a disk image while its report directory is disturbed. A test that allows new
// reports first makes one undisturbed run and keeps what it wrote in newList_ and newResult_;
// until then only the old texts would pass ExpectOldOrNewAndReset.
class ReportFaults : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"mkfs.fat", "mcopy"})
            if (!yal::testing::ToolAvailable(tool)) GTEST_SKIP() << tool << " is not installed";
        // Many small files: a long cluster list, and a hit in each file.
        std::string image = (directory_ / "c.img").string();
        ASSERT_EQ(RunShell("mkfs.fat -C -F 16 " + image + " 16384 >/dev/null"), 0);
        // The files are made on the host, copied into the image and deleted again. Nothing but
        // c.img may remain, because later checks treat any other name in this directory as a
        // leftover.
        for (int n = 0; n < 200; ++n) WriteHostFile(directory_ / ("F" + std::to_string(n) + ".TXT"), "KLAUSMARKE " + std::to_string(n));
        ASSERT_EQ(RunShell("cd " + directory_.path().string() + " && mcopy -i c.img F*.TXT ::/ && rm F*.TXT"), 0);
        environment_["YAL_DISK_C"] = image;
    }
    // The options save the reports and keep the run free of questions and waits, so the one line
    // of input, the report directory, is enough. The working directory is a different one, which
    // makes a report written to the wrong place show up there.
    ProgramCall Search(const fs::path& reportDirectory) const {
        return {"clustrax", {"/s", "/n", "/z", "/a", "c", "KLAUSMARKE"}, environment_, reportDirectory.string() + "/\n",
                directory_.path()};
    }
    void PutOldReports(const fs::path& directory) {
        WriteHostFile(directory / "CLUSTRAX.cls", kOldList);
        WriteHostFile(directory / "CLUSTRAX.fnd", kOldResult);
    }
    // The two reports are judged separately, because a run may be cut off after replacing one and
    // before replacing the other. At the end both are set back to the old texts, so the next round
    // cannot pass on the results of this one.
    void ExpectOldOrNewAndReset(const fs::path& directory) {
        std::string list = ReadHostFile(directory / "CLUSTRAX.cls");
        EXPECT_TRUE(list == kOldList || list == newList_) << list.size();
        std::string result = WithoutTiming(ReadHostFile(directory / "CLUSTRAX.fnd"));
        EXPECT_TRUE(result == kOldResult || result == newResult_) << result.size();
        EXPECT_EQ(yal::testing::RemoveLeftovers(directory, {"CLUSTRAX.cls", "CLUSTRAX.fnd"}), std::vector<std::string>{});
        PutOldReports(directory);
    }

    std::map<std::string, std::string> environment_;
    std::string newList_;
    std::string newResult_;
    yal::testing::TemporaryDirectory directory_;
};

TEST_F(ReportFaults, AKilledSearchLeavesEachReportOldOrWhole) {
    fs::path out = directory_ / "out";
    fs::create_directory(out);
    PutOldReports(out);
    // The undisturbed run gives the duration over which the kills are spread, as well as the new
    // reports to compare with.
    auto span = yal::testing::TimeOf([&] { EXPECT_EQ(yal::testing::RunProgram(Search(out)).exitCode, 0); });
    newList_ = ReadHostFile(out / "CLUSTRAX.cls");
    newResult_ = WithoutTiming(ReadHostFile(out / "CLUSTRAX.fnd"));
    // Makes sure that the result taken as the model is a real one with its closing lines, since
    // every later comparison relies on it.
    ASSERT_NE(newResult_.find("Gesucht wurde : KLAUSMARKE"), std::string::npos);
    // Called here mainly to put the old reports back before the first kill.
    ExpectOldOrNewAndReset(out);
    int killed = yal::testing::KillLoop(
        250, span, [&](auto delay) { return yal::testing::RunProgramKilledAfter(Search(out), delay); },
        [&] { ExpectOldOrNewAndReset(out); });
    // Runs that finished before their kill prove nothing, so more than 25 of the 250 must really
    // have been cut off.
    EXPECT_GT(killed, 25) << "the kills came too late to test anything";
}

TEST_F(ReportFaults, AReportDirectoryMovedAwayDuringTheSearchLeavesEachReportOldOrWhole) {
    fs::path out = directory_ / "out";
    fs::create_directory(out);
    PutOldReports(out);
    auto span = yal::testing::TimeOf([&] { EXPECT_EQ(yal::testing::RunProgram(Search(out)).exitCode, 0); });
    newList_ = ReadHostFile(out / "CLUSTRAX.cls");
    newResult_ = WithoutTiming(ReadHostFile(out / "CLUSTRAX.fnd"));
    ExpectOldOrNewAndReset(out);
    fs::path away = directory_ / "out.away";
    yal::testing::DisturbLoop(
        60, span,
        [&](auto delay) {
            // The directory is renamed while the program runs, so its path leads nowhere from then
            // on, though the files in it still exist under the other name.
            int exitCode = yal::testing::RunProgramDisturbedAfter(Search(out), delay, [&] { fs::rename(out, away); });
            EXPECT_EQ(yal::testing::TemporaryNames(away), std::vector<std::string>{}) << "a temporary left";
            // Has to come before the reports are read and before the next round, both of which use
            // the old name.
            fs::rename(away, out);
            EXPECT_TRUE(exitCode == 0 || exitCode == 1) << "clustrax crashed: " << exitCode;
            // Exit code 0 is a promise that both new reports are in place, even after the move.
            // With exit code 1 either version is accepted, which the check after the round covers.
            if (exitCode == 0) {
                EXPECT_EQ(ReadHostFile(out / "CLUSTRAX.cls"), newList_) << "a success without the new list";
                EXPECT_EQ(WithoutTiming(ReadHostFile(out / "CLUSTRAX.fnd")), newResult_) << "... without the new result";
            }
        },
        [&] {
            ExpectOldOrNewAndReset(out);
            // Also looks at the directory above, where a report or a temporary file could have
            // landed once the path was gone.
            EXPECT_EQ(LeftoverNames(directory_.path(), {"c.img", "out"}), std::vector<std::string>{});
        });
}

// The directory is not created at all. The program has to say so with exit code 1, and must
// neither create it nor fall back on the working directory.
TEST_F(ReportFaults, AReportDirectoryRemovedBeforeTheSearchIsReported) {
    fs::path out = directory_ / "out";
    auto outcome = yal::testing::RunProgram(Search(out));
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_NE(outcome.output.find("Clusterliste CLUSTRAX.CLS kann nicht angelegt werden."), std::string::npos)
        << outcome.output;
    EXPECT_FALSE(fs::exists(out));
    EXPECT_EQ(LeftoverNames(directory_.path(), {"c.img"}), std::vector<std::string>{}) << "reports written elsewhere";
}

TEST_F(ReportFaults, AFullDiskKeepsTheEarlierReportsAndSaysSo) {
    ScratchDisk disk(64 * 1024);
    // The old reports go in before the disk is filled; afterwards there would be no room for them.
    PutOldReports(disk.path());
    disk.Fill();
    auto outcome = disk.Writing([&] { return yal::testing::RunProgram(Search(disk.path())); });
    EXPECT_EQ(outcome.exitCode, 1);
    // The expected message speaks of writing, not of creating as in the tests with a missing or
    // read-only directory.
    EXPECT_NE(outcome.output.find("kann nicht geschrieben werden."), std::string::npos) << outcome.output;
    EXPECT_EQ(ReadHostFile(disk / "CLUSTRAX.cls"), kOldList);
    EXPECT_EQ(ReadHostFile(disk / "CLUSTRAX.fnd"), kOldResult);
    // FILLER is what takes up the space and is expected to be there; any other name would be a
    // remainder of the failed run.
    EXPECT_TRUE(LeftoverNames(disk.path(), {"CLUSTRAX.cls", "CLUSTRAX.fnd", "FILLER"}).empty());
}

TEST_F(ReportFaults, AReadOnlyDirectoryIsReportedBeforeTheSearch) {
    ScratchDisk disk(64 * 1024);
    PutOldReports(disk.path());
    // Without the right to do this the directory would stay writable and the search would succeed,
    // so the test is skipped.
    if (!disk.MakeReadOnly()) GTEST_SKIP() << "no right to make a directory read-only";
    auto outcome = disk.Writing([&] { return yal::testing::RunProgram(Search(disk.path())); });
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_NE(outcome.output.find("Clusterliste CLUSTRAX.CLS kann nicht angelegt werden."), std::string::npos)
        << outcome.output;
    EXPECT_EQ(ReadHostFile(disk / "CLUSTRAX.cls"), kOldList);
}

}  // namespace
}  // namespace yal::clustrax
