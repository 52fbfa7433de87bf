/*
 * Checks saving a file in one step, with or without a backup, and the two-step form in which a
 * replacement is first prepared and later committed. A save hands back an empty optional on
 * success, or a failure that names the step and a DOS error code. The tests provoke failures with
 * real means, such as size limits, permission bits, a FIFO and links, and then look at the old
 * content and count the directory entries to find leftovers. Process-wide settings changed on the
 * way are put back before the first assertion that could leave the test.
 */
#include "platform/files/safe_file_save.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/files/dos_path.hpp"
#include "platform/files/prepared_replacement.hpp"
#include "platform/testing/permission_bits.hpp"
#include "platform/testing/program_run.hpp"

namespace fs = std::filesystem;

namespace yal::platform {
namespace {

class SafeFileSave : public ::testing::Test {
protected:
    std::string Dos(const std::string& name) const { return DosNameOf(directory_ / name); }
    testing::TemporaryDirectory directory_;
};

TEST_F(SafeFileSave, ReplacesTheFileAndKeepsTheOldAsBackup) {
    testing::WriteHostFile(directory_ / "T.TXT", "old");
    ::chmod((directory_ / "T.TXT").c_str(), 0640);
    // The result holds a failure, so false means that the save went well.
    ASSERT_FALSE(SaveFileSafely(Dos("T.TXT"), "new", Dos("T.BAK")));
    EXPECT_EQ(testing::ReadHostFile(directory_ / "T.TXT"), "new");
    EXPECT_EQ(testing::ReadHostFile(directory_ / "T.BAK"), "old");
    EXPECT_EQ(fs::status(directory_ / "T.TXT").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The second save finds a backup already there and must replace it: T.BAK goes from \"old\" to
    // \"new\", the content T.TXT had just before.
    ASSERT_FALSE(SaveFileSafely(Dos("T.TXT"), "newer", Dos("T.BAK")));
    EXPECT_EQ(testing::ReadHostFile(directory_ / "T.BAK"), "new");
}

TEST_F(SafeFileSave, SavingThroughALinkKeepsTheLink) {
    testing::WriteHostFile(directory_ / "real.txt", "old");
    fs::create_symlink(directory_ / "real.txt", directory_ / "link.txt");
    ASSERT_FALSE(SaveFileSafely(Dos("link.txt"), "new"));
    EXPECT_TRUE(fs::is_symlink(directory_ / "link.txt"));
    EXPECT_EQ(testing::ReadHostFile(directory_ / "real.txt"), "new");
}

TEST_F(SafeFileSave, AFileNamedLikeItsBackupIsNotLost) {
    testing::WriteHostFile(directory_ / "X.BAK", "old");
    // With one name for both roles, a backup made last would put the old text over the new one.
    // The new text has to win.
    ASSERT_FALSE(SaveFileSafely(Dos("X.BAK"), "new", Dos("X.BAK")));
    EXPECT_EQ(testing::ReadHostFile(directory_ / "X.BAK"), "new");
}

// A write that runs out of room (here: the file size limit) leaves the old file whole.
TEST_F(SafeFileSave, AWriteErrorLeavesTheOldFileAndNoLeftovers) {
    testing::WriteHostFile(directory_ / "W.TXT", "old");
    // RLIMIT_FSIZE stands in for a full disk. It holds for the whole process, so the old value is
    // kept for putting it back.
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct sigaction ignore {}, previous {};
    // By default SIGXFSZ ends the process when a write passes the limit; ignored, it lets the
    // write fail with an error that the save can report.
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &previous);
    // Just the soft limit is lowered. The hard limit stays, because a process without privileges
    // could not raise it again.
    struct rlimit small = saved;
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // Of the 1000 bytes at most 100 fit, so the failure comes in the middle of the data and not
    // when the file is created. Limit and signal action are restored before the assertions, which
    // may return early.
    std::optional<SaveFailure> failure = SaveFileSafely(Dos("W.TXT"), std::string(1000, 'x'), Dos("W.BAK"));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::sigaction(SIGXFSZ, &previous, nullptr);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->step, SaveStep::Write);
    EXPECT_EQ(failure->error.code, 101);  // no room for the file: a full disk to DOS
    EXPECT_EQ(testing::ReadHostFile(directory_ / "W.TXT"), "old");
    // No backup may appear either: the old file must not be moved or copied to W.BAK until the new
    // one is completely written.
    EXPECT_FALSE(fs::exists(directory_ / "W.BAK"));
    EXPECT_EQ(std::distance(fs::directory_iterator(directory_.path()), fs::directory_iterator()), 1);
}

// Every save once wrote to the fixed name "<file>.yal-new" and followed a link planted there.
TEST_F(SafeFileSave, ALinkPlantedBesideTheFileLeavesItsTargetUntouched) {
    testing::WriteHostFile(directory_ / "VICTIM", "precious");
    testing::WriteHostFile(directory_ / "D.LAB", "old");
    fs::create_symlink(directory_ / "VICTIM", directory_ / "D.LAB.yal-new");
    ASSERT_FALSE(SaveFileSafely(Dos("D.LAB"), "new"));
    EXPECT_EQ(testing::ReadHostFile(directory_ / "VICTIM"), "precious");
    EXPECT_FALSE(fs::is_symlink(directory_ / "D.LAB"));
    EXPECT_EQ(testing::ReadHostFile(directory_ / "D.LAB"), "new");
    EXPECT_TRUE(fs::is_symlink(directory_ / "D.LAB.yal-new"));  // not ours to remove
    // The three are VICTIM, D.LAB and the link; a fourth would be a leftover temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(directory_.path()), fs::directory_iterator()), 3);
}

TEST_F(SafeFileSave, ANewFileGetsThePermissionsOfAPlainCreation) {
    // The umask is fixed so that the result does not depend on who runs the test: 0666 without 022
    // gives 0644. A temporary file made with mode 0600 would fail here unless its mode is set
    // afterwards.
    mode_t saved = ::umask(022);
    std::optional<SaveFailure> failure = SaveFileSafely(Dos("NEW.TXT"), "x");
    ::umask(saved);
    ASSERT_FALSE(failure);
    EXPECT_EQ(fs::status(directory_ / "NEW.TXT").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

// Renaming over a write-protected file once replaced it anyway.
TEST_F(SafeFileSave, AWriteProtectedFileIsLeftAsItIs) {
    testing::WriteHostFile(directory_ / "RO.LAB", "old");
    fs::permissions(directory_ / "RO.LAB", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    std::optional<SaveFailure> failure = SaveFileSafely(Dos("RO.LAB"), "new");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->step, SaveStep::Create);
    // 5 is the DOS code for access denied; the two-step form has to refuse with the same code,
    // before there is anything to commit.
    EXPECT_EQ(failure->error.code, 5);
    EXPECT_EQ(PreparedReplacement::Prepare(Dos("RO.LAB"), "new").error().code, 5);
    EXPECT_EQ(testing::ReadHostFile(directory_ / "RO.LAB"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(directory_.path()), fs::directory_iterator()), 1);
}

// Renaming the new file over a FIFO, a directory or a device reached through a link would
// destroy it: such a name is refused and left as it was.
TEST_F(SafeFileSave, WhatIsNoRegularFileIsNeverReplaced) {
    // Opening a FIFO for writing normally waits for a reader, and there is none here, so a save
    // that opened it that way would hang instead of failing.
    ASSERT_EQ(::mkfifo((directory_ / "ROHR").c_str(), 0600), 0);
    fs::create_directory(directory_ / "ORDNER");
    fs::create_symlink(directory_ / "ROHR", directory_ / "LINK");
    // LINK leads to the FIFO, so the kind of file has to be judged at the link's target.
    for (const char* name : {"ROHR", "ORDNER", "LINK"}) {
        std::optional<SaveFailure> failure = SaveFileSafely(Dos(name), "new");
        ASSERT_TRUE(failure) << name;
        EXPECT_EQ(failure->step, SaveStep::Create) << name;
    }
    EXPECT_TRUE(fs::is_fifo(directory_ / "ROHR"));
    EXPECT_TRUE(fs::is_directory(directory_ / "ORDNER"));
    EXPECT_TRUE(fs::is_symlink(directory_ / "LINK"));
    EXPECT_EQ(std::distance(fs::directory_iterator(directory_.path()), fs::directory_iterator()), 3);
}

// The new file is complete on the disk before the work it records is done, and only its
// commit changes the name; one never committed leaves nothing behind.
TEST_F(SafeFileSave, APreparedReplacementChangesTheNameOnlyWhenCommitted) {
    testing::WriteHostFile(directory_ / "OK.LAB", "old");
    fs::permissions(directory_ / "OK.LAB", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    {
        // The block destroys this replacement without a commit. The entry count at the end of the
        // test would show its file if it stayed.
        auto dropped = PreparedReplacement::Prepare(Dos("OK.LAB"), "dropped");
        ASSERT_TRUE(dropped.ok());
    }
    auto prepared = PreparedReplacement::Prepare(Dos("OK.LAB"), "new");
    ASSERT_TRUE(prepared.ok());
    // Prepare has succeeded, yet the name still shows the old content; that changes with Commit.
    EXPECT_EQ(testing::ReadHostFile(directory_ / "OK.LAB"), "old");
    ASSERT_TRUE((*prepared)->Commit().ok());
    EXPECT_EQ(testing::ReadHostFile(directory_ / "OK.LAB"), "new");
    EXPECT_EQ(fs::status(directory_ / "OK.LAB").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_FALSE(PreparedReplacement::Prepare(Dos("none") + "\\X.LAB", "x").ok());
    EXPECT_EQ(std::distance(fs::directory_iterator(directory_.path()), fs::directory_iterator()), 1);
}

// A directory held open for reading could not be had where one may write but not list.
TEST_F(SafeFileSave, ADirectoryThatMayNotBeListedStillTakesTheSave) {
    fs::create_directory(directory_ / "EINWURF");
    testing::WriteHostFile(directory_ / "EINWURF" / "T.TXT", "old");
    std::optional<SaveFailure> failure;
    {
        // Root passes over permission bits, so mode 0300 would prove nothing for it; where that
        // privilege cannot be given up, the test is skipped.
        testing::PermissionBitsHold bitsHold;
        if (!bitsHold.applies()) GTEST_SKIP() << "no right to give up root's pass over permission bits";
        ::chmod((directory_ / "EINWURF").c_str(), 0300);
        // Mode 0300 allows creating and renaming entries but not listing them. The mode goes back
        // to 0700 afterwards, since the entry count below has to read the directory.
        failure = SaveFileSafely(Dos("EINWURF") + "\\T.TXT", "new");
        ::chmod((directory_ / "EINWURF").c_str(), 0700);
    }
    EXPECT_FALSE(failure);
    EXPECT_EQ(testing::ReadHostFile(directory_ / "EINWURF" / "T.TXT"), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(directory_ / "EINWURF"), fs::directory_iterator()), 1);
}

TEST_F(SafeFileSave, ANameInAMissingDirectoryFailsToCreate) {
    std::optional<SaveFailure> failure = SaveFileSafely(Dos("none") + "\\T.TXT", "x");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->step, SaveStep::Create);
    // The exact code is left open; it just must not be 0, which would read as no error.
    EXPECT_NE(failure->error.code, 0);
}

}  // namespace
}  // namespace yal::platform
