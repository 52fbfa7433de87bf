// The work file, the drive report and the image a work file is written back into: a kill,
// a full disk, a write-protected directory or one that vanishes must leave the work file
// and the report old or new and whole; a write-back that is killed leaves every sector of
// the image either as it was or as the work file has it (sectors are written in place, as
// on a disk, so that is what a kill can leave).

#include <filesystem>

#include "disk/sektorix/tests/sektorix_run.hpp"
#include "platform/testing/writer_faults.hpp"

namespace yal::sektorix::testing {
namespace {

namespace fs = std::filesystem;
using yal::testing::HoldsOneOf;
using yal::testing::LeftoverNames;
using yal::testing::ProgramCall;
using yal::testing::ReadHostFile;
using yal::testing::ScratchDisk;
using yal::testing::WriteHostFile;

constexpr int kSectors = 400;
constexpr const char* kOldWorkFile = "sektorix,RH,02,00000001,00000001\r\n\r\nan earlier work file\r\n";

class SektorixFaults : public SektorixRun {
protected:
    void SetUp() override {
        SektorixRun::SetUp();
        if (IsSkipped()) return;
        image_ = MakeFat("c.img", 1024);
        Map("YAL_DISK_C", image_);
    }
    ProgramCall Call(std::vector<std::string> arguments, const fs::path& directory) const {
        return {"sektorix", std::move(arguments), environment_, "", directory};
    }
    void ExpectOldOrNewAndReset(const fs::path& file, const std::string& old, const std::string& replacement) {
        EXPECT_TRUE(HoldsOneOf(file, old, replacement));
        for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path()))
            if (entry.path().filename().string().find(".yal-") != std::string::npos) fs::remove(entry.path());
        WriteHostFile(file, old);
    }
    // The sectors 1..kSectors of the image, each byte changed, in a second image.
    std::string ChangedImage() {
        std::string bytes = ReadHostFile(image_);
        for (std::size_t at = 512; at < 512 * (kSectors + 1); ++at) bytes[at] = static_cast<char>(bytes[at] ^ (at % 251 + 1));
        WriteHostFile(Path("changed.img"), bytes);
        return bytes;
    }
    // A work file of the changed sectors, for a write-back into the image.
    void ReadChangedSectors() {
        Map("YAL_DISK_C", Path("changed.img"));
        ASSERT_EQ(Sektorix({"W.HEX", "/r:c,1," + std::to_string(kSectors)}).exitCode, 0);
    }
    // Every sector of the image as it was or as the work file has it; then the old image again.
    static void ExpectEverySectorOldOrNewAndReset(const fs::path& image, const std::string& old,
                                                 const std::string& changed) {
        std::string now = ReadHostFile(image);
        ASSERT_EQ(now.size(), old.size());
        for (std::size_t at = 0; at < now.size(); at += 512) {
            std::string sector = now.substr(at, 512);
            EXPECT_TRUE(sector == old.substr(at, 512) || sector == changed.substr(at, 512)) << "sector " << at / 512;
        }
        WriteHostFile(image, old);
    }

    std::string image_;
};

TEST_F(SektorixFaults, AKilledReadLeavesTheOldWorkFileOrTheWholeNewOne) {
    Write("W.HEX", kOldWorkFile);
    ProgramCall read = Call({"W.HEX", "/r:c,0," + std::to_string(kSectors)}, directory_.path());
    auto span = yal::testing::TimeOf([&] { EXPECT_EQ(yal::testing::RunProgram(read).exitCode, 0); });
    std::string fresh = Read("W.HEX");
    ASSERT_GT(fresh.size(), 512u * kSectors);
    ExpectOldOrNewAndReset(Path("W.HEX"), kOldWorkFile, fresh);
    int killed = yal::testing::KillLoop(
        250, span, [&](auto delay) { return yal::testing::RunProgramKilledAfter(read, delay); },
        [&] { ExpectOldOrNewAndReset(Path("W.HEX"), kOldWorkFile, fresh); });
    EXPECT_GT(killed, 25) << "the kills came too late to test anything";
}

TEST_F(SektorixFaults, AKilledWriteBackLeavesEverySectorOldOrNew) {
    std::string old = ReadHostFile(image_);
    std::string changed = ChangedImage();
    ReadChangedSectors();
    Map("YAL_DISK_C", image_);
    ProgramCall writeBack = Call({"W.HEX", "/w"}, directory_.path());
    auto span = yal::testing::TimeOf([&] { EXPECT_EQ(yal::testing::RunProgram(writeBack).exitCode, 0); });
    ASSERT_EQ(ReadHostFile(image_), changed);
    auto everySectorOldOrNew = [&] { ExpectEverySectorOldOrNewAndReset(image_, old, changed); };
    everySectorOldOrNew();
    int killed = yal::testing::KillLoop(
        200, span, [&](auto delay) { return yal::testing::RunProgramKilledAfter(writeBack, delay); }, everySectorOldOrNew);
    EXPECT_GT(killed, 20) << "the kills came too late to test anything";
}

TEST_F(SektorixFaults, AKilledDriveReportLeavesTheOldReportOrTheWholeNewOne) {
    const std::string oldReport = "an earlier report\r\n";
    Write("SEKTORIX.DAT", oldReport);
    ProgramCall info = Call({"/i:c"}, directory_.path());
    auto span = yal::testing::TimeOf([&] { EXPECT_EQ(yal::testing::RunProgram(info).exitCode, 0); });
    std::string fresh = Read("SEKTORIX.DAT");
    ASSERT_NE(fresh, oldReport);
    ExpectOldOrNewAndReset(Path("SEKTORIX.DAT"), oldReport, fresh);
    yal::testing::KillLoop(
        150, span, [&](auto delay) { return yal::testing::RunProgramKilledAfter(info, delay); },
        [&] { ExpectOldOrNewAndReset(Path("SEKTORIX.DAT"), oldReport, fresh); });
}

