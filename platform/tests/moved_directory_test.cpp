// A directory moved away while a file in it is replaced: the replacement completes whole
// in the directory wherever it now is, or fails and leaves the old file, and neither way
// a temporary file stays behind, neither in the moved directory nor under its old path.
// Beside it the same writers killed while they write, and where no unnamed files can be
// made.

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "platform/files/byte_stream.hpp"
#include "platform/files/dos_path.hpp"
#include "platform/files/file_copy.hpp"
#include "platform/files/safe_file_save.hpp"
#include "platform/testing/program_run.hpp"
#include "platform/testing/writer_faults.hpp"

namespace fs = std::filesystem;

namespace yal::platform {
namespace {

using testing::ReadHostFile;
using testing::WriteHostFile;

constexpr const char* kOld = "the file as it was\r\n";
constexpr const char* kOlder = "the backup of an earlier save\r\n";

// Large enough for the save to take a few milliseconds, so that the moves land inside it.
const std::string& NewContent() {
    static const std::string bytes = [] {
        std::string text;
        for (int line = 0; text.size() < (1 << 20); ++line) text += "Zeile " + std::to_string(line) + "\r\n";
        return text;
    }();
    return bytes;
}

// One writer: replaces T.TXT in the directory, true when it reports success.
struct Replacement {
    const char* name;
    std::function<bool(const fs::path& directory, const fs::path& source)> replace;
    bool keepsBackup = false;
};

void PrintTo(const Replacement& replacement, std::ostream* out) { *out << replacement.name; }

std::string Dos(const fs::path& path) { return DosNameOf(path); }

bool WriteReplacing(const fs::path& directory) {
    auto writer = ByteWriter::CreateReplacing(Dos(directory / "T.TXT"));
    if (!writer.ok()) return false;
    for (std::size_t at = 0; at < NewContent().size(); at += 65536)
        if (!(*writer)->Write(std::string_view(NewContent()).substr(at, 65536)).ok()) return false;
    return (*writer)->Close().ok();
}

const Replacement kReplacements[] = {
    {"save_with_backup",
     [](const fs::path& directory, const fs::path&) {
         return !SaveFileSafely(Dos(directory / "T.TXT"), NewContent(), Dos(directory / "T.BAK"));
     },
     true},
    {"save_under_own_name",
     [](const fs::path& directory, const fs::path&) { return !ReplaceNameSafely(Dos(directory / "T.TXT"), NewContent()); }},
    {"replacing_writer", [](const fs::path& directory, const fs::path&) { return WriteReplacing(directory); }},
    {"copy",
     [](const fs::path& directory, const fs::path& source) {
         return !CopyFileSafely(Dos(source), Dos(directory / "T.TXT"), 65536);
     }},
};

class MovedDirectory : public ::testing::TestWithParam<Replacement> {
protected:
    void PutOldFiles() {
        fs::remove(work_ / "T.TXT");
        fs::remove(work_ / "T.BAK");
        WriteHostFile(work_ / "T.TXT", kOld);
        if (GetParam().keepsBackup) WriteHostFile(work_ / "T.BAK", kOlder);
    }
    // The child's exit code tells whether the replacement reported success.
    std::function<void()> Replace() {
        return [this] { ::_exit(GetParam().replace(work_, source_) ? 0 : 3); };
    }
    void ExpectWholeAfter(int exitCode) {
        ASSERT_TRUE(exitCode == 0 || exitCode == 3) << "the writer crashed: " << exitCode;
        bool saved = exitCode == 0;
        EXPECT_TRUE(ReadHostFile(work_ / "T.TXT") == (saved ? NewContent() : std::string(kOld))) << "saved " << saved;
        if (GetParam().keepsBackup) {
            EXPECT_EQ(ReadHostFile(work_ / "T.BAK"), saved ? kOld : kOlder) << "saved " << saved;
        }
        EXPECT_EQ(testing::TemporaryNames(work_), std::vector<std::string>{});
    }

