/*
 * Runs programs, DOS commands and the DOS shell from a scripted workbench and checks the screen,
 * the files left behind and the calls made. A test first writes down its script of keys and Then
 * steps, and Run plays it at the end; code outside a Then therefore runs before the first key.
 * RecordingProcesses stands in for the process layer: it notes each child and, unless runChildren
 * is off, really runs it. An ASSERT in a step leaves only that step, and the rest of the script
 * still plays.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "common/text_lines.hpp"
#include "platform/cp437.hpp"
#include "platform/testing/fake_processes.hpp"
#include "platform/terminal/input_event.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/external_programs.hpp"
#include "workbench/editor/tests/configured_workbench.hpp"
#include "workbench/shell/text_viewer.hpp"

namespace fs = std::filesystem;

namespace yal::workbench {
namespace {

namespace key = platform::key;
constexpr std::uint16_t kAltC = 0x2E00;

// The order of the members counts: processesOverride holds on to processes, so processes is
// declared first and destroyed last. COMSPEC makes /bin/sh the command processor, and PATH puts
// the suite's own programs before the system's.
class ExternalPrograms : public testing::ConfiguredWorkbench {
protected:
    ExternalPrograms() { processes.captureFile = home.path() / "child-output.txt"; }

    // Runs RunProgram with a parameter line from inside the event loop; its outcome is kept.
    void RunWithParameters(const std::string& program, const std::string& parameters,
                           const std::string& workingDirectory = {}) {
        // The strings are captured by value because both lambdas run long after this function has
        // returned. A test may call this twice: the number 7998 is registered again, and the newer
        // handler has to be the one that runs.
        terminal.Then([this, program, parameters, workingDirectory] {
            app->dispatch().Register(7998, [this, program, parameters, workingDirectory](YalApplication& application) {
                outcome = RunProgram(application, program, parameters, workingDirectory);
            });
            app->PostCommand(7998);
        });
        // The command is only posted, so the event loop needs a turn before the next step can look
        // at the result.
        terminal.Idle();
    }
    void DosCommandTyped(const std::string& command) {
        terminal.Key(kAltC);
        terminal.TypeText(command);
        terminal.Key(key::Enter);
    }
    // Null when the desktop is empty and also when the current window is of another kind, so a
    // null alone does not prove an empty desktop.
    TextViewerWindow* Viewer() const { return dynamic_cast<TextViewerWindow*>(app->desktop()->current()); }

    // Overwritten by each run; read it in a Then step that follows the run.
    ProgramRun outcome;
    platform::RecordingProcesses processes;
    platform::ProcessesOverride processesOverride{processes};
    yal::testing::EnvironmentVariable comspec{"COMSPEC", "/bin/sh"};
    yal::testing::EnvironmentVariable path{"PATH", std::string(YAL_BIN_DIR) + ":/usr/bin:/bin"};
};

// The second echo goes to standard error, so the file's two lines show that both streams are
// caught, in the order written.
TEST_F(ExternalPrograms, ADosCommandsOutputIsShownFromTheViewerRow) {
    WriteConfiguration("PRN", "5");
    StartConfigured();
    DosCommandTyped("echo Zeile eins; echo Zeile zwei >&2");
    terminal.Then([this] {
        EXPECT_EQ(ReadFile("ANTWORT.DOS"), "Zeile eins\nZeile zwei\n");
        ASSERT_NE(Viewer(), nullptr);
        // Desktop row 5 is screen row 6; the window runs down to the desktop's row 22.
        EXPECT_EQ(Viewer()->GetBounds(), tui::Rect(0, 5, 80, 23));
        EXPECT_NE(Row(6).find("ANTWORT.DOS"), std::string::npos);
        // The window's frame takes screen row 6 and column 0, so the text begins at row 7, column
        // 1.
        EXPECT_EQ(Text(7, 1, 10), "Zeile eins");
        EXPECT_EQ(Text(8, 1, 10), "Zeile zwei");
        EXPECT_EQ(processes.children.back().arguments,
                  (std::vector<std::string>{"-c", "echo Zeile eins; echo Zeile zwei >&2"}));
    });
    // The next prompt offers the last command.
    terminal.Key(kAltC);
    terminal.Then([this] { EXPECT_NE(FindText("echo Zeile eins; echo Zeile zwei").y, -1); });
    terminal.Key(key::Esc);
    Run();
}

// The shell's printf turns the octal escapes 303 and 237 into the bytes C3 9F, the UTF-8 form of
// one letter. The text is 15 cells wide, and the 16th must be blank: had the two bytes been drawn
// as two characters, the line would fill all 16.
TEST_F(ExternalPrograms, AHostCommandsUtf8OutputIsShownInItsOwnLetters) {
    StartConfigured();
    DosCommandTyped("printf 'Gro\\303\\237er Vorschub\\n'");
    terminal.Then([this] {
        ASSERT_NE(Viewer(), nullptr);
        EXPECT_EQ(Text(7, 1, 16), "Großer Vorschub ");
        // The file keeps what the command wrote.
        EXPECT_EQ(ReadFile("ANTWORT.DOS"), "Gro\xC3\x9F" "er Vorschub\n");
    });
    Run();
}

// Row 30 lies below the desktop and is brought back to 20. Rows 20 to 22 then hold the frame, one
// line of text and the frame again, and that line stands on screen row 22: one row for the menu
// bar and two for the desktop row and frame would be miscounted easily, so count 20 + 1 + 1.
TEST_F(ExternalPrograms, TheViewerRowIsClampedAndNoViewerWithoutRedirection) {
    WriteConfiguration("PRN", "30");
    StartConfigured();
    DosCommandTyped("printf eins");
    terminal.Then([this] {
        ASSERT_NE(Viewer(), nullptr);
        EXPECT_EQ(Viewer()->GetBounds().a.y, 20);
        EXPECT_EQ(Text(22, 1, 4), "eins");
        app->state().RedirectOutput = false;
        app->state().ViewerTop = "0";
    });
    // Closes the first viewer; left open, it would still be found as the current window after the
    // second command.
    terminal.Key(key::AltF(3));
    DosCommandTyped("echo nicht umgeleitet");
    terminal.Then([this] {
        EXPECT_EQ(Viewer(), nullptr);
        // Still the first command's output: without redirection the file is neither emptied nor
        // written.
        EXPECT_EQ(ReadFile("ANTWORT.DOS"), "eins");
        EXPECT_TRUE(processes.children.back().outputFile.empty());
    });
    Run();
}

// Forty numbered lines and one of 300 characters make 41, and the long one is cut to 255. With the
// window at desktop row 1 the frame is on screen row 2 and the first line on row 3.
TEST_F(ExternalPrograms, TheViewerScrollsAndAMissingFileIsReported) {
    std::string lines;
    for (int i = 1; i <= 40; ++i) lines += "Zeile " + std::to_string(i) + "\r\n";
    WriteFile("LANG.TXT", lines + std::string(300, 'x') + "\r\n");
    StartConfigured();
    terminal.Then([this] { TextViewer(*app, "LANG.TXT", true, "1"); });
    terminal.Idle();
    terminal.Then([this] {
        ASSERT_NE(Viewer(), nullptr);
        EXPECT_EQ(Viewer()->view()->lines().size(), 41u);
        EXPECT_EQ(Viewer()->view()->lines().back().size(), 255u);
        EXPECT_EQ(Text(3, 1, 8), "Zeile 1 ");
    });
    terminal.Keys({key::PgDn});
    terminal.Then([this] { EXPECT_NE(Text(3, 1, 8), "Zeile 1 "); });
    // Without a name the viewer asks for one.
    terminal.Key(key::AltF(3));
    terminal.Then([this] { TextViewer(*app, "", true, "5"); });
    terminal.Then([this] { EXPECT_NE(FindText(" Datei lesen ").y, -1); });
    terminal.TypeText("LANG.TXT");
    terminal.Key(key::Enter);
    terminal.Then([this] {
        ASSERT_NE(Viewer(), nullptr);
        EXPECT_EQ(Viewer()->title, Dir() + "LANG.TXT") << "the file dialog gives the full name";
        EXPECT_EQ(Viewer()->GetBounds().a.y, 5);
    });
    // A pipe would never end: it is refused like a missing file.
    ASSERT_EQ(yal::testing::RunShell("mkfifo '" + HostFile("ROHR").string() + "'"), 0);
    // The pipe already exists when the script starts, as the shell call above is not part of a
    // step. Nobody ever writes to it, so a viewer that opened it for reading would hang the test
    // here.
    terminal.Then([this] { TextViewer(*app, "ROHR", true, "5"); });
    terminal.Idle();
    terminal.Then([this] { EXPECT_NE(FindText("Kann die Datei nicht öffnen").y, -1); });
    terminal.Key(key::Enter);
    terminal.Then([this] { TextViewer(*app, "FEHLT.TXT", true, "5"); });
    terminal.Idle();
    terminal.Then([this] {
        // The box names the file two rows below its message; the boxes for programs further down
        // have it the other way round, the name first.
        tui::Point message = FindText("Kann die Datei nicht öffnen");
        EXPECT_NE(message.y, -1);
        EXPECT_NE(Row(message.y + 2).find("FEHLT.TXT"), std::string::npos);
    });
    terminal.Key(key::Enter);
    Run();
}

TEST_F(ExternalPrograms, RunProgramStartsTheLabelPrinterAndComesBackIntact) {
    // A copy, because the label printer changes the file it prints: it writes the last serial
    // number back and leaves LABELDAT.ALT behind.
    fs::copy_file(fs::path(YAL_SOURCE_DIR) / "demo" / "DEMO.LAB", HostFile("DEMO.LAB"));
    yal::testing::EnvironmentVariable lpt1("YAL_LPT1", HostFile("LPT1.PRN").string());
    WriteFile("TEXT.TXT", "Text\r\n");
    StartConfigured({"TEXT.TXT"});
    // Typing, selecting to the end of the line and copying give the editor an undo step, a
    // selection and a clipboard text, all of which must outlive the child.
    terminal.TypeText("neu ");
    terminal.Key(key::Home);
    terminal.Key(key::End, platform::shift::LeftShift);
    terminal.Key(key::CtrlIns);
    terminal.Then([this] {
        // The hook is called while RunProgram waits for the child: the terminal has been given up
        // by then, but the last screen can still be read.
        processes.whileRunning = [this](const platform::ChildProgram&) {
            // The wait window stays on the screen under the child.
            EXPECT_FALSE(terminal.started());
            EXPECT_NE(Row(4).find("BITTE WARTEN !"), std::string::npos) << Row(4);
            EXPECT_NE(FindText("MARKOLAN.EXE wird ausgeführt...").y, -1);
        };
    });
    // LabelProgram is read here, while the script is being written down, so the application must
    // have been started before this line.
    RunWithParameters(app->state().LabelProgram, "DEMO.LAB 4");
    terminal.Then([this] {
        ASSERT_EQ(processes.children.size(), 1u);
        EXPECT_EQ(processes.children[0].executable.filename(), "markolan");
        EXPECT_EQ(processes.children[0].arguments, (std::vector<std::string>{"DEMO.LAB", "4"}));
        EXPECT_NE(ReadFile("DEMO.LAB").find("LETZTE SERIENNUMMER ________:104\r\n"), std::string::npos);
        EXPECT_TRUE(fs::exists(HostFile("LABELDAT.ALT")));
        EXPECT_NE(ReadFile("LPT1.PRN").find("Serien-Nr."), std::string::npos);
        // Back with the terminal, the windows, their texts, undo and the clipboard.
        EXPECT_TRUE(terminal.started());
        EXPECT_EQ(FindText("BITTE WARTEN !").y, -1);
        ASSERT_NE(Focused(), nullptr);
        EXPECT_EQ(Focused()->editor().Text(), "neu Text\r\n");
        EXPECT_TRUE(Focused()->editor().hasSelection());
        EXPECT_TRUE(Focused()->editor().canUndo());
        EXPECT_EQ(EditorWindowsState().ClipboardWindow->editor().Text(), "neu Text");
        EXPECT_EQ(Text(2, 1, 8), "neu Text");
    });
    Run();
}

// The parameter line is split at blanks and handed over as separate arguments without a shell. The
// commands use ${IFS} in place of a blank so that each stays one word; a shell anywhere on the way
// would expand it and create one of the PWNED files. The semicolon, the $( ) form and the
// backquotes are each tried once.
TEST_F(ExternalPrograms, ShellCharactersInAFileNameAreNeverRun) {
    StartConfigured();
    RunWithParameters("RESETTOR.EXE", "A;touch${IFS}PWNED $(touch${IFS}PWNED2) `touch${IFS}PWNED3`");
    terminal.Then([this] {
        ASSERT_EQ(processes.children.size(), 1u);
        EXPECT_EQ(processes.children[0].arguments,
                  (std::vector<std::string>{"A;touch${IFS}PWNED", "$(touch${IFS}PWNED2)", "`touch${IFS}PWNED3`"}));
        // RESETTOR took the first word as the name of the file to send its reset to.
        EXPECT_EQ(ReadFile("A;touch${IFS}PWNED"), "\x1b@");
        for (const char* name : {"PWNED", "PWNED2", "PWNED3"}) EXPECT_FALSE(fs::exists(HostFile(name))) << name;
    });
    Run();
}

TEST_F(ExternalPrograms, AnUnknownProgramRunsNothing) {
    StartConfigured();
    RunWithParameters("NICHTDA.EXE", "x");
    terminal.Then([this] {
        tui::Point name = FindText("NICHTDA.EXE");
        EXPECT_NE(name.y, -1);
        EXPECT_NE(Row(name.y + 2).find("Falsche Eingabe oder Datei nicht gefunden !"), std::string::npos);
        // The name is looked up before anything is started, so the process layer has not been
        // called at all.
        EXPECT_TRUE(processes.children.empty());
    });
    terminal.Key(key::Enter);
    terminal.Then([this] { EXPECT_FALSE(outcome.started); });
    Run();
}

// Covers the two ways to fail: a child that ran and ended with a code, which RunProgram only
// reports to its caller, and a child that could not be started, for which it shows a box itself.
TEST_F(ExternalPrograms, RunProgramTellsTheExitCodeAndAStartThatFailed) {
    StartConfigured();
    // GLYPHNER without its arguments shows its help and ends with 2.
    RunWithParameters("GLYPHNER.EXE", "");
    terminal.Then([this] {
        EXPECT_TRUE(outcome.started);
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_FALSE(outcome.Succeeded());
        EXPECT_EQ(app->desktop()->current(), nullptr) << "no box of its own";
        // From here on no child is run, and the process layer answers each start with this error.
        processes.runChildren = false;
        processes.scriptedOutcome = Error{"Zugriff verweigert", 5};
    });
    RunWithParameters("RESETTOR.EXE", "LPT1");
    terminal.Then([this] {
        tui::Point name = FindText("RESETTOR.EXE");
        ASSERT_NE(name.y, -1);
        EXPECT_NE(Row(name.y + 2).find("Zugriff verweigert"), std::string::npos);
    });
    terminal.Key(key::Enter);
    // The first run left started as true, so false shows that the second run has stored its own
    // outcome.
    terminal.Then([this] { EXPECT_FALSE(outcome.started); });
    // A caller that wants the exit code shown asks for the box itself, as here with code 3.
    terminal.Then([this] { ShowProgramFailure(*app, "MARKOLAN.EXE", 3); });
    terminal.Idle();
    terminal.Then([this] {
        tui::Point name = FindText("MARKOLAN.EXE");
        ASSERT_NE(name.y, -1);
        EXPECT_NE(Row(name.y + 2).find("endete mit dem Fehlercode 3 !"), std::string::npos);
    });
    terminal.Key(key::Enter);
    Run();
}

// The parameter OUT.PRN is relative, so the place where the file turns up tells in which directory
// the child ran. The directory is given as a DOS name and has to be translated for the host.
TEST_F(ExternalPrograms, AChildCanStartInADirectoryOfItsOwn) {
    fs::create_directory(HostFile("WERK"));
    StartConfigured();
    RunWithParameters("RESETTOR.EXE", "OUT.PRN", "C:\\WERK");
    terminal.Then([this] {
        EXPECT_TRUE(outcome.Succeeded());
        EXPECT_EQ(ReadFile("WERK/OUT.PRN"), "\x1b@");
        EXPECT_FALSE(fs::exists(HostFile("OUT.PRN")));
        // The workbench itself stays where it was.
        EXPECT_TRUE(fs::equivalent(fs::current_path(), home.path()));
    });
    // A directory that is not there: the program does not start.
    RunWithParameters("RESETTOR.EXE", "OUT.PRN", "C:\\FEHLT");
    terminal.Then([this] { EXPECT_NE(FindText("RESETTOR.EXE").y, -1); });
    terminal.Key(key::Enter);
    terminal.Then([this] { EXPECT_FALSE(outcome.started); });
    Run();
}

// With the screen cleared there is no wait window while the child runs. The return prompt is
// written past the windows, in CP437, and is followed by exactly one wait for Enter.
TEST_F(ExternalPrograms, ClearScreenAndReturnPrompt) {
    StartConfigured();
    terminal.Then([this] {
        app->state().ClearScreenOnRun = true;
        app->state().ReturnPrompt = true;
        processes.whileRunning = [this](const platform::ChildProgram&) { EXPECT_EQ(FindText("BITTE WARTEN !").y, -1); };
    });
    RunWithParameters("RESETTOR.EXE", "OUT.PRN");
    terminal.Then([this] {
        EXPECT_EQ(ReadFile("OUT.PRN"), "\x1b@");
        EXPECT_EQ(processes.written, Cp437("zurück zum Programm mit RETURN <─┘ ..."));
        EXPECT_EQ(processes.enterWaits, 1);
        EXPECT_TRUE(terminal.started());
    });
    Run();
}

TEST_F(ExternalPrograms, DosShellAndAFailingCommandProcessor) {
    StartConfigured();
    terminal.Then([this] { processes.runChildren = false; });
    // Without a command the processor gets no arguments and so runs interactively; the hint how to
    // leave it is written first, and no return prompt follows.
    Command(cmDosShell);
    terminal.Then([this] {
        ASSERT_EQ(processes.children.size(), 1u);
        EXPECT_EQ(processes.children[0].executable, fs::path("/bin/sh"));
        EXPECT_TRUE(processes.children[0].arguments.empty());
        // The literal is split because the c after \x81 is a hexadecimal digit and would be read
        // as part of the escape.
        EXPECT_EQ(processes.written, "Tippen Sie EXIT wenn zur\x81" "ck zum Editor...\r\n");
        EXPECT_EQ(processes.enterWaits, 0);
        processes.runChildren = true;
    });
    // COMSPEC has to change in the middle of the script, after the shell above has used the
    // fixture's value. The optional lets a step do that, and the reference stays good because Run
    // returns before the variable goes out of scope.
    std::optional<yal::testing::EnvironmentVariable> missing;
    terminal.Then([&missing] { missing.emplace("COMSPEC", "/nicht/da"); });
    DosCommandTyped("echo x");
    terminal.Then([this] {
        // The command processor did not start: the workbench is back and shows the empty
        // output file.
        EXPECT_TRUE(terminal.started());
        ASSERT_NE(Viewer(), nullptr);
        EXPECT_TRUE(Viewer()->view()->lines().empty());
    });
    Run();
}

}  // namespace
}  // namespace yal::workbench
