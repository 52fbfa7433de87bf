// The label file and LABELDAT.ALT are the only record of which serial numbers are used: a
// kill, a full disk, a write-protected directory or a directory that vanishes during a
// serial print must leave each of them either as it was or as the run made it, whole.

#include <filesystem>

#include "label/tests/markolan_fixture.hpp"
#include "platform/testing/writer_faults.hpp"

namespace yal::label::testing {
namespace {

namespace fs = std::filesystem;
using yal::testing::HoldsOneOf;
using yal::testing::LeftoverNames;
using yal::testing::ProgramCall;
using yal::testing::ScratchDisk;

constexpr const char* kEarlierBackup = "LABELDAT.ALT of an earlier run\r\n";

class MarkolanFaults : public MarkolanRun {
protected:
    // A run of a few hundred labels, long enough for kills to land in every part of it.
    ProgramCall SerialPrint(const fs::path& directory) const {
        return {"markolan", {"TEST.LAB", "300"}, {{"YAL_LPT1", Printer().string()}}, "", directory};
    }
    void PrepareIn(const fs::path& directory) {
        WriteLabel({}, {"Nr ~SER_NR~"});
        old_ = LabelBytes();
        if (directory != directory_.path()) fs::copy_file(directory_ / "TEST.LAB", directory / "TEST.LAB");
        yal::testing::WriteHostFile(directory / "LABELDAT.ALT", kEarlierBackup);
    }
    // After a kill the new file may be left under its temporary name, and the journal of the
    // run that tells the next one; everything else must be whole.
    void ExpectOldOrNewAndReset(const fs::path& directory) {
        EXPECT_TRUE(HoldsOneOf(directory / "TEST.LAB", old_, new_)) << yal::testing::ReadHostFile(directory / "TEST.LAB");
        EXPECT_TRUE(HoldsOneOf(directory / "LABELDAT.ALT", kEarlierBackup, old_));
        if (fs::exists(directory / "TEST.LAB.LAUF")) {
            EXPECT_EQ(yal::testing::ReadHostFile(directory / "TEST.LAB.LAUF"), "LAUF 1 BIS 300\r\n");
        }
        EXPECT_EQ(yal::testing::RemoveLeftovers(directory, {"TEST.LAB", "LABELDAT.ALT", "lpt1.prn", "TEST.LAB.LAUF"}),
                  std::vector<std::string>{});
        fs::remove(directory / "TEST.LAB.LAUF");
        yal::testing::WriteHostFile(directory / "TEST.LAB", old_);
        yal::testing::WriteHostFile(directory / "LABELDAT.ALT", kEarlierBackup);
    }

    std::string old_;
    std::string new_;
};

TEST_F(MarkolanFaults, AKilledSerialPrintLeavesOldOrNewLabelFileAndBackup) {
    PrepareIn(directory_.path());
    auto span = yal::testing::TimeOf([&] { ASSERT_EQ(yal::testing::RunProgram(SerialPrint(directory_.path())).exitCode, 0); });
    new_ = LabelBytes();
    ASSERT_NE(new_, old_);
    ExpectOldOrNewAndReset(directory_.path());
    int killed = yal::testing::KillLoop(
        250, span, [&](auto delay) { return yal::testing::RunProgramKilledAfter(SerialPrint(directory_.path()), delay); },
        [&] { ExpectOldOrNewAndReset(directory_.path()); });
    EXPECT_GT(killed, 25) << "the kills came too late to test anything";
}

TEST_F(MarkolanFaults, ALabelFileDirectoryThatVanishesLeavesTheFileWhole) {
    PrepareIn(directory_.path());
    auto span = yal::testing::TimeOf([&] { ASSERT_EQ(yal::testing::RunProgram(SerialPrint(directory_.path())).exitCode, 0); });
    new_ = LabelBytes();
    ExpectOldOrNewAndReset(directory_.path());
    fs::path work = directory_ / "work";
    fs::create_directory(work);
    PrepareIn(work);
    // The label file is named by its full path, so that the program finds the directory
    // gone; LABELDAT.ALT goes into the working directory, which moves with it.
    ProgramCall call = SerialPrint(work);
    call.arguments[0] = (work / "TEST.LAB").string();
    EXPECT_EQ(yal::testing::MoveAwayDuringRuns(60, span, call, work, [&] { ExpectOldOrNewAndReset(work); }), 0)
        << "runs ended by a signal or left a temporary file";
}

// The run printed its labels and then ended "Laufzeitfehler 101: Datenträger voll" with the
// number unstored: the next run printed the same numbers.
TEST_F(MarkolanFaults, AFullDiskStopsTheRunBeforeAnythingIsPrinted) {
    ScratchDisk disk(64 * 1024);
    PrepareIn(disk.path());
    disk.Fill();
    // Only the label file may meet the full disk: the printer is a file beside the disk on a
    // mounted one, and no file at all where a file size limit stands in for it (it would
    // stop a printer file as well; the screen then tells that nothing was printed).
    ProgramCall call = SerialPrint(disk.path());
    call.environment["YAL_LPT1"] = disk.mounted() ? Printer().string() : "/dev/null";
    auto outcome = disk.Writing([&] { return yal::testing::RunProgram(call); });
    EXPECT_NE(outcome.output.find("Die Labeldatei kann nicht neu geschrieben werden: Datenträger voll !"),
              std::string::npos)
        << outcome.output;
    EXPECT_EQ(outcome.output.find("Block"), std::string::npos) << outcome.output;
    EXPECT_EQ(Printed(), "");
    EXPECT_EQ(yal::testing::ReadHostFile(disk / "TEST.LAB"), old_);
    EXPECT_EQ(yal::testing::ReadHostFile(disk / "LABELDAT.ALT"), kEarlierBackup);
    EXPECT_TRUE(LeftoverNames(disk.path(), {"TEST.LAB", "LABELDAT.ALT", "FILLER"}).empty());
}

TEST_F(MarkolanFaults, AReadOnlyDirectoryIsFoundBeforeAnythingIsPrinted) {
    ScratchDisk disk(64 * 1024);
    PrepareIn(disk.path());
    if (!disk.MakeReadOnly()) GTEST_SKIP() << "no right to make a directory read-only";
    auto outcome = disk.Writing([&] { return yal::testing::RunProgram(SerialPrint(disk.path())); });
    EXPECT_NE(outcome.output.find("Die Labeldatei kann nicht neu geschrieben werden"), std::string::npos) << outcome.output;
    EXPECT_EQ(Printed(), "");
    EXPECT_EQ(yal::testing::ReadHostFile(disk / "TEST.LAB"), old_);
}

}  // namespace
}  // namespace yal::label::testing
