/*
 * Checks how a new serial number gets into a label file while the old file is kept as LABELDAT.ALT
 * in the working directory. An update has two steps: Prepare takes the highest number planned and
 * leaves the label file as it was, then Commit stores the number really used. The outcome reports
 * label file and backup separately, because a failed backup does not undo a stored number. The
 * tests compare whole files and count directory entries, so a forgotten temporary file is noticed.
 */
#include "label/serial_store.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "label/label_file.hpp"
#include "platform/testing/program_run.hpp"

namespace yal::label {
namespace {

using testing::ReadHostFile;
using testing::WriteHostFile;

// Both texts differ only in the number, so comparing with kNew also proves that the other lines
// and the CR LF ends came through unchanged.
const std::string kOld = "LETZTE SERIENNUMMER ________:100\r\nLABELTEXT:\r\n~SER_NR~\r\n";
const std::string kNew = "LETZTE SERIENNUMMER ________:105\r\nLABELTEXT:\r\n~SER_NR~\r\n";

bool Stored(const SerialStoreOutcome& outcome) { return outcome.labelFile.ok() && outcome.backup.ok(); }

// Both steps of an update at once, a failure to prepare counted as the label file's.
SerialStoreOutcome StoreSerialNumber(std::string_view labelFileName, std::int32_t serial) {
    auto store = SerialStore::Prepare(labelFileName, serial);
    if (!store) return {store.error(), {}};
    return (*store)->Commit(serial);
}

class SerialNumberUpdate : public ::testing::Test {
protected:
    // The order of the members matters: inside_ needs the path of directory_, and being declared
    // later it is destroyed first, before the directory itself.
    testing::TemporaryDirectory directory_;
    testing::WorkingDirectory inside_{directory_.path()};
};

TEST_F(SerialNumberUpdate, OldFileBecomesTheBackupAndAnOlderBackupGoes) {
    WriteHostFile(directory_ / "SERIE.LAB", kOld);
    WriteHostFile(directory_ / "LABELDAT.ALT", "older");
    ASSERT_TRUE(Stored(StoreSerialNumber("SERIE.LAB", 105)));
    EXPECT_EQ(ReadHostFile(directory_ / "SERIE.LAB"), kNew);
    EXPECT_EQ(ReadHostFile(directory_ / "LABELDAT.ALT"), kOld);
    // No temporary file is left beside the label file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory_.path()), {}), 2);
}

TEST_F(SerialNumberUpdate, LabelFileOnAnotherFileSystemIsBackedUpByCopying) {
    std::string pattern = "/dev/shm/yal-label-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so pattern holds the real path afterwards.
    if (!::mkdtemp(pattern.data())) GTEST_SKIP() << "no /dev/shm to put a label file on another file system";
    std::filesystem::path other = pattern;
    struct stat here {}, there {};
    ::stat(directory_.path().c_str(), &here);
    ::stat(other.c_str(), &there);
    // Equal device numbers mean one file system, where the test would prove nothing. Neither a
    // rename nor a hard link can cross from one file system to another, which is why the backup
    // has to be copied here.
    if (here.st_dev == there.st_dev) {
        std::filesystem::remove_all(other);
        GTEST_SKIP() << "/dev/shm is on the same file system as the temporary directory";
    }
    WriteHostFile(other / "SERIE.LAB", kOld);
    SerialStoreOutcome stored = StoreSerialNumber((other / "SERIE.LAB").string(), 105);
    // Read and cleaned up before the first ASSERT, since a failing one leaves the test at once and
    // the directory lies outside the fixture's care.
    std::string label = ReadHostFile(other / "SERIE.LAB");
    std::filesystem::remove_all(other);
    ASSERT_TRUE(Stored(stored));
    EXPECT_EQ(label, kNew);
    EXPECT_EQ(ReadHostFile(directory_ / "LABELDAT.ALT"), kOld);
}

// The backup must hold the old text, not a second way to the file that now has the new one.
TEST_F(SerialNumberUpdate, SymbolicLinkToTheLabelFileGetsABackupOfTheOldText) {
    std::filesystem::create_directory(directory_ / "ablage");
    WriteHostFile(directory_ / "ablage" / "SERIE.LAB", kOld);
    // A relative target is resolved from the directory of the link, not from the working
    // directory.
    std::filesystem::create_symlink("ablage/SERIE.LAB", directory_ / "SERIE.LAB");
    ASSERT_TRUE(Stored(StoreSerialNumber("SERIE.LAB", 105)));
    // The link must outlive the update: a new file renamed over it would leave the old number in
    // "ablage".
    EXPECT_TRUE(std::filesystem::is_symlink(directory_ / "SERIE.LAB"));
    EXPECT_EQ(ReadHostFile(directory_ / "ablage" / "SERIE.LAB"), kNew);
    EXPECT_FALSE(std::filesystem::is_symlink(directory_ / "LABELDAT.ALT"));
    EXPECT_EQ(ReadHostFile(directory_ / "LABELDAT.ALT"), kOld);
}

TEST_F(SerialNumberUpdate, LabelFileNamedLikeTheBackupIsNotLost) {
    WriteHostFile(directory_ / "LABELDAT.ALT", kOld);
    // The lower-case name finds the upper-case file. Label file and backup are then the same file,
    // and the new text must win, or the number would be lost.
    ASSERT_TRUE(Stored(StoreSerialNumber("labeldat.alt", 105)));
    EXPECT_EQ(ReadHostFile(directory_ / "LABELDAT.ALT"), kNew);
}

TEST_F(SerialNumberUpdate, MissingLabelFileIsAnError) {
    SerialStoreOutcome stored = StoreSerialNumber("FEHLT.LAB", 1);
    ASSERT_FALSE(stored.labelFile.ok());
    // DOS error 2 is "file not found". A failed update must not create a backup either.
    EXPECT_EQ(stored.labelFile.error().code, 2);
    EXPECT_FALSE(std::filesystem::exists(directory_ / "LABELDAT.ALT"));
}

// A backup that could not be made once ended the run as if the number had not been stored.
TEST_F(SerialNumberUpdate, ABackupThatCannotBeMadeDoesNotKeepTheNumberFromBeingStored) {
    WriteHostFile(directory_ / "SERIE.LAB", kOld);
    // A directory under the backup's name cannot be replaced by a file, which makes the backup
    // fail while the label file can still be written.
    std::filesystem::create_directory(directory_ / "LABELDAT.ALT");
    SerialStoreOutcome stored = StoreSerialNumber("SERIE.LAB", 105);
    EXPECT_TRUE(stored.labelFile.ok());
    EXPECT_FALSE(stored.backup.ok());
    EXPECT_EQ(ReadHostFile(directory_ / "SERIE.LAB"), kNew);
    EXPECT_TRUE(std::filesystem::is_empty(directory_ / "LABELDAT.ALT"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory_.path()), {}), 2);
}

TEST_F(SerialNumberUpdate, ALinkPlantedAsTheBackupIsReplacedNotFollowed) {
    WriteHostFile(directory_ / "SERIE.LAB", kOld);
    WriteHostFile(directory_ / "VICTIM", "precious");
    // Writing through this link would overwrite the file it points to; the backup must take the
    // place of the link itself.
    std::filesystem::create_symlink(directory_ / "VICTIM", directory_ / "LABELDAT.ALT");
    ASSERT_TRUE(Stored(StoreSerialNumber("SERIE.LAB", 105)));
    EXPECT_EQ(ReadHostFile(directory_ / "VICTIM"), "precious");
    EXPECT_FALSE(std::filesystem::is_symlink(directory_ / "LABELDAT.ALT"));
    EXPECT_EQ(ReadHostFile(directory_ / "LABELDAT.ALT"), kOld);
}

// A run the import ended early used fewer numbers than it planned: the last one it used counts.
TEST_F(SerialNumberUpdate, ARunThatUsedFewerNumbersStoresTheLastItUsed) {
    WriteHostFile(directory_ / "SERIE.LAB", kOld);
    // Planned up to 110, while 105 is committed below. Between the two steps the file still shows
    // 100, so an end of the run before Commit leaves the old number.
    auto store = SerialStore::Prepare("SERIE.LAB", 110);
    ASSERT_TRUE(store.ok());
    EXPECT_EQ(ReadHostFile(directory_ / "SERIE.LAB"), kOld);
    ASSERT_TRUE(Stored((*store)->Commit(105)));
    EXPECT_EQ(ReadHostFile(directory_ / "SERIE.LAB"), kNew);
    EXPECT_EQ(ReadHostFile(directory_ / "LABELDAT.ALT"), kOld);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory_.path()), {}), 2);
}

// Renaming the new file over a write-protected one once changed it anyway.
TEST_F(SerialNumberUpdate, AWriteProtectedLabelFileAndItsBackupStayAsTheyAre) {
    WriteHostFile(directory_ / "SERIE.LAB", kOld);
    WriteHostFile(directory_ / "LABELDAT.ALT", "older");
    // A rename asks for write permission on the directory, not on the file it replaces, so the
    // file's own protection has to be checked separately.
    std::filesystem::permissions(directory_ / "SERIE.LAB", std::filesystem::perms::owner_read);
    SerialStoreOutcome stored = StoreSerialNumber("SERIE.LAB", 105);
    // DOS error 5 is "access denied". The older backup must survive too, as no new label file came
    // about.
    EXPECT_EQ(stored.labelFile.error().code, 5);
    EXPECT_EQ(ReadHostFile(directory_ / "SERIE.LAB"), kOld);
    EXPECT_EQ(ReadHostFile(directory_ / "LABELDAT.ALT"), "older");
}

}  // namespace
}  // namespace yal::label
