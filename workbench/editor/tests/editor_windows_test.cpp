/*
 * Drives the editor windows through keys and posted commands and checks their titles, numbers,
 * desktop entries, message boxes and the files they save. Steps are queued on the scripted
 * terminal and played in order by Run(); checks outside a Then callback run at once, before the
 * loop starts. The clipboard is window 1 and desktop entry 1, hidden but present, so the first
 * text gets number 2 and the window count is one higher than the number of open texts. A second
 * fixture, derived from the first, covers commands on the focused text: help, font mode, raw
 * printing, inserting pending text and the editor's message boxes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "common/text_lines.hpp"
#include "platform/cp437.hpp"
#include "platform/terminal/input_event.hpp"
#include "platform/machine.hpp"
#include "platform/printer/printer_ports.hpp"
#include "platform/testing/file_size_limit.hpp"
#include "tui/editor/edit_window.hpp"
#include "tui/editor/editor_dialog.hpp"
#include "tui/frame.hpp"
#include "workbench/editor/editor_state.hpp"
#include "workbench/editor/open_editor.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/editor/tests/configured_workbench.hpp"

namespace yal::workbench {
namespace {

namespace key = platform::key;
constexpr std::uint16_t kAltZ = 0x2C00;
constexpr std::uint16_t kAltF3 = key::AltF(3);

class EditorWindows : public testing::ConfiguredWorkbench {
protected:
    std::string Title(const tui::EditWindow* window) const { return window->GetTitle(200); }
    // The name in the DOS form that titles show. To reach the same file from the test itself, use
    // HostFile or ReadFile.
    std::string FullName(const std::string& name) const { return Dir() + name; }
};

TEST_F(EditorWindows, OpeningNumbersAndTitles) {
    WriteFile("A.TXT", "Zeile eins\r\nZeile zwei\r\n");
    StartConfigured({"A.TXT", "neu.txt", "A.TXT"});
    // Checked without a Then, since StartConfigured has opened the windows by the time it returns.
    ASSERT_NE(EditorWindowsState().ClipboardWindow, nullptr);
    EXPECT_FALSE(EditorWindowsState().ClipboardWindow->GetState(tui::sfVisible));
    EXPECT_EQ(Title(EditorWindowsState().ClipboardWindow), "Zwischenablage");
    EXPECT_EQ(EditorWindowsState().ClipboardWindow->number, 1);
    EXPECT_FALSE(EditorWindowsState().ClipboardWindow->editor().keepsUndo);
    // The same file twice gives two windows; a missing file an empty one under its name.
    std::vector<WorkbenchEditWindow*> windows = Windows();
    // The clipboard comes first in this list, then the three files in the order they were named,
    // with the numbers 2 to 4.
    ASSERT_EQ(windows.size(), 4u);
    EXPECT_EQ(Title(windows[1]), FullName("A.TXT"));
    EXPECT_EQ(windows[1]->number, 2);
    EXPECT_EQ(Title(windows[2]), FullName("neu.txt"));
    EXPECT_EQ(windows[2]->editor().Text(), "");
    EXPECT_EQ(Title(windows[3]), FullName("A.TXT"));
    EXPECT_EQ(windows[3]->number, 4);
    EXPECT_EQ(windows[3]->editor().Text(), "Zeile eins\r\nZeile zwei\r\n");
    Command(cmNewFile);
    Command(cmNewFile);
    terminal.Then([this] {
        WorkbenchEditWindow* untitled = Focused();
        ASSERT_NE(untitled, nullptr);
        EXPECT_EQ(untitled->number, 6);
        EXPECT_EQ(Title(untitled), "Namenlos.000");
        EXPECT_NE(Row(1).find("Namenlos.000"), std::string::npos);
        // One clipboard, three files and two untitled texts make 6. The entries hold the names as
        // they were given, without the directory that the titles show.
        EXPECT_EQ(EditorWindowsState().EditorDesktop.DesktopCount, 6);
        EXPECT_EQ(EditorWindowsState().EditorDesktop.Entries(),
                  (std::vector<std::string>{"", "A.TXT", "neu.txt", "A.TXT", "", ""}));
    });
    Run();
}

// The shell completes host paths: one inside drive C: opens through C:, one outside every
// drive through a drive of its own for the host's root, and both can be saved.
TEST_F(EditorWindows, HostPathsOnTheCommandLineOpenTheirFiles) {
    yal::testing::EnvironmentVariable noDriveZ("YAL_DRIVE_Z", "");
    yal::testing::TemporaryDirectory elsewhere;
    WriteFile("DEMO.LAB", "im Laufwerk\r\n");
    yal::testing::WriteHostFile(elsewhere / "FREMD.TXT", "draussen\r\n");
    StartConfigured({HostFile("DEMO.LAB").string(), (elsewhere / "FREMD.TXT").string()});
    terminal.Then([this, &elsewhere] {
        std::vector<WorkbenchEditWindow*> windows = Windows();
        ASSERT_EQ(windows.size(), 3u);
        EXPECT_EQ(Title(windows[1]), "C:\\DEMO.LAB");
        EXPECT_EQ(windows[1]->editor().Text(), "im Laufwerk\r\n");
        // The title is built from the resolved path, so a temporary directory reached through a
        // symbolic link must be resolved here too. With the slashes turned, /tmp/ab/FREMD.TXT
        // becomes Z:\tmp\ab\FREMD.TXT.
        std::string hostName = std::filesystem::canonical(elsewhere.path()).string() + "/FREMD.TXT";
        std::replace(hostName.begin(), hostName.end(), '/', '\\');
        EXPECT_EQ(Title(windows[2]), "Z:" + hostName);
        EXPECT_EQ(windows[2]->editor().Text(), "draussen\r\n");
    });
    // The file named last has the focus, so the x goes into FREMD.TXT.
    terminal.TypeText("x");
    terminal.Key(key::F(2));
    terminal.Then([&elsewhere] { EXPECT_EQ(yal::testing::ReadHostFile(elsewhere / "FREMD.TXT"), "xdraussen\r\n"); });
    Run();
}

TEST_F(EditorWindows, AFileTooLargeOpensNoWindowButKeepsItsEntry) {
    // The box speaks of 64 KB, which is 65536 bytes, but the editor's limit lies a little lower:
    // 65521 bytes are already refused.
    WriteFile("GROSS.TXT", std::string(65521, 'x'));
    StartConfigured();
    terminal.Then([this] { OpenEditor(*app, EditorWindowsState(), "GROSS.TXT", true); });
    terminal.Then([this] {
        EXPECT_NE(FindText("Der  H A U P T S P E I C H E R  ist  V O L L !").y, -1);
        EXPECT_NE(FindText("Oder die Datei ist zum Editieren zu groß ( > 64 KB ).").y, -1);
    });
    terminal.Key(key::Enter);
    terminal.Then([this] {
        EXPECT_EQ(Windows().size(), 1u);
        // The list is counted from 1. Entry 1 is the clipboard, so the refused file has entry 2
        // although the clipboard is the only window.
        EXPECT_EQ(EditorWindowsState().EditorDesktop.DesktopCount, 2);
        EXPECT_EQ(EditorWindowsState().EditorDesktop.DesktopList[2], "GROSS.TXT");
    });
    Run();
}

TEST_F(EditorWindows, EditingAndSavingKeepsABackup) {
    WriteFile("BRIEF.TXT", "alt\r\n");
    StartConfigured({"BRIEF.TXT"});
    terminal.TypeText("neu ");
    terminal.Key(key::F(2));
    terminal.Then([this] {
        EXPECT_EQ(ReadFile("BRIEF.TXT"), "neu alt\r\n");
        // The backup holds the content from before the save, and its .BAK takes the place of the
        // old extension instead of being added to it.
        EXPECT_EQ(ReadFile("BRIEF.BAK"), "alt\r\n");
        EXPECT_FALSE(Focused()->editor().modified);
    });
    Run();
}

// The backup was once named as the file was typed, beside a file spelt otherwise.
TEST_F(EditorWindows, TheBackupTakesTheFilesOwnSpelling) {
    WriteFile("mein brief.txt", "alt\r\n");
    StartConfigured({"MEIN BRIEF.TXT"});
    terminal.TypeText("neu ");
    terminal.Key(key::F(2));
    terminal.Then([this] {
        EXPECT_EQ(ReadFile("mein brief.txt"), "neu alt\r\n");
        EXPECT_EQ(ReadFile("mein brief.BAK"), "alt\r\n");
        // Asks the host's file system directly, where spellings that differ in case can be two
        // files; ReadFile above has already shown the backup under the right one.
        EXPECT_FALSE(std::filesystem::exists(HostFile("MEIN BRIEF.BAK")));
    });
    Run();
}

// Typing while the "zu klein" notice hid the screen once changed the text unseen.
TEST_F(EditorWindows, KeysBehindTheTooSmallNoticeAreHeldBackButAltXEnds) {
    WriteFile("BRIEF.TXT", "alt\r\n");
    StartConfigured({"BRIEF.TXT"});
    terminal.Then([this] { terminal.Resize(60, 20); });
    // Lets the event loop take up the new size before the next step looks at the screen.
    terminal.Idle();
    terminal.Then([this] { EXPECT_NE(FindText("Das Terminal ist zu klein.").y, -1); });
    terminal.TypeText("neu ");
    terminal.Keys({key::Enter, key::F(2)});
    terminal.Then([this] { terminal.Resize(80, 25); });
    terminal.Idle();
    terminal.Then([this] {
        // The keys are dropped, not just delayed: with the screen large enough again, neither the
        // typed text nor the Enter has reached the editor.
        EXPECT_EQ(Focused()->editor().Text(), "alt\r\n");
        EXPECT_FALSE(Focused()->editor().modified);
        terminal.Resize(60, 20);
    });
    terminal.Idle();
    terminal.Key(0x2D00);  // Alt-X
    // Run() returns the command that ended the loop. The screen is back at 60 by 20 here, so
    // cmQuit shows that Alt-X gets past the notice.
    EXPECT_EQ(Run(), cmQuit);
}

TEST_F(EditorWindows, SaveAsAsksForTheNameAndRetitles) {
    StartConfigured();
    Command(cmNewFile);
    terminal.TypeText("Text");
    terminal.Key(key::AltF(2));
    terminal.Then([this] { EXPECT_NE(FindText(" Speichern als ").y, -1); });
    terminal.TypeText("ANDERS.TXT");
    terminal.Key(key::Enter);
    terminal.Then([this] {
        // Saving adds no line end: the file holds just the four typed bytes.
        EXPECT_EQ(ReadFile("ANDERS.TXT"), "Text");
        EXPECT_EQ(Title(Focused()), FullName("ANDERS.TXT"));
        // The entry keeps the name the window was opened with.
        EXPECT_EQ(EditorWindowsState().EditorDesktop.DesktopList[2], "");
    });
    Run();
}

// A save under a name whose directory does not exist must leave the window as it was, or
// closing it would drop the text without a question.
TEST_F(EditorWindows, AFailedSaveAsKeepsTheOldNameAndTheModifiedText) {
    StartConfigured({"A.TXT"});
    terminal.TypeText("Text");
    // The disk is full: the new file cannot take the text.
    std::unique_ptr<yal::testing::FileSizeLimit> fullDisk;
    // Set from inside the loop, so that the limit does not hit the configuration file written at
    // the start. Two bytes are too few for the four of "Text", so the write fails.
    terminal.Then([&fullDisk] { fullDisk = std::make_unique<yal::testing::FileSizeLimit>(2); });
    terminal.Key(key::AltF(2));
    terminal.TypeText("B.TXT");
    terminal.Key(key::Enter);
    terminal.Then([this] { EXPECT_NE(FindText("Fehler beim Schreiben von").y, -1); });
    terminal.Key(key::Enter);
    terminal.Then([this, &fullDisk] {
        // Lifted before the next save, which has to write the four bytes to A.TXT.
        fullDisk.reset();
        EXPECT_FALSE(std::filesystem::exists(HostFile("B.TXT")));
        EXPECT_EQ(Title(Focused()), FullName("A.TXT"));
        EXPECT_TRUE(Focused()->editor().modified);
    });
    terminal.Key(kAltF3);
    terminal.Then([this] { EXPECT_NE(FindText("wurde bearbeitet. Speichern?").y, -1); });
    terminal.TypeText("j");
    terminal.Then([this] {
        // A.TXT did not exist at the start; answering the question with Ja creates it. The window
        // then closes and only the clipboard is left.
        EXPECT_EQ(ReadFile("A.TXT"), "Text");
        EXPECT_EQ(Windows().size(), 1u);
    });
    Run();
}

// A FIFO, a directory or a device is no text: opening it would show an empty "new" text,
// and saving would put a file in its place.
TEST_F(EditorWindows, OnlyRegularFilesAreOpenedAndSaved) {
    // The FIFO is made by the shell and has no writer, so code that opened it for reading in the
    // ordinary way would block the test instead of failing it.
    ASSERT_EQ(yal::testing::RunShell("mkfifo '" + HostFile("ROHR").string() + "'"), 0);
    std::filesystem::create_directory(HostFile("ORDNER"));
    StartConfigured({"A.TXT"});
    for (const char* name : {"ROHR", "ORDNER"}) {
        // The name is captured by value because the callback runs in Run(), after this loop has
        // ended.
        terminal.Then([this, name] { OpenEditor(*app, EditorWindowsState(), name, true); });
        terminal.Idle();
        terminal.Then([this, name] {
            tui::Point text = FindText("ist keine gewöhnliche Datei und bleibt unberührt.");
            ASSERT_NE(text.y, -1) << name;
            EXPECT_NE(Row(text.y - 2).find(FullName(name)), std::string::npos) << name;
        });
        terminal.Key(key::Enter);
        // The clipboard and A.TXT: the refused name has added no window.
        terminal.Then([this] { EXPECT_EQ(Windows().size(), 2u); });
    }
    // Saving a text under the FIFO's name leaves the FIFO, and the text stays modified.
    terminal.TypeText("Text");
    terminal.Key(key::AltF(2));
    terminal.TypeText("ROHR");
    terminal.Key(key::Enter);
    terminal.Then([this] { EXPECT_NE(FindText("ist keine gewöhnliche Datei").y, -1); });
    terminal.Key(key::Enter);
    terminal.Then([this] {
        // A save that wrote a new file and moved it over the name would leave a regular file here.
        EXPECT_TRUE(std::filesystem::is_fifo(HostFile("ROHR")));
        EXPECT_TRUE(Focused()->editor().modified);
        EXPECT_EQ(Title(Focused()), FullName("A.TXT"));
    });
    Run();
}

TEST_F(EditorWindows, ClosingAModifiedTextAsksJaNeinAbbruch) {
    WriteFile("A.TXT", "a");
    StartConfigured({"A.TXT"});
    terminal.TypeText("x");
    terminal.Key(kAltF3);
    terminal.Then([this] {
        tui::Point question = FindText("wurde bearbeitet. Speichern?");
        EXPECT_NE(question.y, -1);
        EXPECT_NE(FindText(FullName("A.TXT")).y, -1);
        EXPECT_NE(Row(question.y + 2).find("Ja"), std::string::npos);
        EXPECT_NE(Row(question.y + 2).find("Nein"), std::string::npos);
        EXPECT_NE(Row(question.y + 2).find("Abbruch"), std::string::npos);
    });
    terminal.Key(key::Esc);  // Abbruch: the window stays
    terminal.Then([this] {
        // Stops the callback before the window is used: Focused() gives nullptr when the current
        // view is no editor window.
        ASSERT_NE(Focused(), nullptr);
        EXPECT_EQ(Focused()->editor().Text(), "xa");
    });
    terminal.Key(kAltF3);
    terminal.TypeText("n");  // Nein: closed, the file as it was
    terminal.Then([this] {
        EXPECT_EQ(Windows().size(), 1u);
        EXPECT_EQ(ReadFile("A.TXT"), "a");
    });
    Command(cmNewFile);
    terminal.TypeText("y");
    terminal.Key(kAltF3);
    terminal.Then([this] { EXPECT_NE(FindText("\"Namenlos\" Speichern?").y, -1); });
    terminal.TypeText("j");  // Ja on an untitled text asks for a name
    // The name goes into the dialog that the Ja has opened. Once it is confirmed, the text is
    // saved and the interrupted close goes on, so only the clipboard window remains.
    terminal.TypeText("B.TXT");
    terminal.Key(key::Enter);
    terminal.Then([this] {
        EXPECT_EQ(ReadFile("B.TXT"), "y");
        EXPECT_EQ(Windows().size(), 1u);
    });
    Run();
}

TEST_F(EditorWindows, TheClipboardWindowIsOnlyHidden) {
    WriteFile("A.TXT", "Block");
    StartConfigured({"A.TXT"});
    // The cursor starts at the beginning of the text, so Shift-End marks the whole word and
    // Ctrl-Ins copies it to the clipboard window.
    terminal.Key(key::End, platform::shift::LeftShift);
    terminal.Key(key::CtrlIns);
    terminal.Key(kAltZ);
    terminal.Then([this] {
        EXPECT_TRUE(EditorWindowsState().ClipboardWindow->GetState(tui::sfVisible));
        EXPECT_EQ(Focused(), EditorWindowsState().ClipboardWindow);
        EXPECT_NE(Row(1).find("Zwischenablage"), std::string::npos);
    });
    terminal.Key(kAltF3);
    terminal.Then([this] {
        EXPECT_FALSE(EditorWindowsState().ClipboardWindow->GetState(tui::sfVisible));
        // Still two windows: the close command has hidden the clipboard, not removed it, and its
        // text is there again at the next Alt-Z.
        EXPECT_EQ(Windows().size(), 2u);
    });
    terminal.Key(kAltZ);
    terminal.Then([this] { EXPECT_EQ(EditorWindowsState().ClipboardWindow->editor().Text(), "Block"); });
    Run();
}

TEST_F(EditorWindows, TheHundredthWindowGetsNoDesktopEntry) {
    StartConfigured();
    terminal.Then([this] {
        // The clipboard is number 1, so the loop opens the numbers 2 to 98. The three calls after
        // it get 99, 100 and 101, and of these only N99.TXT still finds room in the list of 99
        // entries.
        for (int number = 2; number <= 98; ++number)
            ASSERT_NE(OpenEditor(*app, EditorWindowsState(), "", false), nullptr);
        OpenEditor(*app, EditorWindowsState(), "N99.TXT", true);
        WorkbenchEditWindow* hundredth = OpenEditor(*app, EditorWindowsState(), "N100.TXT", true);
        OpenEditor(*app, EditorWindowsState(), "N101.TXT", true);
        ASSERT_NE(hundredth, nullptr);
        EXPECT_EQ(hundredth->number, 100);
        // Windows beyond the list's end are still numbered and focused like the others; they just
        // have no entry.
        EXPECT_EQ(Focused()->number, 101);
        EXPECT_EQ(EditorWindowsState().EditorDesktop.DesktopCount, 99);
    });
    Command(cmSaveDesktop);
    terminal.Then([this] {
        std::vector<std::string> lines = SplitTextLines(ReadFile("YAL_EDIT.DSK"));
        // One line for each entry, the nameless clipboard first, so N100.TXT and N101.TXT will not
        // come back with the desktop file.
        ASSERT_EQ(lines.size(), 99u);
        EXPECT_EQ(lines.front(), "");
        EXPECT_EQ(lines.back(), "N99.TXT");
    });
    Run();
}

}  // namespace
}  // namespace yal::workbench

namespace yal::workbench {
namespace {

// Adds nothing to its base; the name of its own makes these tests a separate suite in the test
// run's output and filters.
class EditorCommands : public EditorWindows {};

TEST_F(EditorCommands, TextHelpLooksUpTheWordBeforeTheCursor) {
    // Without a help file the command would show the error box of the next test and not call the
    // viewer.
    WriteFile("YAL_HELP.HLP", "");
    StartConfigured();
    std::vector<std::uint16_t> topics;
    // Stands in for the help viewer and only records the topic number it is asked for. It can be
    // set only after StartConfigured, which creates the application.
    app->helpViewer = [&topics](YalApplication&, const std::string&, std::uint16_t context) {
        topics.push_back(context);
        return true;
    };
    for (const char* text : {"ABSTAND", "LETZTE", "LABELTEXT:", "Labeltext", "SACHNUMMER "}) {
        // Each word gets a fresh window, and the "x " before it shows that the lookup takes the
        // word at the cursor, not the whole line.
        Command(cmNewFile);
        terminal.TypeText(std::string("x ") + text);
        terminal.Key(key::CtrlF(1));
    }
    terminal.Then([&topics, this] {
        // ABSTAND gives 80 and LABELTEXT: gives 88; the other three share 94. So Labeltext without
        // capitals and colon does not lead to the topic of LABELTEXT:.
        EXPECT_EQ(topics, (std::vector<std::uint16_t>{80, 94, 88, 94, 94}));
        // The cursor stays where it was.
        EXPECT_EQ(Focused()->editor().cursor(), Focused()->editor().length());
    });
    Run();
}

TEST_F(EditorCommands, TextHelpWithoutAHelpFileShowsTheErrorBox) {
    StartConfigured();
    Command(cmNewFile);
    terminal.TypeText("ABSTAND");
    terminal.Key(key::CtrlF(1));
    terminal.Then([this] {
        EXPECT_NE(FindText("Hilfe-Datei nicht gefunden.").y, -1);
        EXPECT_NE(FindText("Bitte prüfen Sie die Installation").y, -1);
    });
    terminal.Key(key::Enter);
    Run();
}

TEST_F(EditorCommands, FontModeTogglesPinsOnTheScreen) {
    // Files hold one byte for each character in the code page, so the literal is converted before
    // it is written. Text() below gives the screen back as UTF-8.
    WriteFile("FNT.FNT", Cp437("+█+\r\n"));
    StartConfigured({"FNT.FNT"});
    terminal.Then([this] { app->state().MaskEditMode = true; });
    terminal.TypeText("a");
    terminal.Keys({key::Enter, key::Backspace, key::Del});
    terminal.Then([this] {
        // Taken together, the four keys have turned the first + into █ and left the cursor at 1.
        // The row still has three characters: no a was inserted, no line split.
        EXPECT_EQ(Text(2, 1, 3), "██+");
        EXPECT_EQ(Focused()->editor().cursor(), 1u);
        EXPECT_EQ(ReadFile("FNT.FNT"), Cp437("+█+\r\n"));
        // Switched off before the next a is played, which is then ordinary typing: at cursor 1 it
        // turns "██+" into "█a█+".
        app->state().MaskEditMode = false;
    });
    terminal.TypeText("a");
    terminal.Then([this] { EXPECT_EQ(Text(2, 1, 4), "█a█+"); });
    Run();
}

TEST_F(EditorCommands, RawPrintingSendsTheMarkedBlockToTheConfiguredFile) {
    WriteFile("TEXT.TXT", "eins\r\nzwei\r\n");
    StartConfigured({"TEXT.TXT"});
    // The destination is read from the configuration file when printing, not at start.
    terminal.Then([this] { WriteConfiguration("C:\\DRUCK.PRN"); });
    terminal.Key(key::Down);
    // Marks from the start of the second line to its end, without the line break, so the printed
    // file holds exactly "zwei".
    terminal.Key(key::End, platform::shift::LeftShift);
    terminal.Key(0x1500, platform::shift::Alt);  // Alt-Y
    terminal.Then([this] { EXPECT_NE(FindText("Aktive Datei / markierten Block  drucken ?").y, -1); });
    terminal.Key(key::Enter);
    terminal.Then([this] {
        EXPECT_EQ(ReadFile("DRUCK.PRN"), "zwei");
        // Printing takes the mark away, which is why the next Alt-Y offers the whole text.
        EXPECT_FALSE(Focused()->editor().hasSelection());
        EXPECT_EQ(Focused()->editor().Text(), "eins\r\nzwei\r\n");
    });
    // Without a block, the whole text; Abbruch prints nothing.
    terminal.Key(0x1500, platform::shift::Alt);
    terminal.Key(key::Esc);
    terminal.Then([this] { EXPECT_EQ(ReadFile("DRUCK.PRN"), "zwei"); });
    terminal.Key(0x1500, platform::shift::Alt);
    terminal.Key(key::Enter);
    // The destination is written afresh: the "zwei" of the first print is gone, not followed by
    // the new text.
    terminal.Then([this] { EXPECT_EQ(ReadFile("DRUCK.PRN"), "eins\r\nzwei\r\n"); });
    Run();
}

TEST_F(EditorCommands, RawPrintingToADestinationThatCannotBeCreated) {
    WriteFile("TEXT.TXT", "eins");
    // Must come before the start, as StartConfigured writes its own configuration only when there
    // is none yet. The directory FEHLT is not created, so the print file cannot be either.
    WriteConfiguration("C:\\FEHLT\\DRUCK.PRN");
    StartConfigured({"TEXT.TXT"});
    terminal.Key(0x1500, platform::shift::Alt);
    terminal.Key(key::Enter);
    terminal.Then([this] {
        EXPECT_NE(FindText("Kann nicht erzeugen").y, -1);
        EXPECT_NE(FindText("C:\\FEHLT\\DRUCK.PRN").y, -1);
    });
    terminal.Key(key::Enter);
    Run();
}

// A printer that looks at the screen while it is written to and then fails.
class FailingPrinter : public platform::PrinterPorts {
public:
    // Takes over the callback that each write will call, so whatever the callback refers to must
    // live as long as the printer.
    explicit FailingPrinter(std::function<void()> whileWriting) : whileWriting_(std::move(whileWriting)) {}
    std::uint8_t Status(int) override { return 0x90; }
    // Succeeds for whatever name it is given, so that the failure comes from the write and the
    // print job gets as far as its notice.
    Result<std::unique_ptr<platform::PrinterOutput>> Open(std::string_view) override {
        return std::unique_ptr<platform::PrinterOutput>(std::make_unique<Output>(whileWriting_));
    }

private:
    struct Output : platform::PrinterOutput {
        explicit Output(std::function<void()>& whileWriting) : whileWriting(whileWriting) {}
        // Calls back first and fails afterwards: the callback sees the screen in the middle of the
        // job, before the error box replaces the notice.
        yal::Status Write(std::string_view) override {
            whileWriting();
            return Error{"Schreibfehler", 29};
        }
        // Reports success, so the write error is the only one the job can show.
        yal::Status Close() override { return {}; }
        // Refers to the function kept in the printer, so an output must not outlive the printer
        // that opened it.
        std::function<void()>& whileWriting;
    };
    std::function<void()> whileWriting_;
};

TEST_F(EditorCommands, RawPrintingShowsItsNoticeAndReportsAWriteError) {
    WriteFile("TEXT.TXT", "eins");
    WriteConfiguration("LPT2");
    bool noticeShown = false;
    FailingPrinter printer([this, &noticeShown] {
        tui::Point title = FindText("Es wird gedruckt..");
        // Only notes the result, since this runs inside the print job; the flag is checked once
        // the job is over. Both lines must be on the screen, the second directly below the first.
        noticeShown = title.y != -1 && FindText("Bitte warten...").y == title.y + 1;
    });
    // Declared after the printer it points to and before the start; at the end of the test it is
    // undone before the printer goes.
    platform::MachineOverride machine({.printers = &printer});
    StartConfigured({"TEXT.TXT"});
    terminal.Key(0x1500, platform::shift::Alt);
    terminal.Key(key::Enter);
    terminal.Then([this, &noticeShown] {
        EXPECT_TRUE(noticeShown);
        EXPECT_EQ(FindText("Es wird gedruckt..").y, -1);
        tui::Point message = FindText("Fehler beim Schreiben von");
        EXPECT_NE(message.y, -1);
        EXPECT_NE(Row(message.y + 2).find("LPT2"), std::string::npos);
    });
    terminal.Key(key::Enter);
    Run();
}

TEST_F(EditorCommands, InsertTextPutsThePendingTextAtTheCursor) {
    WriteFile("TEXT.TXT", "AB");
    StartConfigured({"TEXT.TXT"});
    terminal.Key(key::Right);
    terminal.Then([this] {
        // The text is handed over in the shared state, since the command itself carries none. It
        // must be set before the command is posted.
        app->state().PendingInsertText = "xyz";
        app->PostCommand(cmInsertText);
    });
    terminal.Idle();
    terminal.Then([this] {
        EXPECT_EQ(Focused()->editor().Text(), "AxyzB");
        // Three characters inserted at position 1 put the cursor at 4, behind them.
        EXPECT_EQ(Focused()->editor().cursor(), 4u);
        EXPECT_EQ(Text(2, 1, 5), "AxyzB");
    });
    // A marked block is replaced, and undo brings it back.
    terminal.Key(key::Home);
    terminal.Key(key::Right, platform::shift::LeftShift);
    // The pending text has not been set again: inserting it does not use it up. The marked A gives
    // way to it, so "AxyzB" becomes "xyzxyzB".
    Command(cmInsertText);
    terminal.Then([this] { EXPECT_EQ(Focused()->editor().Text(), "xyzxyzB"); });
    terminal.Key(0x1615, platform::shift::Ctrl);  // Ctrl-U
    // One undo step covers both the removed block and the inserted text.
    terminal.Then([this] { EXPECT_EQ(Focused()->editor().Text(), "AxyzB"); });
    Run();
}

TEST_F(EditorCommands, TheEditorsMessagesInGerman) {
    StartConfigured();
    struct Case {
        tui::EditorDialogCode code;
        const char* title;
        const char* first;
        const char* second;
    };
    // Where both texts are the same, the box has just one line; the check below relies on this.
    const Case cases[] = {
        {tui::EditorDialogCode::OutOfMemory, " INFORMATION ", "Der  H A U P T S P E I C H E R  ist  V O L L !",
         "Oder die Datei ist zum Editieren zu groß ( > 64 KB )."},
        {tui::EditorDialogCode::ReadError, " FEHLER ", "Fehler beim Lesen von", "C:\\X.TXT"},
        {tui::EditorDialogCode::WriteError, " FEHLER ", "Fehler beim Schreiben von", "C:\\X.TXT"},
        {tui::EditorDialogCode::CreateError, " FEHLER ", "Kann nicht erzeugen", "C:\\X.TXT"},
        {tui::EditorDialogCode::SearchFailed, " FEHLER ", " Ausdruck nicht gefunden.", " Ausdruck nicht gefunden."},
    };
    std::vector<std::uint16_t> answers;
    for (const Case& c : cases) {
        // The check after the box's opening runs inside its modal loop.
        terminal.Then([this, &answers, c] { answers.push_back(tui::EditorDialog(app.get(), c.code, "C:\\X.TXT")); });
        terminal.Then([this, c] {
            SCOPED_TRACE(c.first);
            EXPECT_NE(Row(8).find(c.title), std::string::npos) << Row(8);
            tui::Point first = FindText(c.first);
            EXPECT_NE(first.y, -1);
            // Compares the contents, as the std::string on the left makes this more than a
            // comparison of two pointers.
            if (std::string(c.first) != c.second) {
                EXPECT_EQ(FindText(c.second).y, first.y + 2);
            }
        });
        terminal.Key(key::Enter);
    }
    Run();
    // An answer is added only when its box has been closed, so the list is complete only after
    // Run(). Five times cmOK means that Enter has ended each box.
    EXPECT_EQ(answers, std::vector<std::uint16_t>(std::size(cases), cmOK));
}

}  // namespace
}  // namespace yal::workbench