    testing::TemporaryDirectory directory_;
    fs::path work_ = directory_ / "work";
    fs::path away_ = directory_ / "away";
    fs::path source_ = directory_ / "QUELLE.TXT";
};

TEST_P(MovedDirectory, TheFileIsReplacedWholeWhereverTheDirectoryIsOrNotAtAll) {
    fs::create_directory(work_);
    WriteHostFile(source_, NewContent());
    PutOldFiles();
    auto span = testing::TimeOf([&] { ExpectWholeAfter(testing::RunDisturbedAfter(Replace(), {}, [] {})); });
    int exitCode = 0;
    int saves = 0;
    testing::DisturbLoop(
        300, span,
        [&](std::chrono::microseconds delay) {
            PutOldFiles();
            exitCode = testing::RunDisturbedAfter(Replace(), delay, [&] { fs::rename(work_, away_); });
            // Nothing may have been made under the old name while the directory was away.
            EXPECT_FALSE(fs::exists(work_));
            fs::rename(away_, work_);
        },
        [&] {
            ExpectWholeAfter(exitCode);
            saves += exitCode == 0;
        });
    // Both ways must have been seen for the test to mean anything.
    EXPECT_GT(saves, 0);
    EXPECT_LT(saves, 300);
}

INSTANTIATE_TEST_SUITE_P(Writers, MovedDirectory, ::testing::ValuesIn(kReplacements),
                         [](const auto& info) { return std::string(info.param.name); });

// The new file has no name while it is written, so a run killed meanwhile leaves none; only
// a kill in the moment between naming it and renaming it over the old one could.
TEST_P(MovedDirectory, AKilledReplacementLeavesTheOldFileAndAlmostNeverATemporary) {
    fs::create_directory(work_);
    WriteHostFile(source_, NewContent());
    PutOldFiles();
    auto span = testing::TimeOf([&] { ExpectWholeAfter(testing::RunDisturbedAfter(Replace(), {}, [] {})); });
    int leftBehind = 0;
    int killed = testing::KillLoop(
        200, span,
        [&](std::chrono::microseconds delay) {
            PutOldFiles();
            return testing::RunKilledAfter(Replace(), delay);
        },
        [&] {
            std::string now = ReadHostFile(work_ / "T.TXT");
            EXPECT_TRUE(now == kOld || now == NewContent());
            std::vector<std::string> temporaries = testing::TemporaryNames(work_);
            leftBehind += !temporaries.empty();
            for (const std::string& name : temporaries) fs::remove(work_ / name);
        });
    EXPECT_GT(killed, 20) << "the kills came too late to test anything";
    EXPECT_LE(leftBehind * 10, killed) << leftBehind << " of " << killed << " killed runs left a temporary";
}

// Where there are no unnamed files (a file system without them, as vfat or NFS, or no
// /proc to name them through), the new file is made under its own name, and every
// replacement still ends whole and leaves nothing. Here the writer runs without /proc.
TEST_P(MovedDirectory, WithoutUnnamedFilesTheReplacementTakesItsOwnNameAndEndsWhole) {
    fs::create_directory(work_);
    WriteHostFile(source_, NewContent());
    PutOldFiles();
    constexpr int kNoPrivateMounts = 4;
    int exitCode = testing::RunDisturbedAfter(
        [&] {
            // /proc unmounted in a mount namespace of the child's own.
            if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::umount2("/proc", MNT_DETACH) != 0 || ::access("/proc/self/fd", F_OK) == 0)
                ::_exit(kNoPrivateMounts);
            ::_exit(GetParam().replace(work_, source_) ? 0 : 3);
        },
        {}, [] {});
    if (exitCode == kNoPrivateMounts) GTEST_SKIP() << "no right to unmount /proc in a mount namespace";
    ExpectWholeAfter(exitCode);
    EXPECT_EQ(exitCode, 0);
}

}  // namespace
}  // namespace yal::platform
