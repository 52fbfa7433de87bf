// The program directory of a workshop whose drive C: is a folder of its own and whose
// program directory (YAL_HOME, or an installed suite's per-user directory) lies outside it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/testing/fake_processes.hpp"
#include "platform/terminal/input_event.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/editor/tests/configured_workbench.hpp"
#include "workbench/shell/workbench_state.hpp"

namespace fs = std::filesystem;

namespace yal::workbench {
namespace {

namespace key = platform::key;

class ProgramDirOutsideDriveC : public testing::ConfiguredWorkbench {
protected:
    ProgramDirOutsideDriveC() {
        fs::create_directories(Program());
        fs::create_directories(Werkstatt());
        fs::copy_file(std::string(YAL_BIN_DIR) + "/YAL_HELP.HLP", Program() / "YAL_HELP.HLP");
        // A configuration whose program directory line is empty: the one found at start.
        yal::testing::WriteHostFile(Program() / "YAL_CONF.CFG",
                                    "3\r\ntitel aus\r\n\r\nMAKROS.MAK\r\nMARKOLAN.EXE\r\n*.*\r\nPRN\r\n5\r\n");
        processes.captureFile = home.path() / "child-output.txt";
    }
    fs::path Program() const { return home.path() / "yal-home"; }
    fs::path Werkstatt() const { return home.path() / "srv" / "werkstatt"; }
    bool InProgram(const std::string& name) const { return fs::exists(Program() / name); }
    // The start of StartConfigured, whose configuration lies in the program directory here.
    void StartInWerkstatt() {
        MakeApplication();
        StartWorkbench(*app, {});
    }
    // The command, its prompt answered with the input.
    void Answered(std::uint16_t command, const std::string& input) {
        Command(command);
        terminal.TypeText(input);
        terminal.Key(key::Enter);
    }

    yal::testing::EnvironmentVariable programHome{"YAL_HOME", (home.path() / "yal-home" / "").string()};
    yal::testing::EnvironmentVariable driveC{"YAL_DRIVE_C", (home.path() / "srv" / "werkstatt").string()};
    // The drive the run maps goes again with the test.
    yal::testing::EnvironmentVariable driveZ{"YAL_DRIVE_Z", ""};
    yal::testing::EnvironmentVariable image{"YAL_DISK_D", (home.path() / "disk.img").string()};
    yal::testing::EnvironmentVariable path{"PATH", std::string(YAL_BIN_DIR) + ":/usr/sbin:/usr/bin:/bin"};
    platform::RecordingProcesses processes;
    platform::ProcessesOverride processesOverride{processes};
};

// ProgramDir once became a name under C:'s folder that does not exist: no help, no saved
// configuration, no tree cache, macro files in the wrong place, and sektorix's work file
// nowhere.
TEST_F(ProgramDirOutsideDriveC, EverythingOfTheProgramDirectoryIsFoundOnADriveOfItsOwn) {
    if (!yal::testing::ToolAvailable("mkfs.fat")) GTEST_SKIP() << "mkfs.fat (dosfstools) is not installed";
    ASSERT_EQ(yal::testing::RunShell("mkfs.fat -C '" + (home.path() / "disk.img").string() + "' 1440 >/dev/null"), 0);
    yal::testing::WorkingDirectory inWerkstatt(Werkstatt());
    StartInWerkstatt();
    terminal.Then([this] {
        EXPECT_EQ(app->state().ProgramDir, "Z:\\");
        const char* mapped = std::getenv("YAL_DRIVE_Z");
        ASSERT_NE(mapped, nullptr);
        EXPECT_TRUE(fs::equivalent(mapped, Program()));
    });

    terminal.Key(key::F(1));
    terminal.Then([this] {
        EXPECT_NE(Row(3).find("═ Hilfe ═"), std::string::npos) << Row(3);
        EXPECT_EQ(FindText("nicht gefunden").y, -1);
    });
    terminal.Key(key::Esc);

    Command(cmSaveConfig);
    terminal.Then([this] {
        EXPECT_EQ(FindText("Zugriff verweigert").y, -1);
        EXPECT_NE(yal::testing::ReadHostFile(Program() / "YAL_CONF.CFG").find("\r\nZ:\\\r\n"), std::string::npos);
    });

    Command(cmFileManager);
    terminal.Then([this] { EXPECT_TRUE(InProgram("WUX_TREE.INI")); });
    terminal.Key(key::Esc);

    // A missing macro file is reported and made, in the program directory.
    Command(cmTextMacro);
    terminal.TypeText("a");
    terminal.Then([this] { EXPECT_NE(FindText("Z:\\MAKROS.MAK").y, -1); });
    terminal.Key(key::Enter);
    terminal.Key(key::Enter);
    terminal.Key(key::AltF(3));
    terminal.Then([this] { EXPECT_TRUE(InProgram("MAKROS.MAK")); });

    Answered(cmDiskRead, "d,0,1");
    terminal.Then([this] {
        ASSERT_FALSE(processes.children.empty());
        EXPECT_EQ(processes.children.back().executable.filename(), "sektorix");
        EXPECT_TRUE(InProgram("SEKTORIX.DAT")) << yal::testing::ReadHostFile(home.path() / "child-output.txt");
        ASSERT_NE(Focused(), nullptr);
        EXPECT_EQ(Focused()->editor().fileName, "Z:\\SEKTORIX.DAT");
    });
    Run();
}

}  // namespace
}  // namespace yal::workbench
