/*
 * Plays the font workshop's dialogs from the keyboard in the real workbench and checks the screen,
 * the program's state and the files on disk. A test first lines up keys and checks; Run() then
 * plays them in order, so a check passed to Then() sees the workbench as the keys queued ahead of
 * it left it. Locals that such a check holds by reference must therefore live until Run() returns.
 * A notice or question stays up until a key answers it, which is why an Enter or Esc stands
 * between one request and the next.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "font/mask_file.hpp"
#include "platform/cp437.hpp"
#include "platform/terminal/input_event.hpp"
#include "platform/testing/file_size_limit.hpp"
#include "platform/testing/writer_faults.hpp"
#include "tui/desktop.hpp"
#include "workbench/font/font_char_dialog.hpp"
#include "workbench/font/tests/font_workshop_fixture.hpp"

namespace fs = std::filesystem;

namespace yal::workbench {
namespace {

namespace key = platform::key;

using testing::FontWorkshop;
using yal::testing::ScratchDisk;
using yal::testing::WriteHostFile;

TEST_F(FontWorkshop, TheCharacterDialogAndItsPinsFollowedByTheMenu) {
    StartConfigured();
    Command(cmFontMask);
    terminal.Then([this] {
        // 40 × 16, centred on the desktop (rows 1..23).
        tui::Point title = FindText(" Eingabe ");
        // Of the 23 rows 7 stay free, 3 of them above the box: its top is row 1 + 3 = 4 and its
        // bottom row 4 + 15 = 19.
        EXPECT_EQ(title.y, 4);
        EXPECT_EQ(Text(4, 20, 40), "╔═[■]══════════ Eingabe ═══════════════╗");
        EXPECT_EQ(Text(7, 20, 40), "║  Zeichen (#32...#127) :   ?     ▐↓▌  ║");
        EXPECT_EQ(Text(10, 20, 40), "║  Nadeln  (9 oder 24)  :   24  ▐↓▌    ║");
        EXPECT_EQ(Text(13, 20, 40), "║  \"D\"raft/\"E\"lite/\"P\"ica   P  ▐↓▌     ║");
        EXPECT_EQ(Text(19, 20, 40), "╚══════════════════════════════════════╝");
        EXPECT_TRUE(Shown("Ok"));
        EXPECT_TRUE(Shown("Abbruch"));
        EXPECT_EQ(app->CurrentHelpCtx(), kFontMaskHelpContext);
    });
    // Typing replaces the text a field offers: the "?" is gone and the record below holds exactly
    // "#65".
    terminal.TypeText("#65");
    terminal.Key(key::Tab);
    terminal.TypeText("12");
    terminal.Key(key::Enter);
    terminal.Then([this] {
        EXPECT_TRUE(Shown("Ungültiger Druckertyp"));
        // The refused number stays in the dialog's record as typed, but the program's pin flag
        // keeps its old value.
        EXPECT_TRUE(app->state().Pins24);
        EXPECT_EQ(PartStateOf<FontCharState>().FontChar.CharCode, "#65");
        EXPECT_EQ(PartStateOf<FontCharState>().FontChar.PinText, "12");
    });
    terminal.Key(key::Enter);
    // Nine pins from the dialog: the flag and the menu's right-hand text follow.
    AskForMask("#65", "9", "D");
    // Opening the menu makes the setting visible, since its right-hand text is part of the open
    // menu box.
    terminal.Key(0x1200);  // Alt-E: the MATRIXEL menu
    terminal.Then([this] {
        EXPECT_FALSE(app->state().Pins24);
        EXPECT_NE(RowBelow("Druckertyp / Nadeln", 0).find("[ 9]"), std::string::npos) << RowBelow("Druckertyp", 0);
        EXPECT_EQ(ReadFile("FNTD#65.FNT"), font::NewMaskBytes(false, 'D', "#65"));
        // The dialog ran under its own help context; 0 shows that it was set back.
        EXPECT_EQ(app->helpCtx, 0);
    });
    terminal.Key(key::Esc);
    Run();
}

TEST_F(FontWorkshop, ANewMaskOpensInAWindowWithTheStyleInCapitals) {
    StartConfigured();
    AskForMask("'A", "24", "e");
    terminal.Then([this] {
        // The file name is FNT, the capital style letter, the code as typed and .FNT: "e" and "'A"
        // give FNTE'A.FNT.
        EXPECT_EQ(ReadFile("FNTE'A.FNT"), font::NewMaskBytes(true, 'E', "'A"));
        ASSERT_NE(Focused(), nullptr);
        EXPECT_EQ(Focused()->editor().fileName, Dir() + "FNTE'A.FNT");
    });
    // Three notations, three files; the dialog offers what was asked last.
    AskForMask("#65", "24", "P");
    AskForMask("$41", "24", "P");
    // #65 and $41 are the same character (4 * 16 + 1 = 65), yet the names differ because the
    // code's spelling goes into them, not its value.
    terminal.Then([this] {
        EXPECT_TRUE(fs::exists(HostFile("FNTP#65.FNT")));
        EXPECT_TRUE(fs::exists(HostFile("FNTP$41.FNT")));
        EXPECT_EQ(PartStateOf<FontCharState>().FontChar.CharCode, "$41");
    });
    Run();
}

TEST_F(FontWorkshop, CodesAndStylesThatNameNoMaskAreRefused) {
    StartConfigured();
    struct Case {
        const char* code;
        const char* style;
        const char* notice;
    };
    // The code becomes part of a file name, so a quoted character that is a wildcard or a path
    // separator is refused, as is a character without its quote.
    const Case cases[] = {
        {"A", "P", "Eingabefehler bei \"A\""},
        {"'*", "P", "Eingabefehler bei \"'*\""},
        {"'?", "P", "Eingabefehler bei \"'?\""},
        {"'/", "P", "Eingabefehler bei \"'/\""},
        {"'\\", "P", "Eingabefehler bei \"'\\\""},
        {"#65", "X", "Keine oder falsche Schriftart eingegeben"},
        {"#65", "", "Keine oder falsche Schriftart eingegeben"},
    };
    for (const Case& c : cases) {
        AskForMask(c.code, "24", c.style);
        terminal.Then([this, c] {
            EXPECT_TRUE(Shown(c.notice)) << c.code << " " << c.style;
            // Only a refused code is followed by the line on the accepted notations; a refused
            // style has a notice of its own.
            if (std::string(c.notice).starts_with("Eingabe")) {
                EXPECT_NE(RowBelow(c.notice, 2).find("Erwarte #???dez oder $??hex oder '?'Char"), std::string::npos);
            }
        });
        terminal.Key(key::Enter);
    }
    // '?' by its number is fine.
    AskForMask("#63", "24", "D");
    Run();
    EXPECT_TRUE(fs::exists(HostFile("FNTD#63.FNT")));
    // Counting the whole directory also catches a file that one of the refused entries might have
    // left under an unexpected name.
    std::size_t files = static_cast<std::size_t>(std::distance(fs::directory_iterator(home.path()), fs::directory_iterator()));
    EXPECT_EQ(files, 4u) << "configuration, desktop file, printer presets and the one mask";
}

TEST_F(FontWorkshop, AnExistingMaskIsReplacedOnlyAfterTheQuestion) {
    WriteFile("FNTD#65.FNT", "gemalt\r\n");
    StartConfigured();
    AskForMask("#65", "24", "D");
    terminal.Then([this] {
        EXPECT_TRUE(Shown("DIE DATEI EXISTIERT BEREITS"));
        EXPECT_TRUE(Shown("Ü B E R S C H R E I B E N  ?"));
        EXPECT_TRUE(Shown(" ACHTUNG "));
    });
    // Esc declines to overwrite, and the existing mask then opens in a window unchanged.
    terminal.Key(key::Esc);
    terminal.Then([this] {
        EXPECT_EQ(ReadFile("FNTD#65.FNT"), "gemalt\r\n");
        ASSERT_NE(Focused(), nullptr);
        EXPECT_EQ(Focused()->editor().Text(), "gemalt\r\n");
    });
    AskForMask("#65", "24", "D");
    // Enter accepts the question as it stands, and this time the file is replaced.
    terminal.Key(key::Enter);
    terminal.Then([this] { EXPECT_EQ(ReadFile("FNTD#65.FNT"), font::NewMaskBytes(true, 'D', "#65")); });
    Run();
}

TEST_F(FontWorkshop, AMaskThatCannotBeWrittenKeepsTheOldOne) {
    WriteFile("FNTP#65.FNT", "gemalt\r\n");
    StartConfigured();
    AskForMask("#65", "24", "P");
    std::unique_ptr<yal::testing::FileSizeLimit> limit;
    // The limit starts only when the question is already on the screen, so that it meets the
    // writing of the mask and nothing before it.
    terminal.Then([&limit] { limit = std::make_unique<yal::testing::FileSizeLimit>(100); });
    terminal.Key(key::Enter);
    terminal.Then([this, &limit] {
        // Lifted before anything else is written; the configuration and the desktop file saved at
        // the end must not run into it.
        limit.reset();
        EXPECT_TRUE(Shown("Fehler beim Schreiben von"));
        EXPECT_NE(RowBelow("Fehler beim Schreiben von").find("FNTP#65.FNT"), std::string::npos);
        EXPECT_EQ(ReadFile("FNTP#65.FNT"), "gemalt\r\n");
    });
    terminal.Key(key::Enter);
    terminal.Then([this] { EXPECT_EQ(Focused(), nullptr); });
    Run();
}

TEST_F(FontWorkshop, AWriteProtectedWorkingDirectoryIsReportedForMaskAndData) {
    ScratchDisk disk(64 * 1024);
    // Written while the disk still takes files: the conversion further down needs a mask it can
    // read.
    WriteHostFile(disk / "FNTP#65.FNT", font::NewMaskBytes(true, 'P', "#65"));
    if (!disk.MakeReadOnly()) GTEST_SKIP() << "no right to make a directory read-only";
    StartConfigured();
    // The masks and their data files are named in the current directory.
    std::unique_ptr<yal::testing::WorkingDirectory> there;
    // Changed from within the queue, after the start, so that the workbench itself has started in
    // its usual directory.
    terminal.Then([&] { there = std::make_unique<yal::testing::WorkingDirectory>(disk.path()); });
    AskForMask("#66", "24", "P");
    terminal.Then([this] {
        ASSERT_TRUE(Shown("Fehler beim Schreiben von"));
        EXPECT_NE(RowBelow("Fehler beim Schreiben von").find("FNTP#66.FNT"), std::string::npos);
    });
    terminal.Key(key::Enter);
    terminal.Then([this] { EXPECT_EQ(Focused(), nullptr) << "no window for a mask that was not written"; });
    // The answer is style and code together, P and #65, which names the mask FNTP#65.FNT; reading
    // it works and only the .DAT file fails.
    Answer(cmFontConvert, "P#65");
    terminal.Then([this] {
        ASSERT_TRUE(Shown("Fehler beim Schreiben von"));
        EXPECT_NE(RowBelow("Fehler beim Schreiben von").find("FNTP#65.DAT"), std::string::npos);
        EXPECT_FALSE(Shown("F E R T I G"));
    });
    terminal.Key(key::Enter);
    terminal.Then([&] { there.reset(); });
    disk.Writing([&] { Run(); });
    // Apart from the mask laid out at the start nothing may remain, neither a new mask nor a data
    // file nor a half-written one.
    EXPECT_EQ(yal::testing::LeftoverNames(disk.path(), {"FNTP#65.FNT"}), std::vector<std::string>{});
}

}  // namespace
}  // namespace yal::workbench
