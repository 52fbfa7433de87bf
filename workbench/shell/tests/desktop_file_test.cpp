/*
 * Checks how the list of desktop entries is loaded from, saved to and cleared in YAL_EDIT.DSK. The
 * functions under test take no path, so the fixture sets up a temporary working directory and the
 * tests look at the file there. Loading is expected to give an empty list when the name holds
 * nothing readable, while saving and clearing report failure.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/testing/program_run.hpp"
#include "workbench/shell/desktop_file.hpp"

namespace fs = std::filesystem;

namespace yal::workbench {
namespace {

class DesktopFile : public ::testing::Test {
protected:
    std::string Read() const { return testing::ReadHostFile(directory_ / "YAL_EDIT.DSK"); }
    testing::TemporaryDirectory directory_;
    // Built from directory_.path(), so it has to be declared after directory_.
    testing::WorkingDirectory here_{directory_.path()};
};

TEST_F(DesktopFile, AMissingFileIsCreatedEmpty) {
    EXPECT_TRUE(LoadDesktopNames().empty());
    ASSERT_TRUE(fs::exists(directory_ / "YAL_EDIT.DSK"));
    EXPECT_EQ(Read(), "");
}

// A link at the name, even one that leads nowhere yet, once had its target made at the start.
TEST_F(DesktopFile, TheStartNeverMakesTheTargetOfALinkAtTheName) {
    testing::TemporaryDirectory elsewhere;
    fs::create_symlink(elsewhere / "MADE.BY.YAL", directory_ / "YAL_EDIT.DSK");
    EXPECT_TRUE(LoadDesktopNames().empty());
    // The link leads to a missing file; had the start created a file through it, that file would
    // now exist.
    EXPECT_FALSE(fs::exists(elsewhere / "MADE.BY.YAL"));
    EXPECT_TRUE(fs::is_symlink(directory_ / "YAL_EDIT.DSK"));
}

// A FIFO under the name once held the workbench at start-up until someone wrote to it.
TEST_F(DesktopFile, AFifoUnderTheNameGivesNoNamesAndNoWait) {
    ASSERT_EQ(::mkfifo((directory_ / "YAL_EDIT.DSK").c_str(), 0600), 0);
    EXPECT_TRUE(LoadDesktopNames().empty());
    EXPECT_EQ(fs::status(directory_ / "YAL_EDIT.DSK").type(), fs::file_type::fifo);
}

TEST_F(DesktopFile, EmptyLinesAreSkippedAndLongOnesCut) {
    // Mixed line ends and a last line without one are accepted; the 90 letters come back as 79.
    testing::WriteHostFile(directory_ / "YAL_EDIT.DSK", "\r\nC:\\A.TXT\r\n\r\n" + std::string(90, 'B') + "\nC.LAB");
    EXPECT_EQ(LoadDesktopNames(), (std::vector<std::string>{"C:\\A.TXT", std::string(79, 'B'), "C.LAB"}));
}

TEST_F(DesktopFile, SavingWritesEveryEntryCutToSixtyFour) {
    // The 70 letters are written as 64, and empty entries are kept as empty lines, which a later
    // load would skip.
    ASSERT_TRUE(SaveDesktop({"", "C:\\A.TXT", std::string(70, 'X'), ""}).ok());
    EXPECT_EQ(Read(), "\r\nC:\\A.TXT\r\n" + std::string(64, 'X') + "\r\n\r\n");
    ASSERT_TRUE(SaveDesktop({}).ok());
    EXPECT_EQ(Read(), "");
}

TEST_F(DesktopFile, ClearingEmptiesTheFile) {
    ASSERT_TRUE(SaveDesktop({"", "A"}).ok());
    ASSERT_TRUE(ClearDesktop().ok());
    EXPECT_EQ(Read(), "");
}

TEST_F(DesktopFile, AFileThatCannotBeReplacedIsAnError) {
    // A directory under the name makes both writes fail; loading has no error to return and gives
    // an empty list.
    fs::create_directories(directory_ / "YAL_EDIT.DSK");
    EXPECT_FALSE(SaveDesktop({"A"}).ok());
    EXPECT_FALSE(ClearDesktop().ok());
    EXPECT_TRUE(LoadDesktopNames().empty());
}

}  // namespace
}  // namespace yal::workbench
