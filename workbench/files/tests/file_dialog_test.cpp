/*
 * Tests the file dialog by driving the whole workbench from a scripted terminal and reading the
 * screen back. A test writes its files, starts the application, queues commands, keys and checks,
 * and then calls Run, which plays the steps in the order they were queued. Changes to the state or
 * the hand-over come after StartConfigured, because they belong to the application it creates.
 * Checks sit in Then steps, so that they see the screen as it is at that point of the script.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/terminal/input_event.hpp"
#include "platform/testing/screen_picture.hpp"
#include "tui/draw_buffer.hpp"
#include "workbench/files/file_hand_over.hpp"
#include "workbench/files/workbench_file_dialog.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/editor/tests/configured_workbench.hpp"
#include "workbench/shell/text_viewer.hpp"
#include "workbench/shell/workbench_state.hpp"

namespace yal::workbench {
namespace {

namespace key = platform::key;
using tui::GetAltCode;

// The dialog is 71 × 21, centred on the desktop: its inside (0,0) is screen column 4, row 2.
constexpr int kLeft = 4;
// This point is the corner of the frame: the layout test's picture begins here with "╔". Counted
// from it, row 3 is the name line, row 6 the first row of the list, and rows 18 and 19 are the
// path and the file information.
constexpr int kTop = 2;

// The position helpers add kLeft and kTop, so they hold only while the dialog stands at that place
// on the screen.
class FileDialogTest : public testing::ConfiguredWorkbench {
protected:
    // Needs a started application. The reference goes into its state, so it has to be fetched anew
    // after app.reset() and another start.
    FileHandOver& HandOver() const { return PartStateOf<FileHandOver>(); }
    // Text at a position inside the dialog.
    std::string At(int x, int y, int length) const { return Text(kTop + y, kLeft + x, length); }
    // Cuts the trailing blanks but keeps the leading one, which is why the expected texts begin
    // with a blank. On a blank line find_last_not_of gives npos, npos + 1 wraps to 0, and the
    // result is empty.
    std::string InfoLine() const {
        std::string line = At(3, 19, 55);
        return line.substr(0, line.find_last_not_of(' ') + 1);
    }
    // A failed ASSERT leaves only this helper and not the test that called it; the output names
    // the command.
    void Shell(const std::string& command) { ASSERT_EQ(yal::testing::RunShell(command), 0) << command; }
    // A file dated in local time, "YYYYMMDDhhmm".
    void WriteDated(const std::string& name, const std::string& bytes, const std::string& stamp) {
        // Written first, since writing after touch would set the time to now.
        WriteFile(name, bytes);
        Shell("touch -t " + stamp + " '" + HostFile(name).string() + "'");
    }
    // FindText gives -1 for a text that is not on the screen, so a closed dialog compares unequal
    // to kTop.
    bool DialogOpen(const std::string& title) const { return FindText(" " + title + " ").y == kTop; }
};

// At 80 columns a long name is cut with a mark, never silently; at 132 the columns are
// wide enough to show it whole, and the path line runs to the frame.
TEST_F(FileDialogTest, LongNamesShowWholeWhereThereIsRoomAndCutWithAMarkElsewhere) {
    WriteFile("ca-certificates", "x");
    WriteFile("ca-certificates-java", "x");
    for (int columns : {80, 132}) {
        SCOPED_TRACE(columns);
        // The size is set before the start, so that the desktop is laid out for this width from
        // the beginning.
        terminal.Resize(columns, 25);
        StartConfigured();
        Command(cmOpenFile);
        terminal.Then([this, columns] {
            // A list column has 12 characters here, so both names come out as the same 11 letters
            // and the mark.
            if (columns == 80) {
                // The first two rows of the list: both names cut, both marked.
                for (int row : {kTop + 6, kTop + 7}) EXPECT_NE(Row(row).find(" ca-certific»│"), std::string::npos) << Row(row);
            } else {
                EXPECT_NE(FindText(" ca-certificates ").y, -1) << Row(8);
                EXPECT_NE(FindText(" ca-certificates-java ").y, -1) << Row(8);
                tui::Point frame = FindText("╔");
                // The bottom right corner of a dialog 123 columns wide and 21 rows high lies 122
                // columns and 20 rows from its top left one.
                EXPECT_EQ(Text(frame.y + 20, frame.x + 122, 1), "╝") << "71 + 52 columns wide";
            }
        });
        terminal.Key(key::Esc);
        Run();
        // Ends this application, so that the next round starts a new one at the other width; the
        // two files stay for both rounds.
        app.reset();
    }
}

TEST_F(FileDialogTest, TheFileManagerLayout) {
    // The fixed date keeps the last line of the picture the same on every run.
    WriteDated("A.TXT", "x", "202305071405");
    StartConfigured();
    Command(cmOpenFile);
    terminal.Then([this] {
        // The caller's label as wide as the label plus 3, the name line preset with the mask,
        // four list columns sharing their dividers' cells (an 8.3 name shows whole), and Edit,
        // Kopie, Print, Lösch, then Abbruch, one every two rows.
        EXPECT_TRUE(yal::testing::ShowsPicture(terminal.picture(), {kLeft, kTop, 71, 21}, R"(
╔═[■]═══════════════════════ Datei-Manager ═══════════════════════════╗
║                                                                     ║
║  Name                                                               ║
║   *.*                                                ▐↓▌   Edit   ▄ ║
║                                                           ▀▀▀▀▀▀▀▀▀ ║
║  Dateien                                                  Kopie   ▄ ║
║   A.TXT       │             │             │               ▀▀▀▀▀▀▀▀▀ ║
║   YAL_CONF.CFG│             │             │               Print   ▄ ║
║   YAL_EDIT.DSK│             │             │               ▀▀▀▀▀▀▀▀▀ ║
║   YAL_PRN.CFG │             │             │               Lösch   ▄ ║
║               │             │             │               ▀▀▀▀▀▀▀▀▀ ║
║               │             │             │              Abbruch  ▄ ║
║               │             │             │               ▀▀▀▀▀▀▀▀▀ ║
║               │             │             │                         ║
║               │             │             │                         ║
║               │             │             │                         ║
║  ◄■▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒►            ║
║                                                                     ║
║   C:\*.*                                                            ║
║   A.TXT        1           Mai  7, 2023  14:05                      ║
╚═════════════════════════════════════════════════════════════════════╝
)"));
        // Column 60 lies inside the buttons, and rows 3, 5 and 7 hold Edit, Kopie and Print. The
        // first two must differ in colour and the last two agree, so it is Edit that stands out.
        EXPECT_NE(Attr(kLeft + 60, kTop + 3), Attr(kLeft + 60, kTop + 5)) << "Edit is the default button";
        EXPECT_EQ(Attr(kLeft + 60, kTop + 5), Attr(kLeft + 60, kTop + 7));
    });
    Run();
}

TEST_F(FileDialogTest, SaveAsShowsOnlyOKAndTheViewerOnlyEdit) {
    StartConfigured();
    // Gives Speichern als an editor window to work on.
    Command(cmNewFile);
    terminal.Key(key::AltF(2));
    terminal.Then([this] {
        EXPECT_TRUE(DialogOpen("Speichern als"));
        EXPECT_EQ(At(58, 3, 11), "    OK    ▄");
        EXPECT_EQ(At(58, 5, 11), " Abbruch  ▄");
        // A third button would stand in row 7, as Print does in the full layout, so blanks here
        // show that none follows Abbruch.
        EXPECT_EQ(At(58, 7, 11), "           ");
    });
    terminal.Key(key::Esc);
    // TextViewer puts up its dialog from within this step, and the next step looks at it while it
    // is open.
    terminal.Then([this] { TextViewer(*app, "", true, "5"); });
    terminal.Then([this] {
        EXPECT_TRUE(DialogOpen("Datei lesen"));
        EXPECT_EQ(At(58, 3, 11), "   Edit   ▄");
        EXPECT_EQ(At(58, 5, 11), " Abbruch  ▄");
        EXPECT_EQ(At(58, 7, 11), "           ");
    });
    Run();
}

// Kopie, Lösch and Print end the dialog with their command and hand over the focused
// file's full name, never an earlier SelectedFile; after Kopie and Lösch the dialog comes
// back. Printing is the print jobs' command for SelectedFile.
TEST_F(FileDialogTest, KopieLoeschAndPrintHandOverTheFullName) {
    // One button and its effect. The member pointer names the slot of the hand-over that should be
    // called; it is null for print, which goes through a registered command and has no slot here.
    struct Case {
        char hotKey;
        FileAction FileHandOver::*action;
        bool reopens;
    };
    const Case cases[] = {{'K', &FileHandOver::copy, true},
                          {'L', &FileHandOver::remove, true},
                          {'P', nullptr, false}};
    WriteFile("A.TXT", "x");
    WriteFile("B.TXT", "y");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hotKey);
        // The recorder and the registered print command refer to this vector, so the application
        // is reset at the end of the round, before the vector goes out of scope.
        std::vector<std::string> handedOver;
        FileAction record = [&](YalApplication&, const std::string& name) { handedOver.push_back(name); };
        StartConfigured();
        // A wrong name on purpose: a dialog that failed to store its own choice would hand this
        // one over.
        app->state().SelectedFile = "C:\\VORHER.TXT";
        // Both slots are emptied and only the one under test gets the recorder, so calling the
        // wrong one would leave the vector empty and fail the check.
        HandOver().copy = {};
        HandOver().remove = {};
        if (c.action != nullptr) HandOver().*c.action = record;
        // Takes the place of the real print command and records SelectedFile, the way in which
        // that command is told its file.
        app->dispatch().Register(cmPrintSelected, [&](YalApplication& a) { record(a, a.state().SelectedFile); });
        Command(cmOpenFile);
        // Alt+D goes to the list, where A.TXT has the focus, Down moves to B.TXT, and Alt with the
        // letter presses the button.
        terminal.Keys({GetAltCode('D'), key::Down, GetAltCode(static_cast<std::uint8_t>(c.hotKey))});
        terminal.Idle();
        terminal.Then([&, this] {
            // Comparing with a vector of one name also proves that the action ran exactly once.
            EXPECT_EQ(handedOver, std::vector<std::string>{Dir() + "B.TXT"});
            EXPECT_EQ(app->state().SelectedFile, Dir() + "B.TXT");
            EXPECT_EQ(DialogOpen("Datei-Manager"), c.reopens);
        });
        Run();
        app.reset();
    }
}

// A cut name could name another file, which Lösch would then delete.
TEST_F(FileDialogTest, ANameLongerThan79CharactersIsHandedOverWhole) {
    // 150 letters and the extension make 154 characters, well beyond the 79 that the test is
    // about.
    const std::string longName = std::string(150, 'L') + ".TXT";
    WriteFile(longName, "x");
    // Consists of the first 75 letters of the long name, so a shortened name could come close to
    // it. It sorts in front of the long one, which is why a single Down reaches the long name.
    WriteFile(std::string(75, 'L'), "nicht diese");
    StartConfigured();
    std::vector<std::string> deleted;
    // Only records the name and deletes nothing, so both files are still there when the dialog
    // comes back.
    HandOver().remove = [&](YalApplication&, const std::string& name) { deleted.push_back(name); };
    Command(cmOpenFile);
    terminal.Keys({GetAltCode('D'), key::Down, GetAltCode('L')});
    // Closes the dialog that opened again after Lösch.
    terminal.Key(key::Esc);
    terminal.Then([&, this] { EXPECT_EQ(deleted, std::vector<std::string>{Dir() + longName}); });
    Run();
}

// Presses Kopie, Lösch and Print in turn with nothing behind them and expects a box with a message
// of its own for each.
TEST_F(FileDialogTest, AnActionNotInstalledYetSaysSo) {
    WriteFile("A.TXT", "x");
    StartConfigured();
    // As before the file manager and the print jobs are installed.
    HandOver().copy = {};
    HandOver().remove = {};
    // An empty action overrides the print command that the start registered.
    app->dispatch().Register(cmPrintSelected, CommandAction{});
    Command(cmOpenFile);
    terminal.Keys({GetAltCode('D'), GetAltCode('K')});
    terminal.Then([this] { EXPECT_NE(FindText("Kopieren ist noch nicht verfügbar.").y, -1); });
    // Enter closes the box. The dialog comes back although nothing was copied, so the next keys
    // reach it without another cmOpenFile; the same holds after Lösch.
    terminal.Keys({key::Enter, GetAltCode('D'), GetAltCode('L')});
    terminal.Then([this] { EXPECT_NE(FindText("Löschen ist noch nicht verfügbar.").y, -1); });
    terminal.Keys({key::Enter, GetAltCode('D'), GetAltCode('P')});
    terminal.Then([this] { EXPECT_NE(FindText("Drucken ist noch nicht verfügbar.").y, -1); });
    Run();
}

TEST_F(FileDialogTest, AMaskTypedRelistsAndKeepsTheDialogOpen) {
    WriteFile("A.TXT", "x");
    WriteFile("B.DOC", "y");
    StartConfigured();
    Command(cmOpenFile);
    // The name line has the focus at first, and typing replaces its preset "*.*" instead of adding
    // to it.
    terminal.TypeText("*.TXT");
    terminal.Key(key::Enter);
    terminal.Then([this] {
        EXPECT_TRUE(DialogOpen("Datei-Manager"));
        EXPECT_EQ(At(3, 6, 7), " A.TXT ");
        // The configuration files from the start do not match *.TXT either, so the row below A.TXT
        // must be blank.
        EXPECT_EQ(At(3, 7, 7), "       ") << "B.DOC is no longer listed";
        EXPECT_EQ(At(3, 18, 9), " C:\\*.TXT");
        EXPECT_EQ(At(3, 3, 7), " *.TXT ");
    });
    Run();
}

TEST_F(FileDialogTest, HiddenFilesAreListedHiddenDirectoriesAndTheRootsParentAreNot) {
    WriteFile(".versteckt", "x");
    WriteFile("Z.TXT", "x");
    // The hidden directory that must not appear, beside the visible one that must.
    std::filesystem::create_directory(HostFile(".git"));
    std::filesystem::create_directory(HostFile("UNTER"));
    WriteFile("UNTER/IN.TXT", "x");
    StartConfigured();
    Command(cmOpenFile);
    terminal.Then([this] {
        // Files first (sorted), then directories; at the drive root no "..".
        std::vector<std::string> column;
        // Seven rows are read for six expected entries: the blank seventh shows that neither .git
        // nor a parent entry follows. The names are padded because At gives all 12 columns.
        for (int row = 6; row < 13; ++row) column.push_back(At(4, row, 12));
        EXPECT_EQ(column, (std::vector<std::string>{".versteckt  ", "YAL_CONF.CFG", "YAL_EDIT.DSK", "YAL_PRN.CFG ",
                                                    "Z.TXT       ", "UNTER\\      ", "            "}));
    });
    // Entering the name of a directory goes into it and keeps the dialog open, with the mask
    // unchanged.
    terminal.TypeText("UNTER");
    terminal.Key(key::Enter);
    terminal.Then([this] {
        EXPECT_EQ(At(3, 18, 14), " C:\\UNTER\\*.* ");
        EXPECT_EQ(At(4, 6, 6), "IN.TXT");
        EXPECT_EQ(At(4, 7, 3), "..\\") << "below the root the parent comes last";
    });
    // The parent in the list leads back up.
    terminal.Keys({GetAltCode('D'), key::Down, key::Enter});
    terminal.Then([this] { EXPECT_EQ(At(3, 18, 8), " C:\\*.* "); });
    Run();
}

TEST_F(FileDialogTest, TheInformationPaneInGermanWithThe24HourClock) {
    // Five bytes and an afternoon time: 14:05 has to stay 14:05, and the day 7 is filled with a
    // blank.
    WriteDated("NACHM.TXT", "12345", "202305071405");
    // Half past midnight must show as hour 0 and not 12, and an empty file must show the size 0.
    WriteDated("NACHTS.TXT", "", "202310090030");
    std::filesystem::create_directory(HostFile("ORDNER"));
    // The directory gets its date only after it has been created; its line has the word
    // Verzeichnis where a file has its size.
    Shell("touch -t 202412311159 '" + HostFile("ORDNER").string() + "'");
    StartConfigured();
    Command(cmOpenFile);
    terminal.Keys({GetAltCode('D')});
    // Letters typed in the list search for a name, and small ones find NACHM.TXT too.
    terminal.TypeText("nachm");
    terminal.Then([this] { EXPECT_EQ(InfoLine(), " NACHM.TXT    5           Mai  7, 2023  14:05"); });
    terminal.Key(key::Down);
    terminal.Then([this] { EXPECT_EQ(InfoLine(), " NACHTS.TXT   0           Okt  9, 2023   0:30"); });
    // The six entries fit into one list column, so Right ends on the last of them. That is ORDNER,
    // as directories come after the files.
    terminal.Key(key::Right);
    terminal.Then([this] { EXPECT_EQ(InfoLine(), " ORDNER       Verzeichnis Dez 31, 2024  11:59"); });
    Run();
}

TEST_F(FileDialogTest, TypedLettersFindAFileUpperCasedUmlautsIncluded) {
    // The near miss: a search that took Ä for A would stop at this file instead of äpfel.txt.
    WriteFile("apfel.txt", "x");
    WriteFile("äpfel.txt", "x");
    WriteFile("birne.txt", "x");
    StartConfigured();
    Command(cmOpenFile);
    terminal.Keys({GetAltCode('D')});
    terminal.TypeText("ÄP");
    // The name line follows the focus in the list, so it shows which file the search has found.
    terminal.Then([this] { EXPECT_EQ(At(3, 3, 11), " äpfel.txt "); });
    // Each Backspace takes back one typed letter, so the B starts a new search instead of
    // extending the old one.
    terminal.Keys({key::Backspace, key::Backspace});
    terminal.TypeText("B");
    terminal.Then([this] { EXPECT_EQ(At(3, 3, 11), " birne.txt "); });
    Run();
}

TEST_F(FileDialogTest, NamesThatCannotBeAFileAreRefused) {
    // What is typed and the message it must bring.
    struct Case {
        std::string typed;
        std::string message;
    };
    // Names that are too long or contain a bar get the message about the file name; a directory or
    // drive that is not there gets the other one. The second name has 263 characters but 266 bytes
    // in UTF-8, as each of its three umlauts takes two.
    const std::vector<Case> cases = {
        {std::string(300, 'x'), "Ungültiger Dateiname."},
        {std::string(200, 'x') + "äöü" + std::string(60, 'y'), "Ungültiger Dateiname."},
        {"A|B.TXT", "Ungültiger Dateiname."},
        {"FEHLT\\A.TXT", "Ungültiges LW oder Verzeichnis."},
        {"NIXDA\\", "Ungültiges LW oder Verzeichnis."},  // once an editor window for a file NIXDA
        {"NIXDA/", "Ungültiges LW oder Verzeichnis."},
        {"Q:\\A.TXT", "Ungültiges LW oder Verzeichnis."},
    };
    StartConfigured();
    for (const Case& c : cases) {
        Command(cmOpenFile);
        terminal.TypeText(c.typed);
        terminal.Key(key::Enter);
        // The step runs in Run, after the loop has ended, so it holds its own copy of the case.
        terminal.Then([this, c] { EXPECT_NE(FindText(c.message).y, -1) << c.typed; });
        // Enter closes the message and Esc the dialog behind it, so that the next case starts from
        // the bare desktop.
        terminal.Keys({key::Enter, key::Esc});
        terminal.Then([this, c] {
            EXPECT_FALSE(DialogOpen("Datei-Manager")) << c.typed;
            // The one window is there from the start; an editor opened for a refused name would
            // make it two.
            EXPECT_EQ(Windows().size(), 1u) << "nothing was opened";
        });
    }
    Run();
}

TEST_F(FileDialogTest, AnEntryLimitReachedWarnsAndListsWhatWasRead) {
    for (const char* name : {"A.TXT", "B.TXT", "C.TXT", "D.TXT"}) WriteFile(name, "x");
    StartConfigured();
    // The first three files fill rows 6 to 8 of the dialog, so D.TXT would have to stand in row 9
    // if the limit were ignored.
    app->state().FileDialogEntryLimit = 3;
    Command(cmOpenFile);
    terminal.Then([this] {
        tui::Point first = FindText("Zu viele Dateien.");
        ASSERT_NE(first.y, -1);
        // The advice stands two rows below the warning, with a blank row between them.
        EXPECT_EQ(FindText("Bitte ändern Sie die Dateimaske.").y, first.y + 2);
        EXPECT_NE(FindText("ACHTUNG").y, -1);
    });
    // Confirms the warning; the dialog behind it stays usable with the shortened list.
    terminal.Key(key::Enter);
    terminal.Then([this] {
        EXPECT_TRUE(DialogOpen("Datei-Manager"));
        EXPECT_EQ(At(4, 8, 5), "C.TXT");
        EXPECT_EQ(At(4, 9, 5), "     ") << "the fourth entry is left out";
    });
    Run();
}

TEST_F(FileDialogTest, EditOpensAPlainFileAndRefusesAPipe) {
    WriteFile("BRIEF.TXT", "Hallo\r\n");
    // A pipe that nobody writes to: opening it for reading would block, so a missing refusal would
    // hang the test.
    Shell("mkfifo '" + HostFile("ROHR").string() + "'");
    StartConfigured();
    Command(cmOpenFile);
    // Typed in small letters although the entry is ROHR, so the lookup has to ignore case.
    terminal.TypeText("rohr");
    terminal.Key(key::Enter);
    terminal.Then([this] {
        EXPECT_NE(FindText("ist keine gewöhnliche Datei.").y, -1);
        EXPECT_EQ(Windows().size(), 1u);
    });
    // Closes the refusal. The file dialog had already ended, so it is opened again by its command.
    terminal.Key(key::Enter);
    Command(cmOpenFile);
    terminal.TypeText("BRIEF.TXT");
    terminal.Key(key::Enter);
    terminal.Then([this] {
        // ASSERT leaves the step on null, before the next lines use the pointer.
        ASSERT_NE(Focused(), nullptr);
        EXPECT_EQ(Focused()->editor().Text(), "Hallo\r\n");
        EXPECT_EQ(Focused()->GetTitle(200), Dir() + "BRIEF.TXT");
    });
    Run();
}

// "€uro.txt" is listed as "?uro.txt"; taken as a mask it could never be opened here.
TEST_F(FileDialogTest, ANameOutsideCodePage437OpensTheOneFileItNames) {
    WriteFile("€uro.txt", "Preis\r\n");
    // Would match "?uro.txt" as a mask too, so the two different contents tell which file was
    // opened.
    WriteFile("Euro.txt", "anders\r\n");
    StartConfigured();
    Command(cmOpenFile);
    terminal.TypeText("?uro.txt");
    terminal.Key(key::Enter);
    terminal.Then([this] {
        ASSERT_NE(Focused(), nullptr);
        EXPECT_EQ(Focused()->editor().Text(), "Preis\r\n");
    });
    // The cursor stands at the start of the text, so the word lands in front of Preis.
    terminal.TypeText("neuer ");
    terminal.Key(key::F(2));
    terminal.Then([this] {
        // Saving has to reach the name with the euro sign on the disk, not a file with a real
        // question mark, and must leave the neighbour alone.
        EXPECT_EQ(ReadFile("€uro.txt"), "neuer Preis\r\n");
        EXPECT_EQ(ReadFile("Euro.txt"), "anders\r\n");
    });
    // A mask of its own still lists: both files.
    Command(cmOpenFile);
    // Unlike "?uro.txt", this is not how any file is listed, so it stays a mask and the dialog
    // remains open.
    terminal.TypeText("?URO.*");
    terminal.Key(key::Enter);
    terminal.Then([this] { EXPECT_TRUE(DialogOpen("Datei-Manager")); });
    Run();
}

TEST_F(FileDialogTest, SaveAsListsTheFilesDirectoryWithItsNameReady) {
    std::filesystem::create_directory(HostFile("TEXTE"));
    WriteFile("TEXTE/ALT.TXT", "alt");
    // The file is given at the start, so the editor window already has a name and a directory for
    // Speichern als to use.
    StartConfigured({"TEXTE\\ALT.TXT"});
    terminal.Key(key::AltF(2));
    terminal.Then([this] {
        EXPECT_EQ(At(3, 18, 14), " C:\\TEXTE\\*.* ");
        EXPECT_EQ(At(3, 3, 9), " ALT.TXT ");
    });
    // Replaces the preset ALT.TXT. The name has no directory, so it counts from the one the dialog
    // shows, and the file goes to TEXTE and not to the root.
    terminal.TypeText("NEU.TXT");
    terminal.Key(key::Enter);
    terminal.Then([this] {
        EXPECT_EQ(ReadFile("TEXTE/NEU.TXT"), "alt");
        // The window must carry the new name after saving, not just the disk.
        EXPECT_EQ(Focused()->GetTitle(200), Dir() + "TEXTE\\NEU.TXT");
    });
    Run();
}

}  // namespace
}  // namespace yal::workbench
