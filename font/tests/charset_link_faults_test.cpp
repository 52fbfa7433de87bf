// Linking a character set replaces the set and keeps the old one as .SIK: a kill at any
// moment, a full disk, a write-protected directory or one that vanishes must leave
// the set and its backup each as it was or as the link made it, never half and never
// missing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "font/charset_link.hpp"
#include "platform/dos_path.hpp"
#include "platform/testing/writer_faults.hpp"

namespace yal::font {
namespace {

namespace fs = std::filesystem;
using Kind = LinkFault::Kind;
using yal::testing::HoldsOneOf;
using yal::testing::LeftoverNames;
using yal::testing::ReadHostFile;
using yal::testing::ScratchDisk;
using yal::testing::WriteHostFile;

const std::string kOldSet = "#27\r\n#38\r\nthe set as it was\r\n";
const std::string kOldBackup = "the backup of an earlier link\r\n";
const std::vector<std::string> kFiles = {"SET1.DAT", "SET1.SIK", "A.DAT", "B.DAT", "LISTE.TXT"};

// Two large font data files, so that joining and writing them takes a while.
std::string Entry(char fill) { return std::string(200000, fill); }

void PutFiles(const fs::path& directory) {
    // After a link the backup is a second link to the old set: both names are made anew.
    fs::remove(directory / "SET1.DAT");
    fs::remove(directory / "SET1.SIK");
    WriteHostFile(directory / "SET1.DAT", kOldSet);
    WriteHostFile(directory / "SET1.SIK", kOldBackup);
    WriteHostFile(directory / "A.DAT", Entry('a'));
    WriteHostFile(directory / "B.DAT", Entry('b'));
    WriteHostFile(directory / "LISTE.TXT", "A.DAT\r\nB.DAT\r\n");
}

LinkFault LinkIn(const fs::path& directory) {
    yal::testing::WorkingDirectory here(directory);
    return LinkCharacterSet("SET1.DAT", "LISTE.TXT");
}

class CharsetLinkFaults : public ::testing::Test {
protected:
    yal::testing::TemporaryDirectory directory_;
};

TEST_F(CharsetLinkFaults, AKilledLinkLeavesSetAndBackupOldOrNew) {
    PutFiles(directory_.path());
    auto link = [&] { (void)LinkIn(directory_.path()); };
    auto span = yal::testing::TimeOf([&] { yal::testing::RunKilledAfter(link, std::chrono::seconds(10)); });
    const std::string newSet = Entry('a') + Entry('b');
    ASSERT_EQ(ReadHostFile(directory_ / "SET1.DAT"), newSet);
    PutFiles(directory_.path());
    int killed = yal::testing::KillLoop(
        250, span, [&](auto delay) { return yal::testing::RunKilledAfter(link, delay); },
        [&] {
            EXPECT_TRUE(HoldsOneOf(directory_ / "SET1.DAT", kOldSet, newSet));
            EXPECT_TRUE(HoldsOneOf(directory_ / "SET1.SIK", kOldBackup, kOldSet));
            EXPECT_EQ(yal::testing::RemoveLeftovers(directory_.path(), kFiles), std::vector<std::string>{});
            PutFiles(directory_.path());
        });
    EXPECT_GT(killed, 25) << "the kills came too late to test anything";
}

TEST_F(CharsetLinkFaults, ADirectoryMovedAwayDuringTheLinkLeavesSetAndBackupOldOrNew) {
    fs::path work = directory_ / "work";
    fs::path away = directory_ / "away";
    fs::create_directory(work);
    PutFiles(work);
    // The set and the list by their full names, the entries as the list names them, in the
    // working directory: that moves with them.
    yal::testing::WorkingDirectory here(work);
    // The child tells by its exit code whether the link said it succeeded.
    auto link = [&] {
        LinkFault fault =
            LinkCharacterSet(platform::DosNameOf(work / "SET1.DAT"), platform::DosNameOf(work / "LISTE.TXT"));
        std::_Exit(fault.kind == Kind::None ? 0 : 1);
    };
    auto span = yal::testing::TimeOf([&] { yal::testing::RunKilledAfter(link, std::chrono::seconds(10)); });
    const std::string newSet = Entry('a') + Entry('b');
    ASSERT_EQ(ReadHostFile(work / "SET1.DAT"), newSet);
    PutFiles(work);
    yal::testing::DisturbLoop(
        60, span,
        [&](auto delay) {
            int exitCode = yal::testing::RunDisturbedAfter(link, delay, [&] { fs::rename(work, away); });
            EXPECT_EQ(yal::testing::TemporaryNames(away), std::vector<std::string>{}) << "a temporary left";
            fs::rename(away, work);
            EXPECT_TRUE(exitCode == 0 || exitCode == 1) << "the link crashed: " << exitCode;
            if (exitCode == 0) {
                EXPECT_EQ(ReadHostFile(work / "SET1.DAT"), newSet) << "a link without the new set";
            }
        },
        [&] {
            EXPECT_TRUE(HoldsOneOf(work / "SET1.DAT", kOldSet, newSet));
            EXPECT_TRUE(HoldsOneOf(work / "SET1.SIK", kOldBackup, kOldSet));
            EXPECT_EQ(yal::testing::RemoveLeftovers(work, kFiles), std::vector<std::string>{});
            EXPECT_EQ(LeftoverNames(directory_.path(), {"work"}), std::vector<std::string>{}) << "a file elsewhere";
            PutFiles(work);
        });
}

TEST_F(CharsetLinkFaults, AFullDiskIsAWriteFaultThatLosesNothing) {
    ScratchDisk disk(600 * 1024);
    PutFiles(disk.path());
    disk.Fill();
    EXPECT_EQ(disk.Writing([&] { return LinkIn(disk.path()); }).kind, Kind::WriteFailed);
    EXPECT_EQ(ReadHostFile(disk / "SET1.DAT"), kOldSet);
    EXPECT_EQ(ReadHostFile(disk / "SET1.SIK"), kOldBackup);
    std::vector<std::string> expected = kFiles;
    expected.push_back("FILLER");
    EXPECT_TRUE(LeftoverNames(disk.path(), expected).empty());
}

TEST_F(CharsetLinkFaults, AReadOnlyDirectoryIsAWriteFaultThatLosesNothing) {
    ScratchDisk disk(1024 * 1024);
    PutFiles(disk.path());
    if (!disk.MakeReadOnly()) GTEST_SKIP() << "no right to make a directory read-only";
    EXPECT_EQ(disk.Writing([&] { return LinkIn(disk.path()); }).kind, Kind::WriteFailed);
    EXPECT_EQ(ReadHostFile(disk / "SET1.DAT"), kOldSet);
    EXPECT_EQ(ReadHostFile(disk / "SET1.SIK"), kOldBackup);
}

TEST_F(CharsetLinkFaults, ADirectoryThatVanishedIsAFaultNotALink) {
    fs::path work = directory_ / "work";
    fs::create_directory(work);
    PutFiles(work);
    yal::testing::WorkingDirectory here(work);
    fs::rename(work, directory_ / "away");
    // The working directory moved with its files; the set named by its old full path is gone.
    LinkFault fault = LinkCharacterSet((work / "SET1.DAT").string(), "LISTE.TXT");
    EXPECT_NE(fault.kind, Kind::None);
    EXPECT_EQ(ReadHostFile(directory_ / "away" / "SET1.DAT"), kOldSet);
    EXPECT_EQ(ReadHostFile(directory_ / "away" / "SET1.SIK"), kOldBackup);
}

}  // namespace
}  // namespace yal::font
