// The font workshop writes a fresh mask and the font data file a mask converts into: a kill
// at any moment, a full disk, a write-protected directory, or one that vanished before or
// moves away during the write must leave the file as it was or as the write made it, never
// half and never missing, and a failed write must say so.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "font/mask_file.hpp"
#include "font/workshop_files.hpp"
#include "platform/dos_path.hpp"
#include "platform/testing/writer_faults.hpp"

namespace yal::font {
namespace {

namespace fs = std::filesystem;
using yal::testing::HoldsOneOf;
using yal::testing::LeftoverNames;
using yal::testing::ReadHostFile;
using yal::testing::ScratchDisk;
using yal::testing::WriteHostFile;

// A mask kept in a directory of its own, so that a fault of the working directory, where
// the data file goes, reaches the write and not the read.
const std::string& MaskSource() {
    static yal::testing::TemporaryDirectory directory;
    static const std::string name = [] {
        WriteHostFile(directory / "FNTP#65.FNT", NewMaskBytes(true, 'P', "#65"));
        return platform::DosNameOf(directory / "FNTP#65.FNT");
    }();
    return name;
}

// One writer of the workshop: the file it writes into the working directory, and the write
// itself (true when it reported success), as the workshop's commands call it.
struct Writer {
    const char* name;
    const char* fileName;
    std::function<bool()> write;
};

void PrintTo(const Writer& writer, std::ostream* out) { *out << writer.name; }

const Writer kWriters[] = {
    {"mask", "FNTP#65.FNT", [] { return WriteNewMask("FNTP#65.FNT", true, 'P', "#65").ok(); }},
    {"font_data", "FNTP#65.DAT",
     [] {
         return ConvertMaskFile(MaskSource(), "FNTP#65.DAT", 'P', "#65", {}).outcome ==
                MaskFileConversion::Outcome::Written;
     }},
};

class WorkshopFileFaults : public ::testing::TestWithParam<Writer> {
protected:
    static constexpr const char* kOld = "the file as it was\r\n";

    fs::path File(const fs::path& directory) const { return directory / GetParam().fileName; }
    bool Write() const { return GetParam().write(); }
    // The new content, from one write in the directory that is let finish.
    std::string NewContent(const fs::path& directory) {
        yal::testing::WorkingDirectory here(directory);
        EXPECT_TRUE(Write());
        return ReadHostFile(File(directory));
    }
    // After a run: the old file or the new one, temporaries of an unfinished write beside it
    // at most (they are removed for the next run), and the old file back in place.
    void ExpectOldOrNewAndReset(const fs::path& directory, const std::string& fresh) {
        EXPECT_TRUE(HoldsOneOf(File(directory), kOld, fresh));
        EXPECT_EQ(yal::testing::RemoveLeftovers(directory, {GetParam().fileName}), std::vector<std::string>{});
        WriteHostFile(File(directory), kOld);
    }
    // Makes work_ the working directory with the old file in it and measures one whole
    // write there; returns what a finished write leaves.
    std::string PrepareRuns() {
        fs::create_directory(work_);
        std::string fresh = NewContent(work_);
        here_ = std::make_unique<yal::testing::WorkingDirectory>(work_);
        span_ = yal::testing::TimeOf([&] { yal::testing::RunKilledAfter(writeOnce_, std::chrono::seconds(10)); });
        WriteHostFile(File(work_), kOld);
        return fresh;
    }

    yal::testing::TemporaryDirectory directory_;
    const fs::path work_ = directory_ / "work";
    const std::function<void()> writeOnce_ = [this] { (void)Write(); };
    std::unique_ptr<yal::testing::WorkingDirectory> here_;
    std::chrono::microseconds span_{};
};

TEST_P(WorkshopFileFaults, AKilledWriteLeavesTheOldFileOrTheWholeNewOne) {
    std::string fresh = PrepareRuns();
    int killed = yal::testing::KillLoop(
        250, span_, [&](auto delay) { return yal::testing::RunKilledAfter(writeOnce_, delay); },
        [&] { ExpectOldOrNewAndReset(work_, fresh); });
    EXPECT_GT(killed, 25) << "the kills came too late to test anything";
}

TEST_P(WorkshopFileFaults, AFullDiskIsReportedAndKeepsTheOldFile) {
    ScratchDisk disk(16 * 1024);
    WriteHostFile(File(disk.path()), kOld);
    (void)MaskSource();  // made before the disk is full
    disk.Fill();
    yal::testing::WorkingDirectory here(disk.path());
    EXPECT_FALSE(disk.Writing([&] { return Write(); }));
    EXPECT_EQ(ReadHostFile(File(disk.path())), kOld);
    EXPECT_EQ(LeftoverNames(disk.path(), {GetParam().fileName, "FILLER"}), std::vector<std::string>{});
}

TEST_P(WorkshopFileFaults, AReadOnlyDirectoryIsReportedAndKeepsTheOldFile) {
    ScratchDisk disk(16 * 1024);
    WriteHostFile(File(disk.path()), kOld);
    if (!disk.MakeReadOnly()) GTEST_SKIP() << "no right to make a directory read-only";
    yal::testing::WorkingDirectory here(disk.path());
    EXPECT_FALSE(disk.Writing([&] { return Write(); }));
    EXPECT_EQ(ReadHostFile(File(disk.path())), kOld);
}

TEST_P(WorkshopFileFaults, AWorkingDirectoryRemovedBeforeTheWriteIsReported) {
    fs::create_directory(work_);
    yal::testing::WorkingDirectory here(work_);
    fs::remove(work_);
    EXPECT_FALSE(Write());
    EXPECT_FALSE(fs::exists(work_));
    EXPECT_EQ(LeftoverNames(directory_.path(), {}), std::vector<std::string>{}) << "a file written elsewhere";
}

TEST_P(WorkshopFileFaults, AWorkingDirectoryMovedAwayDuringTheWriteLeavesTheFileWhole) {
    fs::path away = directory_ / "away";
    std::string fresh = PrepareRuns();
    yal::testing::DisturbLoop(
        60, span_,
        [&](auto delay) {
            // The child tells by its exit code whether the write said it succeeded.
            auto writeAndTell = [&] { std::_Exit(Write() ? 0 : 1); };
            int exitCode = yal::testing::RunDisturbedAfter(writeAndTell, delay, [&] { fs::rename(work_, away); });
            EXPECT_EQ(yal::testing::TemporaryNames(away), std::vector<std::string>{}) << "a temporary left";
            fs::rename(away, work_);
            EXPECT_TRUE(exitCode == 0 || exitCode == 1) << "the writer crashed: " << exitCode;
            if (exitCode == 0) {
                EXPECT_EQ(ReadHostFile(File(work_)), fresh) << "a success without the new file";
            }
        },
        [&] {
            ExpectOldOrNewAndReset(work_, fresh);
            EXPECT_EQ(LeftoverNames(directory_.path(), {"work"}), std::vector<std::string>{});
        });
}

INSTANTIATE_TEST_SUITE_P(Writers, WorkshopFileFaults, ::testing::ValuesIn(kWriters),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace yal::font