TEST_F(SektorixFaults, AWorkFileDirectoryThatVanishesLeavesTheWorkFileWhole) {
    fs::path work = directory_ / "work";
    fs::create_directory(work);
    WriteHostFile(work / "W.HEX", kOldWorkFile);
    // A "/" in the name would begin an option: the work file is named the DOS way, below
    // the working directory, in the directory that is moved away.
    ProgramCall read = Call({"work\\W.HEX", "/r:c,0," + std::to_string(kSectors)}, directory_.path());
    auto span = yal::testing::TimeOf([&] { EXPECT_EQ(yal::testing::RunProgram(read).exitCode, 0); });
    std::string fresh = ReadHostFile(work / "W.HEX");
    ExpectOldOrNewAndReset(work / "W.HEX", kOldWorkFile, fresh);
    EXPECT_EQ(yal::testing::MoveAwayDuringRuns(
                  60, span, read, work, [&] { ExpectOldOrNewAndReset(work / "W.HEX", kOldWorkFile, fresh); }),
              0)
        << "runs ended by a signal or left a temporary file";
}

TEST_F(SektorixFaults, AWriteBackIntoAnImageThatHasVanishedFailsAndMakesNoNewOne) {
    (void)ChangedImage();
    ReadChangedSectors();
    fs::path drive = directory_ / "drive";
    fs::create_directory(drive);
    Map("YAL_DISK_C", (drive / "c.img").string());
    // First the image alone is gone, then its directory too.
    for (bool directoryToo : {false, true}) {
        if (directoryToo) fs::remove(drive);
        auto writeBack = Sektorix({"W.HEX", "/w"});
        EXPECT_EQ(writeBack.exitCode, 1) << writeBack.output;
        EXPECT_NE(writeBack.output.find("Laufwerk nicht bereit"), std::string::npos) << writeBack.output;
        EXPECT_EQ(writeBack.output.find("schreibe Sektor"), std::string::npos) << writeBack.output;
        EXPECT_FALSE(fs::exists(drive / "c.img"));
    }
    EXPECT_FALSE(fs::exists(drive));
}

TEST_F(SektorixFaults, AnImageMovedAwayDuringTheWriteBackIsNeverMadeAnew) {
    std::string old = ReadHostFile(image_);
    std::string changed = ChangedImage();
    ReadChangedSectors();
    Map("YAL_DISK_C", image_);
    ProgramCall writeBack = Call({"W.HEX", "/w"}, directory_.path());
    auto span = yal::testing::TimeOf([&] { EXPECT_EQ(yal::testing::RunProgram(writeBack).exitCode, 0); });
    WriteHostFile(image_, old);
    fs::path away = image_ + ".away";
    yal::testing::DisturbLoop(
        60, span,
        [&](auto delay) {
            int exitCode = yal::testing::RunProgramDisturbedAfter(writeBack, delay, [&] { fs::rename(image_, away); });
            // Moved before it was opened, the image is missing: a failure. Once open, the
            // write-back goes on into the image wherever it now is.
            EXPECT_TRUE(exitCode == 0 || exitCode == 1) << exitCode;
            EXPECT_FALSE(fs::exists(image_)) << "a new image where the old one was";
            fs::rename(away, image_);
            if (exitCode == 0) {
                EXPECT_TRUE(ReadHostFile(image_) == changed) << "a success without every sector written";
            }
        },
        [&] { ExpectEverySectorOldOrNewAndReset(image_, old, changed); });
}

TEST_F(SektorixFaults, AFullDiskKeepsTheOldWorkFileAndReport) {
    ScratchDisk disk(256 * 1024);
    WriteHostFile(disk / "W.HEX", kOldWorkFile);
    WriteHostFile(disk / "SEKTORIX.DAT", "an earlier report\r\n");
    disk.Fill();
    auto read = disk.Writing(
        [&] { return yal::testing::RunProgram(Call({"W.HEX", "/r:c,0," + std::to_string(kSectors)}, disk.path())); });
    EXPECT_NE(read.exitCode, 0);
    EXPECT_NE(read.output.find("Laufzeitfehler 101"), std::string::npos) << read.output;
    EXPECT_EQ(ReadHostFile(disk / "W.HEX"), kOldWorkFile);
    (void)disk.Writing([&] { return yal::testing::RunProgram(Call({"/i:c"}, disk.path())); });
    EXPECT_EQ(ReadHostFile(disk / "SEKTORIX.DAT"), "an earlier report\r\n");
    EXPECT_TRUE(LeftoverNames(disk.path(), {"W.HEX", "SEKTORIX.DAT", "FILLER"}).empty());
}

TEST_F(SektorixFaults, AReadOnlyDirectoryKeepsTheOldWorkFile) {
    ScratchDisk disk(64 * 1024);
    WriteHostFile(disk / "W.HEX", kOldWorkFile);
    if (!disk.MakeReadOnly()) GTEST_SKIP() << "no right to make a directory read-only";
    auto read = disk.Writing([&] { return yal::testing::RunProgram(Call({"W.HEX", "/r:c,0,4"}, disk.path())); });
    EXPECT_NE(read.exitCode, 0);
    EXPECT_NE(read.output.find("Laufzeitfehler"), std::string::npos) << read.output;
    EXPECT_EQ(ReadHostFile(disk / "W.HEX"), kOldWorkFile);
}

}  // namespace
}  // namespace yal::sektorix::testing
