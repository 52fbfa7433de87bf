#include "label/serial_store.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "label/label_file.hpp"
#include "platform/testing/program_run.hpp"

namespace yal::label {
namespace {

using testing::ReadHostFile;
using testing::WriteHostFile;

const std::string kOld = "LETZTE SERIENNUMMER ________:100\r\nLABELTEXT:\r\n~SER_NR~\r\n";
const std::string kNew = "LETZTE SERIENNUMMER ________:105\r\nLABELTEXT:\r\n~SER_NR~\r\n";

class SerialStore : public ::testing::Test {
protected:
    testing::TemporaryDirectory directory_;
    testing::WorkingDirectory inside_{directory_.path()};
};

TEST_F(SerialStore, OldFileBecomesTheBackupAndAnOlderBackupGoes) {
    WriteHostFile(directory_ / "SERIE.LAB", kOld);
    WriteHostFile(directory_ / "LABELDAT.ALT", "older");
    ASSERT_TRUE(StoreSerialNumber("SERIE.LAB", 105).ok());
    EXPECT_EQ(ReadHostFile(directory_ / "SERIE.LAB"), kNew);
    EXPECT_EQ(ReadHostFile(directory_ / "LABELDAT.ALT"), kOld);
    // No temporary file is left beside the label file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory_.path()), {}), 2);
}

TEST_F(SerialStore, LabelFileOnAnotherFileSystemIsBackedUpByCopying) {
    std::string pattern = "/dev/shm/yal-label-XXXXXX";
    if (!::mkdtemp(pattern.data())) GTEST_SKIP() << "no /dev/shm to put a label file on another file system";
    std::filesystem::path other = pattern;
    struct stat here {}, there {};
    ::stat(directory_.path().c_str(), &here);
    ::stat(other.c_str(), &there);
    if (here.st_dev == there.st_dev) {
        std::filesystem::remove_all(other);
        GTEST_SKIP() << "/dev/shm is on the same file system as the temporary directory";
    }
    WriteHostFile(other / "SERIE.LAB", kOld);
    Status stored = StoreSerialNumber((other / "SERIE.LAB").string(), 105);
    std::string label = ReadHostFile(other / "SERIE.LAB");
    std::filesystem::remove_all(other);
    ASSERT_TRUE(stored.ok()) << stored.error().message;
    EXPECT_EQ(label, kNew);
    EXPECT_EQ(ReadHostFile(directory_ / "LABELDAT.ALT"), kOld);
}

// The backup must hold the old text, not a second way to the file that now has the new one.
TEST_F(SerialStore, SymbolicLinkToTheLabelFileGetsABackupOfTheOldText) {
    std::filesystem::create_directory(directory_ / "ablage");
    WriteHostFile(directory_ / "ablage" / "SERIE.LAB", kOld);
    std::filesystem::create_symlink("ablage/SERIE.LAB", directory_ / "SERIE.LAB");
    ASSERT_TRUE(StoreSerialNumber("SERIE.LAB", 105).ok());
    EXPECT_TRUE(std::filesystem::is_symlink(directory_ / "SERIE.LAB"));
    EXPECT_EQ(ReadHostFile(directory_ / "ablage" / "SERIE.LAB"), kNew);
    EXPECT_FALSE(std::filesystem::is_symlink(directory_ / "LABELDAT.ALT"));
    EXPECT_EQ(ReadHostFile(directory_ / "LABELDAT.ALT"), kOld);
}

TEST_F(SerialStore, LabelFileNamedLikeTheBackupIsNotLost) {
    WriteHostFile(directory_ / "LABELDAT.ALT", kOld);
    ASSERT_TRUE(StoreSerialNumber("labeldat.alt", 105).ok());
    EXPECT_EQ(ReadHostFile(directory_ / "LABELDAT.ALT"), kNew);
}

TEST_F(SerialStore, MissingLabelFileIsAnError) {
    Status stored = StoreSerialNumber("FEHLT.LAB", 1);
    ASSERT_FALSE(stored.ok());
    EXPECT_EQ(stored.error().code, 2);
    EXPECT_FALSE(std::filesystem::exists(directory_ / "LABELDAT.ALT"));
}

}  // namespace
}  // namespace yal::label
