/*
 * Checks how the workbench reads, changes and saves its configuration, its colours and its list of
 * open windows, by driving the whole application with scripted input. A test first writes the host
 * files it needs, then starts the application, which reads them. Keys, commands and Then steps are
 * queued, and Run plays them in order, so a check inside a step sees the state at that point of
 * the script, while a check outside runs as soon as the test reaches it. The fixtures build on one
 * another and share the application, the terminal and the files in the test's directory.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "common/text_lines.hpp"
#include "platform/cp437.hpp"
#include "platform/terminal/input_event.hpp"
#include "tui/menu_view.hpp"
#include "workbench/editor/editor_commands.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/palettes.hpp"
#include "workbench/editor/tests/configured_workbench.hpp"

namespace fs = std::filesystem;

namespace yal::workbench {
namespace {

namespace key = platform::key;

class Settings : public testing::ConfiguredWorkbench {
protected:
    // Reads the file anew at each call, so a step sees what the save before it wrote.
    std::vector<std::string> ConfigurationLines() const { return SplitTextLines(ReadFile("YAL_CONF.CFG")); }
};

TEST_F(Settings, AnUnknownPaletteStartsAsThreeAndIsSavedSo) {
    // The lines are, in order, palette, title setting, program directory, macro file, label
    // program, file mask, printer port and viewer top. Mask, port and viewer top differ from the
    // start-up defaults, so defaults can't pass for values that were read.
    WriteFile("YAL_CONF.CFG", "7\r\ntitel aus\r\n" + Dir() + "\r\nM.MAK\r\nMARKOLAN.EXE\r\n*.LAB\r\nLPT2\r\n9\r\n");
    StartConfigured();
    EXPECT_EQ(app->state().PaletteNumber, "3");
    EXPECT_EQ(app->state().FileMask, "*.LAB");
    EXPECT_EQ(app->state().ViewerTop, "9");
    Command(cmSaveConfig);
    terminal.Then([this] {
        // Only the first line changes, from 7 to 3; the other seven come back as they were read.
        EXPECT_EQ(ConfigurationLines(),
                  (std::vector<std::string>{"3", "titel aus", Dir(), "M.MAK", "MARKOLAN.EXE", "*.LAB", "LPT2", "9"}));
    });
    Run();
}

TEST_F(Settings, AThreeLineFileGetsTheStartUpDefaults) {
    // The file ends after line three, so lines four to eight have to come from the defaults, while
    // palette 1 is still taken from the file.
    WriteFile("YAL_CONF.CFG", "1\r\ntitel aus\r\n" + Dir() + "\r\n");
    StartConfigured();
    EXPECT_EQ(app->state().PaletteNumber, "1");
    EXPECT_EQ(app->state().MacroFileName, "");
    EXPECT_EQ(app->state().FileMask, "*.*");
    EXPECT_EQ(app->state().PrinterPort, "PRN");
    EXPECT_EQ(app->state().LabelProgram, "MARKOLAN.EXE");
    EXPECT_EQ(app->state().ViewerTop, "5");
}

TEST_F(Settings, LineThreeMovesTheProgramDirectoryAndAFailedSaveIsReported) {
    fs::create_directories(HostFile("ALT"));
    // The configuration is read from Dir(), but its third line names ALT, so saves go to ALT from
    // then on.
    WriteFile("YAL_CONF.CFG", "3\r\ntitel aus\r\n" + Dir() + "ALT\\\r\n");
    StartConfigured();
    EXPECT_EQ(app->state().ProgramDir, Dir() + "ALT\\");
    Command(cmSaveConfig);
    terminal.Then([this] {
        EXPECT_TRUE(fs::exists(HostFile("ALT/YAL_CONF.CFG")));
        // Removed inside the step, after the first save has been checked; the second save then has
        // no directory to write to.
        fs::remove_all(HostFile("ALT"));
    });
    Command(cmSaveConfig);
    terminal.Then([this] { EXPECT_NE(FindText("PLATTEN-/DISKETTENZUGRIFF VERWEIGERT !").y, -1); });
    terminal.Key(key::Enter);
    Run();
}

TEST_F(Settings, FileMaskAndPrinterPortAreAsked) {
    StartConfigured();
    Command(cmFileMask);
    terminal.Then([this] { EXPECT_NE(FindText("Dateinamenerweiterung vorgeben (*.*, *.TXT usw.)").y, -1); });
    terminal.Key(key::End);
    // Three backspaces for the three characters of *.*, so Enter sends an empty answer.
    terminal.Keys({key::Backspace, key::Backspace, key::Backspace});
    terminal.Key(key::Enter);
    terminal.Then([this] {
        EXPECT_EQ(app->state().FileMask, "*.???");
        EXPECT_EQ(app->state().InputBuffer, "");
    });
    Command(cmPrinterPort);
    terminal.Then([this] {
        EXPECT_NE(FindText("Druckerport angeben (PRN/LPT1, LPT2, LPT3)").y, -1);
        // The help context is 22 while the prompt is open and must be back at 0 once it is
        // answered.
        EXPECT_EQ(app->helpCtx, 22);
        EXPECT_EQ(app->state().InputBuffer, "LPT1");  // the print jobs' port of the printer presets
    });
    terminal.Key(key::End);
    terminal.Keys({key::Backspace, key::Backspace, key::Backspace, key::Backspace});
    terminal.TypeText("LPT2");
    terminal.Key(key::Enter);
    terminal.Then([this] {
        EXPECT_EQ(app->state().PrinterPort, "LPT2");
        EXPECT_EQ(app->helpCtx, 0);
    });
    // A cancel leaves the preset in the buffer: the printer port becomes the presets' port.
    Command(cmPrinterPort);
    terminal.Key(key::Esc);
    // The port was LPT2 after the step before, so LPT1 can only have come from the preset.
    terminal.Then([this] { EXPECT_EQ(app->state().PrinterPort, "LPT1"); });
    Run();
}

// Cells whose colours come from known palette entries (counted from 1).
struct PaletteProbe {
    int column, row, entry;
};

class PaletteColours : public Settings {
protected:
    // Columns and rows count from 0 but entries from 1, so entry 9 is read from palette index 8.
    void ExpectColours(const PaletteBytes& palette, const std::vector<PaletteProbe>& probes) {
        for (const PaletteProbe& probe : probes)
            EXPECT_EQ(Attr(probe.column, probe.row), palette[static_cast<std::size_t>(probe.entry - 1)])
                << "entry " << probe.entry << " at " << probe.column << "," << probe.row;
    }
    // Menu bar (2), the active editor window's frame (9) and text (13), the desktop (1)
    // right of a window 40 columns wide.
    std::vector<PaletteProbe> WindowProbes() const { return {{0, 0, 2}, {0, 1, 9}, {5, 2, 13}, {60, 15, 1}}; }
};

TEST_F(PaletteColours, EverySetShowsItsBytes) {
    WriteFile("A.TXT", "Text");
    StartConfigured({"A.TXT"});
    // A smaller window leaves the desktop's background in view.
    terminal.Then([this] { Focused()->Locate(tui::Rect(0, 0, 40, 10)); });
    terminal.Idle();
    terminal.Then([this] { ExpectColours(BuiltInColourSet(3), WindowProbes()); });
    // The start uses set 3. The index gives sets 1, 2, 3, 4 and again 1, so the last round also
    // checks the way back from 4 to 1.
    const std::uint16_t commands[] = {cmPalette1, cmPalette2, cmPalette3, cmPalette4, cmPalette1};
    for (int index = 0; index < 5; ++index) {
        int set = index % 4 + 1;
        Command(commands[index]);
        // The menu opens again at the item; close it.
        terminal.Keys({key::Esc, key::Esc, key::Esc});
        // The set is captured by value because the step runs after the loop has ended; the trace
        // is set inside the step for the same reason.
        terminal.Then([this, set] {
            SCOPED_TRACE(set);
            EXPECT_EQ(app->state().PaletteNumber, std::string(1, static_cast<char>('0' + set)));
            ExpectColours(BuiltInColourSet(set), WindowProbes());
        });
        // The prompt brings dialog entries 33, 39 and 40 onto the screen, which the window probes
        // don't cover.
        Command(cmFileMask);
        terminal.Then([this, set] {
            SCOPED_TRACE(set);
            tui::Point label = FindText("Eingabe");
            // The hot letter, then the rest of the label lit while its input line has the focus.
            ExpectColours(BuiltInColourSet(set), {{10, 8, 33}, {label.x, label.y, 40}, {label.x + 1, label.y, 39}});
        });
        terminal.Key(key::Esc);
    }
    Run();
}

TEST_F(PaletteColours, DisplaysWithoutColourUseTheirPalettes) {
    WriteFile("A.TXT", "Text");
    StartConfigured({"A.TXT"});
    terminal.Then([this] { Focused()->Locate(tui::Rect(0, 0, 40, 10)); });
    for (auto [kind, palette] : {std::pair{tui::DisplayKind::BlackWhite, &BuiltInBlackWhite()},
                                 std::pair{tui::DisplayKind::Monochrome, &BuiltInMonochrome()}}) {
        // Structured bindings need an init capture before C++20. The copy also outlives the loop
        // round that queued the step.
        terminal.Then([this, kind = kind] {
            app->displayKind = kind;
            app->Invalidate();
        });
        // The kind is switched in one step and the colours are read in a later one, with an idle
        // turn between them for the redraw.
        terminal.Idle();
        terminal.Then([this, palette = palette] { ExpectColours(*palette, WindowProbes()); });
    }
    Run();
}

class DesktopCommands : public Settings {
protected:
    std::string Desktop() const { return ReadFile("YAL_EDIT.DSK"); }
};

TEST_F(DesktopCommands, ThreeNamesOnTheCommandLineAreSavedAfterTheClipboardsEmptyLine) {
    WriteFile("YAL_EDIT.DSK", "ALT.TXT\r\n");
    StartConfigured({"A.TXT", "B.TXT", "C.TXT"});
    // The clipboard and the three named files make four.
    EXPECT_EQ(Windows().size(), 4u);  // the desktop file is not read
    Command(cmSaveDesktop);
    terminal.Then([this] { EXPECT_EQ(Desktop(), "\r\nA.TXT\r\nB.TXT\r\nC.TXT\r\n"); });
    // Clearing empties the file but not the list: saving again writes every entry.
    Command(cmClearDesktop);
    terminal.Then([this] { EXPECT_EQ(Desktop(), ""); });
    // The new window has no name yet, so it adds an empty line at the end of the list.
    Command(cmNewFile);
    Command(cmSaveDesktop);
    terminal.Then([this] { EXPECT_EQ(Desktop(), "\r\nA.TXT\r\nB.TXT\r\nC.TXT\r\n\r\n"); });
    Run();
}

TEST_F(DesktopCommands, WithoutArgumentsTheDesktopFileIsCreatedOrRead) {
    StartConfigured();
    EXPECT_TRUE(fs::exists(HostFile("YAL_EDIT.DSK")));
    EXPECT_EQ(Windows().size(), 1u);
    Command(cmSaveDesktop);
    // With only the clipboard open the file stays empty; not even the clipboard's blank line is
    // written.
    terminal.Then([this] { EXPECT_EQ(Desktop(), ""); });
    Run();

    WriteFile("DA.TXT", "da");
    // The first blank line stands for the clipboard. The second, between the names, opens no
    // window, so four lines give three windows.
    WriteFile("YAL_EDIT.DSK", "\r\nDA.TXT\r\n\r\nWEG.TXT\r\n");
    StartConfigured();
    std::vector<WorkbenchEditWindow*> windows = Windows();
    ASSERT_EQ(windows.size(), 3u);
    EXPECT_EQ(windows[1]->editor().Text(), "da");
    // WEG.TXT does not exist on the disk, yet it gets a window with its full name, empty text and
    // the next number, 3.
    EXPECT_EQ(windows[2]->editor().fileName, Dir() + "WEG.TXT");
    EXPECT_EQ(windows[2]->editor().Text(), "");
    EXPECT_EQ(windows[2]->number, 3);
}

TEST_F(DesktopCommands, ADesktopFileThatCannotBeWrittenIsReported) {
    StartConfigured({"A.TXT"});
    terminal.Then([this] {
        fs::remove(HostFile("YAL_EDIT.DSK"));
        // A directory under the file's own name makes the write fail whatever the user's rights
        // are.
        fs::create_directories(HostFile("YAL_EDIT.DSK"));
    });
    Command(cmSaveDesktop);
    terminal.Then([this] { EXPECT_NE(FindText("PLATTEN-/DISKETTENZUGRIFF VERWEIGERT !").y, -1); });
    terminal.Key(key::Enter);
    Run();
}

// A refusal for a reason of its own says which name it refused.
TEST_F(DesktopCommands, ARefusedDesktopFileIsNamedInTheNotice) {
    StartConfigured({"A.TXT"});
    terminal.Then([this] {
        fs::remove(HostFile("YAL_EDIT.DSK"));
        // A named pipe exists but is no regular file, and opening one for writing can block until
        // a reader comes.
        ASSERT_EQ(::mkfifo(HostFile("YAL_EDIT.DSK").c_str(), 0600), 0);
    });
    Command(cmClearDesktop);
    terminal.Then([this] {
        EXPECT_NE(FindText("PLATTEN-/DISKETTENZUGRIFF VERWEIGERT !").y, -1);
        EXPECT_NE(FindText("YAL_EDIT.DSK ist keine Datei").y, -1);
    });
    terminal.Key(key::Enter);
    Run();
    // The refusal must leave the pipe in place, not put a regular file there instead.
    EXPECT_TRUE(fs::is_fifo(HostFile("YAL_EDIT.DSK")));
}

}  // namespace
}  // namespace yal::workbench
