/*
 * Plays the command for a new label file through a scripted terminal and checks the screen, the
 * editor and the disk. Keys and the checks handed to Then are queued in order and take place
 * during Run, so whatever a check captures by reference has to live until then. The path goes from
 * the name through a warning if the file exists, then the presets dialog, then the write, and ends
 * in an editor window. The tests stop it at various points and look at what is left on disk.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/cp437.hpp"
#include "platform/terminal/input_event.hpp"
#include "platform/files/file_lock.hpp"
#include "platform/testing/file_size_limit.hpp"
#include "platform/testing/writer_faults.hpp"
#include "workbench/label/label_presets.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/editor/tests/configured_workbench.hpp"

namespace fs = std::filesystem;

namespace yal::workbench {
namespace {

namespace key = platform::key;

// The label file that the defaults give.
const std::string kDefaultLabelFile =
    " SACHNUMMER ________________:~SACH_NUMMER~\r\n"
    "LETZTE SERIENNUMMER ________:0\r\n"
    "DRUCKSPALTEN FUER SERIEN-NR_:6\r\n"
    "____________________________:\r\n"
    "ZEILEN IN N/216 INCH (09)___:36\r\n"
    "ZEILEN IN N/180 INCH (24)___:30\r\n"
    "____________________________:\r\n"
    "____________________________:\r\n"
    "____________________________:\r\n"
    "GROSSER VORSCHUB N ZEILEN __:0\r\n"
    "KORREKTUR NACH N BLOCKS ____:\r\n"
    "KORREKTUR IN N/216 INCH (09):\r\n"
    "KORREKTUR IN N/180 INCH (24):\r\n"
    "TABULATOREN IN MILLIMETER __:\r\n"
    "ANZAHL SCHILDER HORIZONTAL _:1\r\n"
    "ABSTAND VERT. IN N/216\" (09):36\r\n"
    "ABSTAND VERT. IN N/180\" (24):30\r\n"
    "DRUCKBEGINN NACH N/216\" (09):0\r\n"
    "DRUCKBEGINN NACH N/180\" (24):0\r\n"
    "DRUCKERTYP 09 oder 24 NADEL_:09\r\n"
    "SONDERZEICHENDATEI _________:\r\n"
    "DRUCKERPORT PRN/LPT1..LPT3 _:LPT1\r\n"
    "SEITENVORSCHUB NACH N BLOCKS:\r\n"
    "____________________________:\r\n"
    "IMPORTDATEI ________________:\r\n"
    "LABELTEXT:\r\n";

class NewLabel : public testing::ConfiguredWorkbench {
protected:
    // "~E~rstelle neues Label" with the name typed and confirmed.
    void CreateLabel(const std::string& name) {
        // What shows up after the name depends on it: the warning, the presets dialog or a notice.
        // The next key a test sends goes to that box, so tests must queue their keys to match.
        Command(cmNewLabel);
        terminal.TypeText(name);
        terminal.Key(key::Enter);
    }
    // The presets dialog's inner rows as the screen shows them.
    std::string DialogRow(int row) const { return Text(2 + row, 5, 70); }
    bool PresetsDialogShown() const { return FindText("Voreinstellung für").y != -1; }
};

TEST_F(NewLabel, ThePresetsDialogLayout) {
    StartConfigured();
    CreateLabel("NEU.LAB");
    terminal.Then([this] {
        const char* const rows[] = {
            "╔═[■]════════════════ Voreinstellung für NEU.LAB ════════════════════╗",
            "║                                                                    ║",
            "║  Sachnummer__________:  ~SACH_NUMMER~        ▐↓▌  Zusatz-Vorschub  ║",
            "║  Serien-Nummer_______:  0                    ▐↓▌   0    Zeilen     ║",
            "║  Druckspalten Ser.Nr_:  6                    ▐↓▌                   ║",
            "║  Zeilen in N/216\"(09):  36                   ▐↓▌  Seitenvorschub   ║",
            "║  Zeilen in N/180\"(24):  30                   ▐↓▌  nach      Blocks ║",
            "║  Korr. nach N Blocks :                       ▐↓▌                   ║",
            "║  Korr. in N/216\" (09):                       ▐↓▌  Importdatei      ║",
            "║  Korr. in N/180\" (24):                       ▐↓▌                   ║",
            "║  Tabulatoren in mm __:                       ▐↓▌                   ║",
            "║  Anzahl Schilder Hor.:  1                    ▐↓▌                   ║",
            "║  Abst. V. N/216\" (09):  36                   ▐↓▌                   ║",
            "║  Abst. V. N/180\" (24):  30                   ▐↓▌                   ║",
            "║  Beginn   N/216\" (09):  0                    ▐↓▌                   ║",
            "║  Beginn   N/180\" (24):  0                    ▐↓▌        Ok     ▄   ║",
            "║  Druckertyp 09 od. 24:  09                   ▐↓▌      ▀▀▀▀▀▀▀▀▀▀   ║",
            "║  Sonderzeichendatei _:                       ▐↓▌                   ║",
            "║  Druckerport LPT1..3 :  LPT1                 ▐↓▌      Abbruch  ▄   ║",
            "║                                                       ▀▀▀▀▀▀▀▀▀▀   ║",
            "╚════════════════════════════════════════════════════════════════════╝",
        };
        for (int row = 0; row < 21; ++row) EXPECT_EQ(DialogRow(row), rows[row]) << row;
        // The input lines stand out from the dialog: the left ones 22 columns from column
        // 25, the right ones 5, 4 and 14 wide.
        std::uint8_t dialog = Attr(5 + 20, 2 + 1);
        // Counts the cells from a start cell that keep its colour. A start cell in the dialog's
        // own colour gives 0, so an input line that does not stand out fails the check. Attr takes
        // the column first, while Text takes the row first.
        auto inputCells = [&](int column, int row) {
            std::uint8_t input = Attr(5 + column, 2 + row);
            int cells = 0;
            while (Attr(5 + column + cells, 2 + row) == input) ++cells;
            return input == dialog ? 0 : cells;
        };
        // Column 25 holds a blank margin and the value starts at 26; 25 + 22 = 47 is where the
        // arrow symbol begins.
        EXPECT_EQ(inputCells(25, 3), 22);
        EXPECT_EQ(inputCells(52, 3), 5);
        EXPECT_EQ(inputCells(57, 6), 4);
        EXPECT_EQ(inputCells(52, 9), 14);
        EXPECT_EQ(app->helpCtx, 0);
        EXPECT_EQ(app->CurrentHelpCtx(), 8);
    });
    // The first line has the focus; a hot key selects the serial number's line.
    terminal.TypeText("X");
    terminal.Key(0x3100);  // Alt-N
    terminal.TypeText("7");
    terminal.Then([this] {
        // Typing into a line just reached replaces the whole default: of ~SACH_NUMMER~ only the X
        // stays. Column 31 is the dialog's column 5 plus 26, and row 4 is 2 plus 2.
        EXPECT_EQ(Text(4, 31, 13), "X            ");
        EXPECT_EQ(Text(5, 31, 2), "7 ");
    });
    terminal.Key(key::Esc);
    // Esc drops the typed X, so the stored presets still hold the default.
    terminal.Then([this] { EXPECT_EQ(PartStateOf<LabelPresetsState>().LabelPresets.values[0], "~SACH_NUMMER~"); });
    Run();
    EXPECT_FALSE(fs::exists(HostFile("NEU.LAB")));
}

TEST_F(NewLabel, TheDefaultsGiveTheTwentySixLineFileOpenInAWindow) {
    StartConfigured();
    CreateLabel("NEU.LAB");
    terminal.Key(key::Enter);
    terminal.Then([this] {
        EXPECT_EQ(ReadFile("NEU.LAB"), kDefaultLabelFile);
        ASSERT_NE(Focused(), nullptr);
        EXPECT_EQ(Focused()->editor().fileName, Dir() + "NEU.LAB");
        EXPECT_EQ(Focused()->editor().Text(), kDefaultLabelFile);
        EXPECT_EQ(app->state().InputBuffer, "");
    });
    Run();
}

TEST_F(NewLabel, ConfirmedPresetsLastForTheRunAndARestartBringsTheDefaults) {
    StartConfigured();
    CreateLabel("EINS.LAB");
    // The focus starts on the dialog's row 2 and each Tab goes one line down, so 16 of them reach
    // the printer port on row 18.
    for (int i = 0; i < 16; ++i) terminal.Key(key::Tab);
    terminal.TypeText("LPT2");
    terminal.Key(key::Enter);
    CreateLabel("ZWEI.LAB");
    // The second dialog opens with the confirmed LPT2 instead of the default LPT1.
    terminal.Then([this] { EXPECT_EQ(Text(2 + 18, 5 + 25, 6), " LPT2 "); });
    terminal.Key(key::Enter);
    Run();
    EXPECT_NE(ReadFile("EINS.LAB").find("DRUCKERPORT PRN/LPT1..LPT3 _:LPT2\r\n"), std::string::npos);
    EXPECT_NE(ReadFile("ZWEI.LAB").find("DRUCKERPORT PRN/LPT1..LPT3 _:LPT2\r\n"), std::string::npos);

    StartConfigured();
    CreateLabel("DREI.LAB");
    terminal.Key(key::Enter);
    Run();
    EXPECT_EQ(ReadFile("DREI.LAB"), kDefaultLabelFile);
}

TEST_F(NewLabel, AnExistingFileIsReplacedOnlyAfterTheWarningAndTheDialog) {
    const std::string old = "ALTE DATEI\r\n";
    WriteFile("ALT.LAB", old);
    StartConfigured();
    CreateLabel("ALT.LAB");
    terminal.Then([this] {
        tui::Point first = FindText("Die Datei ALT.LAB");
        ASSERT_NE(first.y, -1);
        EXPECT_EQ(FindText(" ACHTUNG ").y, first.y - 2);
    });
    terminal.Key(key::Esc);
    terminal.Then([this, old] {
        tui::Point first = FindText("Die Datei ALT.LAB");
        EXPECT_EQ(first.y, -1);
        EXPECT_FALSE(PresetsDialogShown());
        EXPECT_EQ(ReadFile("ALT.LAB"), old);
    });
    // OK, then Abbruch in the presets dialog: the file stays byte for byte.
    CreateLabel("ALT.LAB");
    terminal.Then([this] {
        tui::Point first = FindText("Die Datei ALT.LAB");
        ASSERT_NE(first.y, -1);
        // Every line centred in the box's text area (columns 13 to 67).
        EXPECT_EQ(first.x, 13 + (55 - 17) / 2);
        EXPECT_NE(Row(first.y + 1).find("existiert bereits !"), std::string::npos);
        EXPECT_NE(Row(first.y + 2).find("Soll sie überschrieben werden ?"), std::string::npos);
    });
    terminal.Key(key::Enter);
    terminal.Then([this] { EXPECT_TRUE(PresetsDialogShown()); });
    terminal.Key(key::Esc);
    terminal.Then([this, old] {
        EXPECT_EQ(ReadFile("ALT.LAB"), old);
        EXPECT_EQ(Focused(), nullptr);
    });
    // OK twice: replaced.
    CreateLabel("ALT.LAB");
    terminal.Key(key::Enter);
    terminal.Key(key::Enter);
    terminal.Then([this] { EXPECT_EQ(ReadFile("ALT.LAB"), kDefaultLabelFile); });
    Run();
}

TEST_F(NewLabel, AFailedWriteKeepsTheOldFileAndTheWorkbenchWithItsTexts) {
    const std::string old = "ALTE DATEI\r\n";
    WriteFile("ALT.LAB", old);
    WriteFile("TEXT.TXT", "Text\r\n");
    StartConfigured({"TEXT.TXT"});
    // The text goes in at the start of the file and leaves the window modified, which gives the
    // failed write something it could lose.
    terminal.TypeText("ungesichert ");
    CreateLabel("ALT.LAB");
    terminal.Key(key::Enter);
    // Declared outside the queued steps because one step sets the limit and a later one lifts it.
    std::unique_ptr<yal::testing::FileSizeLimit> limit;
    // Set after the warning is answered, so that it is in force when the next Enter starts the
    // write. 100 bytes are enough for the 12 bytes of the old file but far too few for the 26
    // lines of the new one.
    terminal.Then([&limit] { limit = std::make_unique<yal::testing::FileSizeLimit>(100); });
    terminal.Key(key::Enter);
    terminal.Then([this, &limit] {
        // Lifted first, so that nothing after this step runs into it, even if a check below fails
        // and returns.
        limit.reset();
        tui::Point notice = FindText("Fehler beim Anlegen von");
        ASSERT_NE(notice.y, -1);
        EXPECT_NE(Row(notice.y - 2).find(" INFORMATION "), std::string::npos);
        EXPECT_NE(Row(notice.y + 2).find("ALT.LAB"), std::string::npos);
    });
    terminal.Key(key::Enter);
    terminal.Then([this, old] {
        EXPECT_EQ(ReadFile("ALT.LAB"), old);
        // ALT.LAB, TEXT.TXT, YAL_CONF.CFG and the printer presets of the first start.
        EXPECT_EQ(std::distance(fs::directory_iterator(home.path()), fs::directory_iterator()), 4)
            << "no file left beside it";
        ASSERT_NE(Focused(), nullptr);
        EXPECT_EQ(Focused()->editor().Text(), "ungesichert Text\r\n");
        EXPECT_TRUE(Focused()->editor().modified);
    });
    // A directory that is not there cannot take the file either.
    CreateLabel("FEHLT\\NEU.LAB");
    // The presets are still asked for here; the missing directory only shows when the file is to
    // be written.
    terminal.Key(key::Enter);
    terminal.Then([this] { EXPECT_NE(FindText("Fehler beim Anlegen von").y, -1); });
    terminal.Key(key::Enter);
    Run();
}

// A new label file in place of one that another program is printing from would put a new
// file under its name, which the next serial print would lock and count from anew.
TEST_F(NewLabel, ALabelFileThatIsBeingPrintedIsNotReplaced) {
    const std::string old = "ALTE DATEI\r\n";
    WriteFile("ALT.LAB", old);
    const fs::path released = home / "released";
    int printer = yal::testing::RunDisturbedAfter(
        [&] {
            // With a wait of zero the lock is either had at once or not at all; without it the
            // loop ends straight away and the notice expected below does not come.
            auto lock = platform::FileLock::Acquire(Dir() + "ALT.LAB", std::chrono::milliseconds(0));
            // Holds on for about 400 x 50 ms = 20 s at most, so a workbench run that fails to
            // write the marker file cannot keep it waiting for ever.
            for (int i = 0; lock.ok() && i < 400 && !fs::exists(released); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        },
        std::chrono::milliseconds(300),
        [&] {
            StartConfigured();
            CreateLabel("ALT.LAB");
            terminal.Key(key::Enter);  // the overwrite question
            terminal.Key(key::Enter);  // the presets
            terminal.Then([this, old] {
                // The lock is met only after both questions are answered; the old content must
                // still be there then.
                EXPECT_NE(FindText("wird gerade gedruckt !").y, -1);
                EXPECT_EQ(ReadFile("ALT.LAB"), old);
            });
            terminal.Key(key::Enter);
            Run();
            // Written after Run, so the lock is held through the whole attempt to replace the
            // file.
            yal::testing::WriteHostFile(released, "");
        });
    EXPECT_EQ(printer, 0);
}

TEST_F(NewLabel, WildcardsDirectoriesAndPipesAreRefusedAndAnEmptyNameDoesNothing) {
    fs::create_directory(HostFile("ORDNER"));
    // Opening a pipe for reading or writing normally blocks until the other side opens it, so the
    // name has to be refused before any such open.
    ASSERT_EQ(yal::testing::RunShell("mkfifo '" + HostFile("ROHR").string() + "'"), 0);
    StartConfigured();
    // Unlike the missing directory above, these names are refused straight after the name prompt,
    // before the presets dialog.
    for (const char* name : {"*.LAB", "NEU?.LAB", "ORDNER", "ROHR"}) {
        CreateLabel(name);
        terminal.Then([this, name] {
            tui::Point notice = FindText("Fehler beim Anlegen von");
            ASSERT_NE(notice.y, -1) << name;
            EXPECT_NE(Row(notice.y + 2).find(name), std::string::npos);
            EXPECT_FALSE(PresetsDialogShown());
        });
        terminal.Key(key::Enter);
    }
    Command(cmNewLabel);
    // No name is typed, and the command ends without dialog or window.
    terminal.Key(key::Enter);
    terminal.Then([this] {
        EXPECT_FALSE(PresetsDialogShown());
        EXPECT_EQ(app->desktop()->current(), nullptr);
    });
    Run();
    EXPECT_TRUE(fs::is_directory(HostFile("ORDNER")));
    EXPECT_EQ(std::distance(fs::directory_iterator(HostFile("ORDNER")), fs::directory_iterator()), 0);
    // The pipe has to survive as a pipe and not be swapped for an ordinary file.
    EXPECT_TRUE(fs::is_fifo(HostFile("ROHR")));
}

}  // namespace
}  // namespace yal::workbench
