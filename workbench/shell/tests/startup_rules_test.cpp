/*
 * Checks startup rules that need no running workbench: how arguments become files to open, how the
 * program directory is found, what a full event queue drops and how the option toggles start. The
 * tests call the functions and the state directly, without a terminal or an application. Only the
 * directory tests reach outside the process's own data, through environment variables and the file
 * system.
 */
#include <gtest/gtest.h>

#include "platform/testing/program_run.hpp"
#include "workbench/shell/command_line.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/event_queue.hpp"
#include "workbench/shell/option_toggles.hpp"
#include "workbench/shell/program_dir.hpp"
#include "workbench/shell/workbench_state.hpp"

namespace yal::workbench {
namespace {

TEST(StartupFile, DirectoriesAndWildcardsOpenUntitledWindows) {
    struct Case {
        std::string argument;
        StartupFile expected;
    };
    // The last argument has 80 characters. Cut to 79 it loses the B and ends in a backslash, and
    // the *.* is added after the cut, so the result is 82 long.
    const Case cases[] = {
        {"BRIEF.TXT", {"BRIEF.TXT", false}},
        {"C:\\TEXTE\\", {"C:\\TEXTE\\*.*", true}},
        {"*.LAB", {"*.LAB", true}},
        {"LABEL?.LAB", {"LABEL?.LAB", true}},
        {std::string(90, 'A'), {std::string(79, 'A'), false}},
        // The backslash that the cut leaves at the end still means a directory.
        {std::string(78, 'A') + "\\B", {std::string(78, 'A') + "\\*.*", true}},
    };
    for (const Case& c : cases) EXPECT_EQ(StartupFileFor(c.argument), c.expected) << c.argument;
}

TEST(StartupFile, HostArgumentsAreTakenInCodePage437) {
    std::vector<StartupFile> files = StartupFilesFor({"Bücher.txt", "x\\"});
    ASSERT_EQ(files.size(), 2u);
    // In code page 437 ü is the single byte 0x81. The literal is split because the c of cher would
    // otherwise be read as a further hex digit.
    EXPECT_EQ(files[0].name, "B\x81" "cher.txt");
    EXPECT_TRUE(files[1].untitled);
}

TEST(ProgramDirectory, YalHomeWinsAndEndsWithABackslash) {
    testing::TemporaryDirectory home;
    testing::EnvironmentVariable drive("YAL_DRIVE_C", home.path().string());
    {
        testing::EnvironmentVariable variable("YAL_HOME", (home.path() / "").string());
        EXPECT_EQ(StartingProgramDir(), "C:\\");
    }
    std::filesystem::create_directory(home / "YAL");
    testing::EnvironmentVariable variable("YAL_HOME", (home / "YAL").string());
    EXPECT_EQ(StartingProgramDir(), "C:\\YAL\\");
}

TEST(ProgramDirectory, WithoutYalHomeItIsTheProgramsDirectory) {
    testing::EnvironmentVariable variable("YAL_HOME", "");
    std::filesystem::path tests = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    EXPECT_EQ(StartingProgramDir(), ProgramDirOf(tests));
    EXPECT_EQ(StartingProgramDir().back(), '\\');
}

TEST(SyntheticEvents, AFullQueueDropsItsOldestEvent) {
    SyntheticEventQueue queue;
    // Adds commands 100 to 111. The queue keeps ten, so 100 and 101 are gone, 102 comes out first
    // and nine more empty it.
    for (int i = 0; i < 12; ++i) queue.Add(tui::Event::Command(static_cast<std::uint16_t>(100 + i)));
    EXPECT_EQ(queue.Size(), SyntheticEventQueue::Limit);
    EXPECT_EQ(queue.Take()->command, 102);
    for (int i = 0; i < 9; ++i) queue.Take();
    EXPECT_FALSE(queue.Take().has_value());
}

TEST(OptionToggles, InitialFlagsMatchTheStartingTexts) {
    WorkbenchState state;
    // These three are set to the opposite of what is expected below, so the test passes only if
    // SetInitialFlags really changes them.
    state.ClearScreenOnRun = true;
    state.DiskWriteEnabled = true;
    state.Pins24 = false;
    state.SetInitialFlags();
    const std::pair<std::uint16_t, std::string_view> starting[] = {
        {cmToggleClearScreen, "[ ]"}, {cmToggleRedirect, "[X]"},
        {cmToggleReturnPrompt, "[ ]"}, {cmTogglePins, "[24]"},
        {cmToggleUpperEight, " oberen 8 "}, {cmToggleEditMode, "Text"},
        {cmToggleDiskWrite, "   NUR LESEN   "},
    };
    for (auto [command, text] : starting) {
        const OptionToggle* toggle = FindOptionToggle(command);
        ASSERT_NE(toggle, nullptr) << command;
        EXPECT_EQ(ToggleText(*toggle, state.*toggle->flag), text) << command;
        // Taking the other text twice must lead back to the first, so each toggle has exactly two
        // texts that name each other.
        EXPECT_EQ(OtherToggleText(*toggle, OtherToggleText(*toggle, text)), text);
    }
    EXPECT_EQ(FindOptionToggle(cmExit), nullptr);
}

TEST(InputBuffer, FilledByAnActionItIsCutAtEightyCharacters) {
    WorkbenchState state;
    state.SetInputBuffer(std::string(100, 'x'));
    EXPECT_EQ(state.InputBuffer.size(), 80u);
}

}  // namespace
}  // namespace yal::workbench
