// The preview's picture replaces one of an earlier run: a kill, a full disk, a
// write-protected directory or one that vanishes must leave the earlier picture or the
// whole new one.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/testing/writer_faults.hpp"

namespace yal::punktor {
namespace {

namespace fs = std::filesystem;
using yal::testing::HoldsOneOf;
using yal::testing::LeftoverNames;
using yal::testing::ProgramCall;
using yal::testing::ReadHostFile;
using yal::testing::ScratchDisk;
using yal::testing::WriteHostFile;

constexpr const char* kOldPicture = "the picture of an earlier run";

// A full page of text: a picture of some size.
std::string Stream() {
    std::string stream;
    for (int line = 0; line < 60; ++line) stream += "Typenschild Nr. " + std::to_string(4711 + line) + "\r\n";
    return stream;
}

// The program runs inside the directory, so the picture and run.prn are relative names there, and
// its messages show the picture's name just as it is passed here.
ProgramCall Preview(const fs::path& directory, const std::string& picture = "lauf.png") {
    return {"punktor", {"--png", picture, "--dpi", "60", "run.prn"}, {}, "", directory};
}

class PunktorFaults : public ::testing::Test {
protected:
    // Sets the start of a round: a readable stream and a recognisable old picture. It has to run
    // again after each round that may have replaced the picture.
    void PutFiles(const fs::path& directory) {
        WriteHostFile(directory / "run.prn", Stream());
        WriteHostFile(directory / "lauf.png", kOldPicture);
    }
    // After a run: the old picture or the whole new one, beside it at most the temporary
    // file of an unfinished write (removed for the next run).
    void ExpectOldOrNewAndReset(const fs::path& directory, const std::string& fresh) {
        // The content is checked first, because PutFiles below overwrites the picture with the old
        // one.
        EXPECT_TRUE(HoldsOneOf(directory / "lauf.png", kOldPicture, fresh));
        EXPECT_EQ(yal::testing::RemoveLeftovers(directory, {"run.prn", "lauf.png"}), std::vector<std::string>{});
        PutFiles(directory);
    }
    yal::testing::TemporaryDirectory directory_;
};

TEST_F(PunktorFaults, AKilledPreviewLeavesTheOldPictureOrTheWholeNewOne) {
    PutFiles(directory_.path());
    // One undisturbed run gives two things: the time over which the kills are spread, and the
    // complete new picture. Comparing later runs with it works only because the same stream gives
    // the same bytes each time.
    auto span = yal::testing::TimeOf([&] {
        auto outcome = yal::testing::RunProgram(Preview(directory_.path()));
        EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
    });
    std::string fresh = ReadHostFile(directory_ / "lauf.png");
    // If the new picture equalled the old text, the either-or check in the loop could not fail for
    // a run that wrote nothing.
    ASSERT_NE(fresh, kOldPicture);
    PutFiles(directory_.path());
    int killed = yal::testing::KillLoop(
        200, span, [&](auto delay) { return yal::testing::RunProgramKilledAfter(Preview(directory_.path()), delay); },
        [&] { ExpectOldOrNewAndReset(directory_.path(), fresh); });
    // A run that ends before its kill proves nothing, so more than 20 of the 200 rounds must
    // really have been cut short.
    EXPECT_GT(killed, 20) << "the kills came too late to test anything";
}

// The picture goes into a directory of its own, below the one the stream is read in.
TEST_F(PunktorFaults, APictureDirectoryMovedAwayDuringThePreviewLeavesTheOldPictureOrTheWholeNewOne) {
    fs::path pictures = directory_ / "bilder";
    fs::create_directory(pictures);
    WriteHostFile(directory_ / "run.prn", Stream());
    PutFiles(pictures);
    // The stream stays in the parent directory, so moving the picture directory away disturbs the
    // writing of the picture but not the reading of its input.
    ProgramCall preview = Preview(directory_.path(), "bilder/lauf.png");
    auto span = yal::testing::TimeOf([&] { EXPECT_EQ(yal::testing::RunProgram(preview).exitCode, 0); });
    std::string fresh = ReadHostFile(pictures / "lauf.png");
    ASSERT_NE(fresh, kOldPicture);
    PutFiles(pictures);
    fs::path away = directory_ / "bilder.away";
    yal::testing::DisturbLoop(
        60, span,
        [&](auto delay) {
            int exitCode = yal::testing::RunProgramDisturbedAfter(preview, delay, [&] { fs::rename(pictures, away); });
            EXPECT_EQ(yal::testing::TemporaryNames(away), std::vector<std::string>{}) << "a temporary left";
            // The directory must be back under its old name before the checks, which look for the
            // picture there and write the old one again.
            fs::rename(away, pictures);
            EXPECT_TRUE(exitCode == 0 || exitCode == 1) << "punktor crashed: " << exitCode;
            if (exitCode == 0) {
                // The check after the round would accept the old picture as well; a run that
                // reports success must have put the new one in place.
                EXPECT_EQ(ReadHostFile(pictures / "lauf.png"), fresh) << "a success without the new picture";
            }
        },
        [&] {
            ExpectOldOrNewAndReset(pictures, fresh);
            // The parent may hold just the stream and the picture directory, so a picture or
            // temporary file that landed there by mistake is noticed.
            EXPECT_EQ(LeftoverNames(directory_.path(), {"run.prn", "bilder"}), std::vector<std::string>{});
        });
}

TEST_F(PunktorFaults, APictureDirectoryRemovedBeforeThePreviewIsReported) {
    // Only the stream is written; the directory bilder is never made, so the picture has no place
    // to go.
    WriteHostFile(directory_ / "run.prn", Stream());
    auto outcome = yal::testing::RunProgram(Preview(directory_.path(), "bilder/lauf.png"));
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_NE(outcome.errors.find("punktor: bilder/lauf.png: "), std::string::npos) << outcome.errors;
    EXPECT_EQ(LeftoverNames(directory_.path(), {"run.prn"}), std::vector<std::string>{}) << "a picture elsewhere";
}

TEST_F(PunktorFaults, AFullDiskOrAReadOnlyDirectoryKeepsTheOldPictureAndSaysSo) {
    for (bool readOnly : {false, true}) {
        ScratchDisk disk(64 * 1024);
        // The files must be in place before the disk is filled or write-protected, since
        // afterwards they could not be written.
        PutFiles(disk.path());
        // The comma expression fills the disk and then yields false, so the skip applies only when
        // write protection is refused. The round with the full disk has run by then, and its
        // failures still count.
        if (readOnly ? !disk.MakeReadOnly() : (disk.Fill(), false)) GTEST_SKIP() << "no right to make a directory read-only";
        auto outcome = disk.Writing([&] { return yal::testing::RunProgram(Preview(disk.path())); });
        EXPECT_EQ(outcome.exitCode, 1) << readOnly;
        EXPECT_NE(outcome.errors.find("punktor: lauf.png: "), std::string::npos) << outcome.errors;
        EXPECT_EQ(ReadHostFile(disk / "lauf.png"), kOldPicture) << readOnly;
        EXPECT_TRUE(LeftoverNames(disk.path(), {"run.prn", "lauf.png", "FILLER"}).empty()) << readOnly;
    }
}

}  // namespace
}  // namespace yal::punktor
