/*
 * Checks path translation, directory calls, attributes and file copies on a DOS drive D: that is
 * mapped to a fresh host directory. The calls under test get DOS paths, while the tests prepare
 * and inspect the same files through Host() with ordinary host calls, so a mistake in the
 * translation cannot hide itself. CopyFileSafely returns a failure or nothing, so an empty result
 * means success. Several tests also look for temporary names containing .yal- that a copy might
 * have left.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/files/directory_services.hpp"
#include "platform/files/dos_path.hpp"
#include "platform/files/file_copy.hpp"
#include "platform/testing/file_size_limit.hpp"
#include "platform/testing/program_run.hpp"

namespace fs = std::filesystem;

namespace yal::platform {
namespace {

class DriveD : public ::testing::Test {
protected:
    fs::path Host(const std::string& name) const { return drive_.path() / name; }
    // lstat gives the mode of a link itself, not of its target. The mask drops the file type, so
    // 0100440 becomes 0440.
    unsigned ModeOf(const std::string& name) const {
        struct stat info {};
        // EXPECT rather than ASSERT, which cannot be used in a function that returns a value; if
        // lstat fails the zeroed struct yields mode 0.
        EXPECT_EQ(::lstat(Host(name).c_str(), &info), 0);
        return info.st_mode & 07777;
    }
    bool LeftoversBeside() const {
        for (const auto& entry : fs::directory_iterator(drive_.path()))
            if (entry.path().filename().string().find(".yal-") != std::string::npos) return true;
        return false;
    }
    // Must stay before mapping_, whose initializer reads its path.
    testing::TemporaryDirectory drive_;
    testing::EnvironmentVariable mapping_{"YAL_DRIVE_D", drive_.path().string()};
};

TEST_F(DriveD, DotDotNeverClimbsAboveTheDrivesRoot) {
    fs::create_directories(Host("A/B"));
    EXPECT_EQ(HostPath("D:\\.."), drive_.path());
    // Both steps up stop at the root and the rest is applied from there, so the result is etc
    // inside the drive and not the host's own /etc.
    EXPECT_EQ(HostPath("D:\\..\\..\\etc"), drive_.path() / "etc");
    // Two steps lead from A\B to the root; the third has no effect.
    EXPECT_EQ(HostPath("D:\\A\\B\\..\\..\\.."), drive_.path());
    EXPECT_EQ(HostPath("D:\\A\\..\\A\\B"), drive_.path() / "A" / "B");
    // From A the first step up reaches the root and the second stays there.
    testing::WorkingDirectory inside(drive_.path() / "A");
    EXPECT_EQ(HostPath("..\\..\\X"), drive_.path() / "X") << "from the current directory too";
}

TEST_F(DriveD, MakeChangeAndRemoveDirectories) {
    ASSERT_TRUE(MakeDirectory("D:\\NEU"));
    EXPECT_TRUE(fs::is_directory(Host("NEU")));
    EXPECT_FALSE(MakeDirectory("D:\\NEU")) << "already there";
    // The file makes the directory non-empty, so the removal must fail and leave both in place.
    testing::WriteHostFile(Host("NEU/DATEI"), "x");
    EXPECT_FALSE(RemoveDirectory("D:\\NEU")) << "never recursive";
    EXPECT_TRUE(fs::exists(Host("NEU/DATEI")));
    fs::remove(Host("NEU/DATEI"));
    {
        // Entering the present directory changes nothing yet; it makes the block end the change
        // below, so that NEU is no longer the current directory when it is removed.
        testing::WorkingDirectory keep(fs::current_path());
        // The lower-case path must find NEU, and the current directory is then reported as it is
        // spelled on the disk.
        ASSERT_TRUE(ChangeDirectory("d:\\neu"));
        EXPECT_EQ(CurrentDosDirectory(), "D:\\NEU");
        EXPECT_TRUE(IsCurrentDirectory("D:\\NEU"));
        EXPECT_FALSE(ChangeDirectory("D:\\FEHLT"));
    }
    EXPECT_TRUE(RemoveDirectory("D:\\NEU"));
    EXPECT_TRUE(IsDriveRoot("D:\\"));
    EXPECT_FALSE(IsDriveRoot("D:\\ETWAS"));
}

TEST_F(DriveD, FreeSpaceOnlyForMappedDrivesThatAnswer) {
    EXPECT_TRUE(FreeDiskSpace('D').has_value());
    EXPECT_FALSE(FreeDiskSpace('Q').has_value());
    // Drive E has a mapping, but to a directory that does not exist; Q has none at all.
    testing::EnvironmentVariable gone("YAL_DRIVE_E", (drive_.path() / "fehlt").string());
    EXPECT_FALSE(FreeDiskSpace('E').has_value());
}

TEST_F(DriveD, AttributesAndProtectionNeverFollowALink) {
    testing::WriteHostFile(Host("ZIEL"), "x");
    fs::permissions(Host("ZIEL"), fs::perms::owner_read | fs::perms::group_read);
    fs::create_symlink(Host("ZIEL"), Host("VERWEIS"));
    // The two values differ in bit 0x01, the DOS read-only attribute: the file without owner write
    // permission has it, the link does not, though it points to that file.
    EXPECT_EQ(OwnAttributes("D:\\ZIEL"), 0x21);
    EXPECT_EQ(OwnAttributes("D:\\VERWEIS"), 0x20) << "the link itself";
    EXPECT_FALSE(OwnAttributes("D:\\FEHLT").has_value());
    EXPECT_FALSE(ClearReadOnly("D:\\VERWEIS")) << "a link is never passed through";
    EXPECT_EQ(ModeOf("ZIEL"), 0440u);

    // Only the owner's write bit is added, 0440 to 0640. The returned protection is what the
    // restore needs to bring the old mode back.
    Result<FileProtection> before = ClearReadOnly("D:\\ZIEL");
    ASSERT_TRUE(before);
    EXPECT_EQ(ModeOf("ZIEL"), 0640u);
    ASSERT_TRUE(RestoreProtection("D:\\ZIEL", *before));
    EXPECT_EQ(ModeOf("ZIEL"), 0440u);
}

// Each size copied byte for byte, cmp the judge; the last short block always arrives.
TEST_F(DriveD, CopiesEverySizeWhole) {
    // The sizes lie on and around multiples of 2048 and 4096, where a copy in blocks could lose or
    // repeat its last part; 0 has no block at all.
    for (std::size_t size : {0u, 1u, 2047u, 2048u, 4095u, 4096u, 4097u, 6143u, 100000u}) {
        SCOPED_TRACE(size);
        std::string bytes(size, '\0');
        // The term i / 251 keeps the pattern from repeating every 256 bytes: byte 0 is 0, byte 256
        // is 1 and byte 2048 is 8, so a block in the wrong place is noticed.
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
        testing::WriteHostFile(Host("QUELLE"), bytes);
        ASSERT_FALSE(CopyFileSafely("D:\\QUELLE", "D:\\KOPIE").has_value());
        EXPECT_EQ(testing::RunShell("cmp -s '" + Host("QUELLE").string() + "' '" + Host("KOPIE").string() + "'"), 0);
    }
    EXPECT_FALSE(LeftoversBeside());
}

TEST_F(DriveD, AFailedWriteKeepsTheOldTargetAndLeavesNothingBeside) {
    testing::WriteHostFile(Host("QUELLE"), std::string(10000, 'q'));
    testing::WriteHostFile(Host("ALT"), "das alte Ziel");
    std::optional<CopyFailure> failure;
    {
        // 6000 lies below the 10000 bytes of the source, so the copy starts well and fails on the
        // way. The limit ends with the block and covers nothing but the copy.
        testing::FileSizeLimit fullDisk(6000);
        failure = CopyFileSafely("D:\\QUELLE", "D:\\ALT");
    }
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->step, CopyStep::Write);
    EXPECT_EQ(testing::ReadHostFile(Host("ALT")), "das alte Ziel");
    EXPECT_FALSE(LeftoversBeside());
}

TEST_F(DriveD, OnlyRegularFilesAreCopiedAndNothingWaits) {
    // Opening a FIFO for reading normally blocks until a writer comes. None ever does here, so a
    // copy that opened it that way would hang the test.
    ASSERT_EQ(testing::RunShell("mkfifo '" + Host("FIFO").string() + "'"), 0);
    fs::create_directory(Host("VERZ"));
    for (const char* source : {"D:\\FIFO", "D:\\VERZ", "D:\\FEHLT"}) {
        std::optional<CopyFailure> failure = CopyFileSafely(source, "D:\\KOPIE");
        ASSERT_TRUE(failure.has_value()) << source;
        EXPECT_EQ(failure->step, CopyStep::OpenSource) << source;
    }
    ASSERT_TRUE(CopyFileSafely("D:\\FIFO", "D:\\KOPIE").has_value());
    // /dev/zero never reaches an end, so it must be refused before any copying starts.
    testing::EnvironmentVariable zero("YAL_DRIVE_Z", "/dev");
    EXPECT_TRUE(CopyFileSafely("Z:\\zero", "D:\\KOPIE").has_value());
    // Not one of the refused copies may have created the target.
    EXPECT_FALSE(fs::exists(Host("KOPIE")));
}

TEST_F(DriveD, ACopyOntoALinkReplacesTheFileItPointsTo) {
    testing::WriteHostFile(Host("QUELLE"), "neu");
    testing::WriteHostFile(Host("ZIEL"), "alt");
    // The relative target is resolved from the link's own directory, not from the current one.
    fs::create_symlink("ZIEL", Host("VERWEIS"));
    ASSERT_FALSE(CopyFileSafely("D:\\QUELLE", "D:\\VERWEIS").has_value());
    // Renaming a new file onto the link's name would have replaced the link and left ZIEL with its
    // old text.
    EXPECT_TRUE(fs::is_symlink(Host("VERWEIS")));
    EXPECT_EQ(testing::ReadHostFile(Host("ZIEL")), "neu");
}

}  // namespace
}  // namespace yal::platform
