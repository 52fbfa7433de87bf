/*
 * Runs the workbench on a scripted terminal and checks what appears on the screen and which files
 * remain on disk, from the boxes at the start to quitting. The Expect helpers only queue a check,
 * so their place among the keys decides which picture they see. Scripts for the startup boxes are
 * queued before the start, the others after it. Tests that replace a hook make the application
 * first, set the hook and only then start it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/testing/fixed_clock.hpp"
#include "platform/cp437.hpp"
#include "platform/terminal/input_event.hpp"
#include "platform/terminal/key_decoder.hpp"
#include "platform/testing/screen_picture.hpp"
#include "platform/files/seeded_files.hpp"
#include "tui/desktop.hpp"
#include "tui/window.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/startup.hpp"
#include "workbench/shell/tests/workbench_fixture.hpp"
#include "workbench/shell/workbench_keys.hpp"
#include "workbench/shell/workbench_state.hpp"

namespace yal::workbench {
namespace {

namespace key = platform::key;
namespace fs = std::filesystem;

class StartupTest : public testing::WorkbenchTest {
protected:
    // On 80 columns (80 - 31) / 2 gives column 24. Between the menu bar and the status line lie 23
    // rows, so the top row is 1 + (23 - 16) / 2 = 4.
    void ExpectAboutBox() {
        terminal.Then([this] {
            // 31 × 16, centred on the desktop, no title.
            EXPECT_TRUE(yal::testing::ShowsPicture(terminal.picture(), {24, 4, 31, 16}, R"(
╔═[■]═════════════════════════╗
║  ╔═══════════════════════╗  ║
║  ║        T E X T        ║  ║
║  ║       F O N T S       ║  ║
║  ║      L A B E L S      ║  ║
║  ║    S E K T O R E N    ║  ║
║  ║       editieren       ║  ║
║  ╚═══════════════════════╝  ║
║                             ║
║        Version  2.38        ║
║   YAL-Werkstatt für Linux   ║
║                             ║
║                             ║
║            OK    ▄          ║
║           ▀▀▀▀▀▀▀▀          ║
╚═════════════════════════════╝
)"));
        });
    }
    // Centred in the same way: column (80 - 60) / 2 = 10 and row 1 + (23 - 9) / 2 = 8.
    void ExpectPrinterTypeNote() {
        terminal.Then([this] {
            EXPECT_TRUE(yal::testing::ShowsPicture(terminal.picture(), {10, 8, 60, 9}, R"(
╔═[■]══════════════════ INFORMATION ═══════════════════════╗
║                                                          ║
║         Bitte stellen Sie vor dem Editieren oder         ║
║          Konvertieren von Fonts im Menü MATRIXEL         ║
║    den richtigen Druckertyp - 9 oder 24 Nadeln - ein.    ║
║                                                          ║
║                           OK    ▄                        ║
║                          ▀▀▀▀▀▀▀▀                        ║
╚══════════════════════════════════════════════════════════╝
)"));
        });
    }
    void ExpectEmptyDesktop() {
        // FindText gives y = -1 for a text that is not on the screen. The corner ╔ belongs to the
        // double frame of the boxes; menus have a single frame and are not noticed here.
        terminal.Then([this] { EXPECT_EQ(FindText("╔").y, -1) << "a box is open"; });
    }
};

// The about box has to come first, and one Enter closes each box. The last check makes sure that
// no third one follows.
TEST_F(StartupTest, AboutBoxAndPrinterTypeNoteWithoutTitleSwitch) {
    ExpectAboutBox();
    terminal.Key(key::Enter);
    ExpectPrinterTypeNote();
    terminal.Key(key::Enter);
    ExpectEmptyDesktop();
    Start("titel");
    Run();
}

TEST_F(StartupTest, TitelAusSuppressesBoth) {
    ExpectEmptyDesktop();
    Start("titel aus");
    Run();
}

TEST_F(StartupTest, AFileFromTheCommandLineLeavesOnlyTheNote) {
    std::vector<StartupFile> opened;
    ExpectPrinterTypeNote();
    terminal.Key(key::Enter);
    ExpectEmptyDesktop();
    MakeApplication();
    StartupHooks& hooks = app->startupHooks();
    hooks.openStartupFile = [&](YalApplication&, const StartupFile& file) { opened.push_back(file); };
    // Grows with each file the hook above records, standing in for the windows that real opening
    // would put on the desktop.
    hooks.desktopCount = [&] { return static_cast<int>(opened.size()); };
    bool desktopRead = false;
    hooks.loadDesktop = [&](YalApplication&) { desktopRead = true; };
    StartWorkbench(*app, {"brief.txt", "texte\\"});
    Run();
    EXPECT_FALSE(desktopRead);
    // The files arrive in the order of the arguments, and the trailing backslash has already
    // become a wildcard for an untitled window.
    EXPECT_EQ(opened, (std::vector<StartupFile>{{"brief.txt", false}, {"texte\\*.*", true}}));
}

TEST_F(StartupTest, NewVersionsBesideTheUsersFilesAreNamedOnce) {
    // Of the three names the box shows the first, with a backslash in place of the slash, and
    // counts the rest: 3 - 1 = 2.
    platform::NoteNewVersionsBeside({"TREIBER/DEUTSCH.DRV.NEU", "PRNTCODE.MAK.NEU", "YAL_HELP.HLP.NEU"});
    terminal.Then([this] {
        EXPECT_NE(FindText("Neue Fassungen liegen neben Ihren geänderten Dateien:").y, -1);
        EXPECT_NE(FindText("TREIBER\\DEUTSCH.DRV.NEU").y, -1);
        EXPECT_NE(FindText("und 2 weitere").y, -1);
        EXPECT_NE(FindText("Ihre Dateien bleiben, wie sie sind.").y, -1);
    });
    terminal.Key(key::Enter);
    ExpectEmptyDesktop();
    Start("titel aus");
    Run();
    // The next start has nothing to say.
    ExpectEmptyDesktop();
    Start("titel aus");
    Run();
}

TEST_F(StartupTest, WithoutArgumentsTheDesktopIsRead) {
    bool desktopRead = false;
    MakeApplication();
    app->startupHooks().loadDesktop = [&](YalApplication&) { desktopRead = true; };
    app->startupHooks().loadConfiguration = [](YalApplication&) { return std::string(TitleOff); };
    StartWorkbench(*app, {});
    // StartWorkbench itself reads the desktop, so the test needs no Run.
    EXPECT_TRUE(desktopRead);
}

TEST_F(StartupTest, StartsWithDefaultsAndTheEditorCommandsDisabled) {
    MakeApplication();
    // Neither value is the default, so the checks below show that the start resets them.
    app->state().InputBuffer = "alt";
    app->state().Pins24 = false;
    StartMade();
    EXPECT_EQ(app->state().ProgramDir, "C:\\");
    EXPECT_EQ(app->state().InputBuffer, "");
    EXPECT_TRUE(app->state().Pins24);
    for (std::uint16_t command : {cmCut, cmCopy, cmPaste, cmUndo, cmClear, cmSave, cmSaveAs, cmFind,
                                  cmReplace, cmSearchAgain, cmPrintText})
        EXPECT_FALSE(app->CommandEnabled(command)) << command;
    EXPECT_TRUE(app->CommandEnabled(cmOpenFile));
}

TEST_F(StartupTest, AboutFromTheMenu) {
    Start();
    // The title is looked up when the step runs, once the menu bar is drawn. The click this adds
    // comes before the next Then, which therefore sees the open menu.
    terminal.Then([this] { terminal.Click(FindText("≡").x, 0); });
    terminal.Then([this] {
        tui::Point at = FindText("über KAMBRI");
        terminal.Click(at.x, at.y);
    });
    ExpectAboutBox();
    terminal.Key(key::Enter);
    ExpectEmptyDesktop();
    Run();
}

TEST_F(StartupTest, TheClockTicks) {
    Start();
    terminal.Then([this] { EXPECT_EQ(Text(0, 71, 9), " 09:05:07"); });
    // Changed inside a check so that it happens at this point of the script and not while the
    // script is being put together.
    terminal.Then([this] { clock.now.second = 8; });
    // Changing the clock draws nothing by itself; the program shows the new time in its idle step,
    // so one must come before the next check.
    terminal.Idle();
    terminal.Then([this] { EXPECT_EQ(Text(0, 71, 9), " 09:05:08"); });
    terminal.Then([this] { clock.now = {2026, 12, 22, 23, 59, 59, 0, 2}; });
    terminal.Idle();
    terminal.Then([this] { EXPECT_EQ(Text(0, 71, 9), " 23:59:59"); });
    // A wider terminal keeps the clock at the right end of the top row.
    terminal.Then([this] { terminal.Resize(100, 30); });
    terminal.Idle();
    terminal.Then([this] {
        // The clock takes 9 columns, so on 100 columns it starts at 100 - 9 = 91. Row 29 is the
        // last of 30 and holds the status line.
        EXPECT_EQ(Text(0, 91, 9), " 23:59:59");
        EXPECT_NE(Row(29).find("F10 Menü"), std::string::npos);
    });
    Run();
}

TEST_F(StartupTest, F1ShowsTheHelpFileErrorUnlessHelpIsOpen) {
    Start();
    terminal.Key(key::F(1));
    terminal.Then([this] {
        EXPECT_NE(Row(8).find(" FEHLER "), std::string::npos);
        // The text has 27 characters and is centred in 55 columns that begin at column 13: 13 + 28
        // / 2 = 27.
        EXPECT_EQ(FindText("Hilfe-Datei nicht gefunden."), (tui::Point{10 + 3 + (55 - 27) / 2, 10}));
        EXPECT_EQ(FindText("Bitte prüfen Sie die Installation").y, 11);
    });
    terminal.Key(key::Enter);
    // Set only after the first F1 has shown its box. Set before Run, it would suppress that box as
    // well.
    terminal.Then([this] { app->state().HelpActive = true; });
    terminal.Key(key::F(1));
    ExpectEmptyDesktop();
    Run();
}

TEST_F(StartupTest, AHelpFileGoesToTheHelpViewer) {
    // With this file in place F1 calls helpViewer instead of showing the error box.
    yal::testing::WriteHostFile(home / "YAL_HELP.HLP", "help");
    Start();
    std::vector<std::uint16_t> contexts;
    app->helpViewer = [&](YalApplication&, const std::string& file, std::uint16_t context) {
        EXPECT_EQ(file, "YAL_HELP.HLP");
        // The flag is on while the viewer runs and must be off again after it returns, which the
        // last line of the test checks.
        EXPECT_TRUE(app->state().HelpActive);
        contexts.push_back(context);
        return true;
    };
    terminal.Key(key::F(1));
    // Inside the open MATRIXEL menu the highlighted item's context counts.
    terminal.Key(platform::AltKeyForCharacter('e').keyCode);
    terminal.Keys({key::Down, key::F(1), key::Esc});
    ExpectEmptyDesktop();
    Run();
    // The first F1 comes from the bare desktop and gives context 0, the second from the open menu
    // and gives the item's 15.
    EXPECT_EQ(contexts, (std::vector<std::uint16_t>{0, 15}));
    EXPECT_FALSE(app->state().HelpActive);
}

// Lays out three work files before each test, so that the tests can tell Alt+X, which deletes
// them, from the menu item Ende, which leaves them alone.
class ExitTest : public testing::WorkbenchTest {
protected:
    void SetUp() override {
        yal::testing::WriteHostFile(home / "SEKTORIX.DAT", "work");
        yal::testing::WriteHostFile(home / "SEKTORIX.BAK", "work as the editor saved it before");
        yal::testing::WriteHostFile(home / "WUX_TREE.INI", "tree");
    }
};

TEST_F(ExitTest, AltXDeletesTheWorkFilesAndQuits) {
    Start();
    terminal.Key(kbAltX);
    EXPECT_EQ(Run(), cmQuit);
    EXPECT_FALSE(fs::exists(home / "SEKTORIX.DAT"));
    EXPECT_FALSE(fs::exists(home / "SEKTORIX.BAK"));  // the editor's backup goes with its work file
    EXPECT_FALSE(fs::exists(home / "WUX_TREE.INI"));
}

TEST_F(ExitTest, AltXWithoutWorkFilesQuitsToo) {
    // One missing file must not keep the others from being deleted: WUX_TREE.INI still has to go.
    fs::remove(home / "SEKTORIX.DAT");
    Start();
    terminal.Key(kbAltX);
    EXPECT_EQ(Run(), cmQuit);
    EXPECT_FALSE(fs::exists(home / "WUX_TREE.INI"));
}

TEST_F(ExitTest, EndeChosenWithTheMouseQuitsWithoutDeleting) {
    Start();
    terminal.Then([this] { terminal.Click(FindText("≡").x, 0); });
    terminal.Then([this] {
        tui::Point at = FindText("Ende");
        terminal.Click(at.x, at.y);
    });
    // The result is the same cmQuit as for Alt+X, so only the files show which way was taken.
    EXPECT_EQ(Run(), cmQuit);
    EXPECT_TRUE(fs::exists(home / "SEKTORIX.DAT"));
    EXPECT_TRUE(fs::exists(home / "SEKTORIX.BAK"));
    EXPECT_TRUE(fs::exists(home / "WUX_TREE.INI"));
}

TEST_F(ExitTest, EndeChosenByItsMenuPositionQuitsWithoutDeleting) {
    Start();
    // F10 enters the menu bar, Enter opens the first menu, End goes to its last item and Enter
    // chooses it. The test therefore relies on Ende being the last item there.
    terminal.Keys({key::F(10), key::Enter, key::End, key::Enter});
    EXPECT_EQ(Run(), cmQuit);
    EXPECT_TRUE(fs::exists(home / "SEKTORIX.DAT"));
    EXPECT_TRUE(fs::exists(home / "WUX_TREE.INI"));
}

// A window that refuses to close, as an editor does when its user cancels the save question.
class StubbornWindow : public tui::Window {
public:
    using tui::Window::Window;
    // Refuses cmQuit and agrees to any other command, counting each question so that the test can
    // see it was asked.
    bool Valid(std::uint16_t command) override {
        ++asked;
        return command != cmQuit;
    }
    int asked = 0;
};

TEST_F(ExitTest, QuittingAsksEveryWindow) {
    Start();
    StubbornWindow* window = nullptr;
    terminal.Then([&] {
        // The application takes over the window; the plain pointer is kept only to read the count
        // after Run, while the application still exists.
        window = static_cast<StubbornWindow*>(
            app->InsertWindow(std::make_unique<StubbornWindow>(tui::Rect(2, 2, 30, 10), "Brief", 1)));
    });
    terminal.Key(kbAltX);
    // The refusal keeps the program running, and it is the used-up script that then ends Run, with
    // a result other than cmQuit.
    EXPECT_NE(Run(), cmQuit);
    ASSERT_NE(window, nullptr);
    EXPECT_GT(window->asked, 0);
}

// Builds its own terminal and application instead of using the fixture, with 50 rows from the
// start.
TEST(LineModeTest, SwitchesBetweenTheFullHeightAndTwentyFiveLines) {
    yal::testing::TemporaryDirectory home;
    yal::testing::EnvironmentVariable yalHome("YAL_HOME", (home.path() / "").string());
    testing::ScriptedTerminal terminal(80, 50);
    platform::FixedClock clock;
    YalApplication app(terminal, clock);
    // Without this link Poll could not switch the end flag, and the used-up script would not end
    // Run.
    terminal.program = &app;
    app.startupHooks().loadConfiguration = [](YalApplication&) { return std::string(TitleOff); };
    StartWorkbench(app, {});
    terminal.Then([&] {
        EXPECT_EQ(terminal.picture().height(), 50);
        EXPECT_EQ(app.shadowSize.x, 1);
        app.PostCommand(cmToggleLines);
    });
    // Gives the program a turn to carry out the posted command before the next check looks at the
    // height.
    terminal.Idle();
    terminal.Then([&] {
        EXPECT_EQ(terminal.picture().height(), 25);
        // The shadow is 2 columns wide with 25 rows and 1 with 50, so it has to change together
        // with the height.
        EXPECT_EQ(app.shadowSize.x, 2);
        EXPECT_NE(terminal.RowUtf8(24).find("F10 Menü"), std::string::npos);
        app.PostCommand(cmToggleLines);
    });
    terminal.Idle();
    terminal.Then([&] {
        EXPECT_EQ(terminal.picture().height(), 50);
        EXPECT_NE(terminal.RowUtf8(49).find("F10 Menü"), std::string::npos);
    });
    app.Run();
}

}  // namespace
}  // namespace yal::workbench
