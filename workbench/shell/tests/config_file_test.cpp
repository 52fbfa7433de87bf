/*
 * Checks how YAL_CONF.CFG is created, read, repaired and saved, with a fresh temporary directory
 * as the program directory of each test. The tests write raw bytes to the host file, load them
 * through the DOS form of the directory and compare the settings or the bytes written back. The
 * file holds one setting a line: palette, title switch, program directory, macro file, label
 * program, file mask, printer port and viewer row. Loading and filling in the start-up defaults
 * are two steps, and some tests look at the settings between them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/testing/program_run.hpp"
#include "workbench/shell/config_file.hpp"
#include "workbench/shell/program_dir.hpp"

namespace fs = std::filesystem;

namespace yal::workbench {
namespace {

class ConfigurationFile : public ::testing::Test {
protected:
    std::string Dir(const fs::path& host) const { return ProgramDirOf(host); }
    void WriteConfiguration(const std::string& bytes) { testing::WriteHostFile(home_ / "YAL_CONF.CFG", bytes); }
    std::string ReadConfiguration(const fs::path& directory) const {
        return testing::ReadHostFile(directory / "YAL_CONF.CFG");
    }
    // A failed load is recorded as a test failure and replaced by a default-built configuration,
    // so the caller can go on without dereferencing an error.
    Configuration Load() {
        auto loaded = LoadConfiguration(Dir(home_));
        EXPECT_TRUE(loaded.ok());
        return loaded.ok() ? *loaded : Configuration{};
    }
    testing::TemporaryDirectory directory_;
    fs::path home_ = directory_.path();
};

TEST_F(ConfigurationFile, ProgramDirIsTheDosFormWithABackslash) {
    std::string dir = Dir(home_);
    EXPECT_EQ(dir.substr(0, 3), "C:\\");
    EXPECT_EQ(dir.back(), '\\');
    testing::EnvironmentVariable yalHome("YAL_HOME", home_.string());
    EXPECT_EQ(StartingProgramDir(), dir);
}

TEST_F(ConfigurationFile, AMissingFileIsCreatedWithTheDefaults) {
    Configuration loaded = Load();
    std::string dir = Dir(home_);
    EXPECT_EQ(ReadConfiguration(home_), "3\r\ntitel\r\n" + dir + "\r\nMAKROS.MAK\r\nMARKOLAN.EXE\r\n*.*\r\nPRN\r\n5\r\n");
    EXPECT_EQ(FormatConfiguration(loaded), ReadConfiguration(home_));
}

// Loading succeeds although the directory does not exist; besides palette and title it still sets
// the program directory and viewer row 5. ApplyStartupDefaults then fills the mask, port and label
// program but leaves the macro file name empty.
TEST_F(ConfigurationFile, ANonCreatableFileLeavesOnlyPaletteAndTitle) {
    fs::path missing = home_ / "nicht-da";
    auto loaded = LoadConfiguration(Dir(missing));
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(loaded->PaletteNumber, "3");
    EXPECT_EQ(loaded->TitleSwitch, "titel");
    EXPECT_EQ(loaded->ProgramDir, Dir(missing));
    EXPECT_EQ(loaded->MacroFileName, "");
    EXPECT_EQ(loaded->FileMask, "");
    EXPECT_EQ(loaded->ViewerTop, "5");
    ApplyStartupDefaults(*loaded);
    EXPECT_EQ(loaded->FileMask, "*.*");
    EXPECT_EQ(loaded->PrinterPort, "PRN");
    EXPECT_EQ(loaded->LabelProgram, "MARKOLAN.EXE");
    EXPECT_EQ(loaded->MacroFileName, "");
}

TEST_F(ConfigurationFile, AnUnknownPaletteCountsAsThreeAndIsSavedSo) {
    WriteConfiguration("7\r\ntitel aus\r\n" + Dir(home_) + "\r\nM.MAK\r\nMARKOLAN.EXE\r\n*.LAB\r\nLPT2\r\n12\r\n");
    Configuration loaded = Load();
    EXPECT_EQ(loaded.PaletteNumber, "3");
    EXPECT_EQ(loaded.TitleSwitch, "titel aus");
    EXPECT_EQ(loaded.PrinterPort, "LPT2");
    ASSERT_TRUE(SaveConfiguration(loaded).ok());
    EXPECT_EQ(ReadConfiguration(home_).substr(0, 3), "3\r\n");
}

TEST_F(ConfigurationFile, AShortFileLeavesTheRestEmptyUntilStartUpFillsIt) {
    WriteConfiguration("2\r\ntitel\r\n" + Dir(home_) + "\r\n");
    Configuration loaded = Load();
    EXPECT_EQ(loaded.PaletteNumber, "2");
    EXPECT_EQ(loaded.MacroFileName, "");
    EXPECT_EQ(loaded.ViewerTop, "5");
    ApplyStartupDefaults(loaded);
    EXPECT_EQ(loaded.MacroFileName, "");
    EXPECT_EQ(loaded.FileMask, "*.*");
    EXPECT_EQ(loaded.PrinterPort, "PRN");
    EXPECT_EQ(loaded.LabelProgram, "MARKOLAN.EXE");
}

// Line ends of a bare LF are accepted, and the empty second line gives an empty title switch, not
// the default. Since line three names another directory, saving writes YAL_CONF.CFG there and
// leaves the one that was read untouched.
TEST_F(ConfigurationFile, LineThreeMovesTheProgramDirectory) {
    fs::path elsewhere = home_ / "alt";
    fs::create_directories(elsewhere);
    WriteConfiguration("1\n\n" + Dir(elsewhere) + "\nMAKROS.MAK\nMARKOLAN.EXE\n*.*\nPRN\n5\n");
    Configuration loaded = Load();
    EXPECT_EQ(loaded.ProgramDir, Dir(elsewhere));
    EXPECT_EQ(loaded.TitleSwitch, "");
    loaded.FileMask = "*.TXT";
    ASSERT_TRUE(SaveConfiguration(loaded).ok());
    EXPECT_NE(ReadConfiguration(elsewhere).find("*.TXT\r\n"), std::string::npos);
    EXPECT_EQ(ReadConfiguration(home_).find("*.TXT"), std::string::npos);
}

TEST_F(ConfigurationFile, ProgramDirectoryLinesAreMadeUsable) {
    // Without a directory the workbench would keep (and delete) its files wherever the
    // user happens to be; without the backslash every name would run into the directory.
    WriteConfiguration("3\r\ntitel\r\n\r\n");
    EXPECT_EQ(Load().ProgramDir, Dir(home_));
    std::string withoutBackslash = Dir(home_);
    withoutBackslash.pop_back();
    WriteConfiguration("3\r\ntitel\r\n" + withoutBackslash + "\r\n");
    EXPECT_EQ(Load().ProgramDir, Dir(home_));
}

// Names of 100 characters shrink to 79 and a mask of 300 to 255; the surplus is dropped and does
// not spill into the next setting.
TEST_F(ConfigurationFile, LongLinesAreCutToTheirSettings) {
    std::string longName(100, 'M');
    std::string longMask(300, '*');
    WriteConfiguration("3\r\ntitel\r\n" + Dir(home_) + "\r\n" + longName + "\r\n" + longName + "\r\n" + longMask + "\r\n");
    Configuration loaded = Load();
    EXPECT_EQ(loaded.MacroFileName, std::string(79, 'M'));
    EXPECT_EQ(loaded.LabelProgram, std::string(79, 'M'));
    EXPECT_EQ(loaded.FileMask, std::string(255, '*'));
}

// A directory under the file's name makes both reading and writing fail. Unlike a missing file
// this is reported as an error, and the directory stays in place.
TEST_F(ConfigurationFile, AnUnreadableFileAndAFailedSaveAreErrors) {
    fs::create_directories(home_ / "YAL_CONF.CFG");
    EXPECT_FALSE(LoadConfiguration(Dir(home_)).ok());
    Configuration configuration = DefaultConfiguration(Dir(home_));
    EXPECT_FALSE(SaveConfiguration(configuration).ok());
    EXPECT_TRUE(fs::is_directory(home_ / "YAL_CONF.CFG"));
}

}  // namespace
}  // namespace yal::workbench

namespace yal::workbench {
namespace {

// Each call reads the file anew, so a changed line seven counts at once. The port passed in is the
// answer when there is no file and when the line is empty.
TEST_F(ConfigurationFile, RawPrintingReadsLineSevenNow) {
    std::string dir = Dir(home_);
    EXPECT_EQ(ConfiguredPrinterPort(dir, "LPT1"), "LPT1");
    WriteConfiguration("3\r\ntitel\r\n" + dir + "\r\nM\r\nL\r\n*.*\r\nC:\\OUT.PRN\r\n5\r\n");
    EXPECT_EQ(ConfiguredPrinterPort(dir, "LPT1"), "C:\\OUT.PRN");
    WriteConfiguration("3\r\ntitel\r\n" + dir + "\r\nM\r\nL\r\n*.*\r\n\r\n5\r\n");
    EXPECT_EQ(ConfiguredPrinterPort(dir, "LPT1"), "LPT1");
}

}  // namespace
}  // namespace yal::workbench
