// The work file, the drive report and the image a work file is written back into: a kill,
// a full disk, a write-protected directory or one that vanishes must leave the work file
// and the report old or new and whole; a write-back that is killed leaves every sector of
// the image either as it was or as the work file has it (sectors are written in place, as
// on a disk, so that is what a kill can leave).

#include <filesystem>

#include "disk/sektorix/tests/sektorix_run.hpp"
#include "platform/testing/writer_fault_contract.hpp"
#include "platform/testing/writer_faults.hpp"

namespace yal::sektorix::testing {
namespace {

namespace fs = std::filesystem;
using yal::testing::ProgramCall;
using yal::testing::ReadHostFile;
using yal::testing::WriteHostFile;
using yal::testing::WriterCase;
using yal::testing::WriterFault;
using yal::testing::WriterFaultContract;
using yal::testing::WriterOutcome;

constexpr int kSectors = 400;
constexpr const char* kOldWorkFile = "sektorix,RH,02,00000001,00000001\r\n\r\nan earlier work file\r\n";
constexpr const char* kOldReport = "an earlier report\r\n";

// The drive the work files are read from, made by mkfs.fat outside every directory under
// test; the runs only read it.
const fs::path& ReadImage() {
    static yal::testing::TemporaryDirectory directory;
    static const fs::path image = [] {
        fs::path path = directory / "c.img";
        EXPECT_EQ(yal::testing::RunShell("mkfs.fat -C " + path.string() + " 1024 >/dev/null 2>&1"), 0);
        return path;
    }();
    return image;
}

ProgramCall OnTheReadImage(std::vector<std::string> arguments, const fs::path& directory) {
    return {"sektorix", std::move(arguments), {{"YAL_DISK_C", ReadImage().string()}}, "", directory};
}

WriterCase WorkFileRead() {
    WriterCase writer;
    writer.name = "work file";
    writer.tools = {"mkfs.fat"};
    // The drive is made with the set-up, before a disk under test is filled.
    writer.setUp = [](const fs::path& directory) {
        (void)ReadImage();
        WriteHostFile(directory / "W.HEX", kOldWorkFile);
    };
    writer.outputs = {{"W.HEX", kOldWorkFile}};
    // A run that fails says why in its report, in the working directory.
    writer.beside = {"SEKTORIX.DAT"};
    // The run works in the directory, where its report belongs; a "/" in the name would
    // begin an option, so the work file is named the DOS way through the directory's name,
    // which a directory moved away no longer has.
    writer.program = [](const fs::path& directory, WriterFault) {
        return OnTheReadImage(
            {"..\\" + directory.filename().string() + "\\W.HEX", "/r:c,0," + std::to_string(kSectors)}, directory);
    };
    writer.freshChecked = [](const std::vector<std::string>& fresh) { EXPECT_GT(fresh[0].size(), 512u * kSectors); };
    writer.failureReported = [](const WriterOutcome& outcome, WriterFault fault) {
        const char* said = fault == WriterFault::FullDisk ? "Laufzeitfehler 101" : "Laufzeitfehler";
        EXPECT_NE(outcome.text.find(said), std::string::npos) << outcome.text;
    };
    writer.kills = 250;
    writer.leastKilled = 26;
    writer.diskBytes = 256 * 1024;
    return writer;
}

WriterCase DriveReport() {
    WriterCase writer;
    writer.name = "drive report";
    writer.tools = {"mkfs.fat"};
    writer.setUp = [](const fs::path& directory) {
        (void)ReadImage();
        WriteHostFile(directory / "SEKTORIX.DAT", kOldReport);
    };
    writer.outputs = {{"SEKTORIX.DAT", kOldReport}};
    writer.program = [](const fs::path& directory, WriterFault) { return OnTheReadImage({"/i:c"}, directory); };
    writer.kills = 150;
    return writer;
}

INSTANTIATE_TEST_SUITE_P(Sektorix, WriterFaultContract, ::testing::Values(WorkFileRead(), DriveReport()),
                         yal::testing::WriterTestName);

// A work file is written back into the sectors of an image in place, as on a disk: no
// replacement, so a kill may leave some sectors written and the rest not.
class SektorixWriteBack : public SektorixRun {
protected:
    void SetUp() override {
        SektorixRun::SetUp();
        if (IsSkipped()) return;
        image_ = MakeFat("c.img", 1024);
        Map("YAL_DISK_C", image_);
    }
    ProgramCall Call(std::vector<std::string> arguments) const {
        return {"sektorix", std::move(arguments), environment_, "", directory_.path()};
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

TEST_F(SektorixWriteBack, AKilledWriteBackLeavesEverySectorOldOrNew) {
    std::string old = ReadHostFile(image_);
    std::string changed = ChangedImage();
    ReadChangedSectors();
    Map("YAL_DISK_C", image_);
    ProgramCall writeBack = Call({"W.HEX", "/w"});
    auto span = yal::testing::TimeOf([&] { EXPECT_EQ(yal::testing::RunProgram(writeBack).exitCode, 0); });
    ASSERT_EQ(ReadHostFile(image_), changed);
    auto everySectorOldOrNew = [&] { ExpectEverySectorOldOrNewAndReset(image_, old, changed); };
    everySectorOldOrNew();
    int killed = yal::testing::KillLoop(
        200, span, [&](auto delay) { return yal::testing::RunProgramKilledAfter(writeBack, delay); }, everySectorOldOrNew);
    EXPECT_GT(killed, 20) << "the kills came too late to test anything";
}

TEST_F(SektorixWriteBack, AWriteBackIntoAnImageThatHasVanishedFailsAndMakesNoNewOne) {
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

TEST_F(SektorixWriteBack, AnImageMovedAwayDuringTheWriteBackIsNeverMadeAnew) {
    std::string old = ReadHostFile(image_);
    std::string changed = ChangedImage();
    ReadChangedSectors();
    Map("YAL_DISK_C", image_);
    ProgramCall writeBack = Call({"W.HEX", "/w"});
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

}  // namespace
}  // namespace yal::sektorix::testing
