/*
 * Checks two groups of font workshop commands through the scripted terminal: the joining of
 * character files into a set, and the insertion of characters and printer codes at the cursor.
 * Steps are queued first and played by Run, so checks on the open screen stand inside
 * terminal.Then. The linking tests compare the set and its .SIK backup before and after, and the
 * code tests compare the editor's text. CharacterCodeOf is also tested directly, without a
 * terminal.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tui/desktop.hpp"
#include "workbench/editor/editor_state.hpp"
#include "workbench/font/character_codes.hpp"
#include "workbench/font/tests/font_workshop_fixture.hpp"
#include "workbench/shell/settings.hpp"
#include "workbench/shell/text_viewer.hpp"

namespace fs = std::filesystem;

namespace yal::workbench {
namespace {

namespace key = platform::key;

class CharsetLinking : public testing::FontWorkshop {
protected:
    void SetUp() override {
        // The three contents differ, so a test can tell the old set, the older backup and a new
        // set apart.
        WriteFile("SET1.DAT", "alt\r\n");
        WriteFile("SET1.SIK", "uralt\r\n");
        WriteFile("FNTD#65.DAT", "#65\r\n");
        WriteFile("FNTD#66.DAT", "#66\r\n");
    }
    // The command asks two questions in a row: Answer serves the first, and the typed list name
    // the second.
    void Link(const std::string& setFile, const std::string& listFile) {
        Answer(cmLinkCharset, setFile);
        terminal.TypeText(listFile);
        terminal.Key(key::Enter);
    }
};

TEST_F(CharsetLinking, TheListJoinedAndTheOldSetKeptAsSik) {
    // The blank line in the list is passed over and adds nothing to the set.
    WriteFile("LISTE.TXT", "FNTD#65.DAT\r\n\r\nFNTD#66.DAT\r\n");
    StartConfigured();
    Command(cmLinkCharset);
    terminal.Then([this] {
        EXPECT_TRUE(Shown("Zeichensatzdatei / Namen eingeben"));
        EXPECT_EQ(app->CurrentHelpCtx(), 21);
    });
    terminal.TypeText("SET1.DAT");
    terminal.Key(key::Enter);
    terminal.Then([this] { EXPECT_TRUE(Shown("Zeichenliste / Dateinamen eingeben")); });
    terminal.TypeText("LISTE.TXT");
    terminal.Key(key::Enter);
    terminal.Then([this] {
        EXPECT_FALSE(Shown("INFORMATION"));
        EXPECT_FALSE(WindowTitled("Verbinde"));
        EXPECT_EQ(ReadFile("SET1.DAT"), "#65\r\n#66\r\n");
        // The former set has replaced the older backup, whose content is gone.
        EXPECT_EQ(ReadFile("SET1.SIK"), "alt\r\n");
        EXPECT_EQ(app->helpCtx, 0);
    });
    Run();
}

TEST_F(CharsetLinking, AFaultyListLeavesSetAndBackupAsTheyWere) {
    // Only the third file is missing, so the run shows that the first two are not written to the
    // set before the fault is found.
    WriteFile("LISTE.TXT", "FNTD#65.DAT\r\nFNTD#66.DAT\r\nFNTD#67.DAT\r\n");
    // The set appears in its own list and would be both source and destination.
    WriteFile("SELBST.TXT", "FNTD#65.DAT\r\nSET1.DAT\r\n");
    StartConfigured();
    Link("SET1.DAT", "LISTE.TXT");
    terminal.Then([this] {
        ASSERT_TRUE(Shown("FNTD#67.DAT nicht gefunden"));
        EXPECT_NE(RowBelow("FNTD#67.DAT nicht gefunden").find(" Verbinden abgebrochen."), std::string::npos);
        EXPECT_NE(RowBelow("FNTD#67.DAT nicht gefunden", 2).find("Prüfen Sie LISTE.TXT"), std::string::npos);
    });
    terminal.Key(key::Enter);
    Link("SET1.DAT", "SELBST.TXT");
    terminal.Then([this] { EXPECT_TRUE(Shown("SET1.DAT ist die Zeichensatzdatei selbst")); });
    terminal.Key(key::Enter);
    Link("SET1.DAT", "FEHLT.TXT");
    terminal.Then([this] { EXPECT_TRUE(Shown("FEHLT.TXT nicht gefunden")); });
    terminal.Key(key::Enter);
    // The backup of SET1.SIK would again be named SET1.SIK, so this name is refused.
    Link("SET1.SIK", "LISTE.TXT");
    terminal.Then([this] { EXPECT_TRUE(Shown("kann nicht seine eigene .SIK-Sicherung sein")); });
    terminal.Key(key::Enter);
    Run();
    // Checked once after four refused attempts: neither file may have changed in any of them.
    EXPECT_EQ(ReadFile("SET1.DAT"), "alt\r\n");
    EXPECT_EQ(ReadFile("SET1.SIK"), "uralt\r\n");
}

class CharacterCodes : public testing::FontWorkshop {
protected:
    // The cursor starts in front of XY, so inserted characters come before these two letters.
    void StartWithText() {
        WriteFile("TEXT.TXT", "XY");
        StartConfigured({"TEXT.TXT"});
    }
    std::string EditorText() const { return Focused() ? Focused()->editor().Text() : "(kein Editor)"; }
    TextViewerWindow* Viewer() const {
        for (tui::View* view : app->desktop()->SubviewList())
            if (auto* viewer = dynamic_cast<TextViewerWindow*>(view)) return viewer;
        return nullptr;
    }
};

TEST(CharacterCodeRule, TheNumberRuleWithinAByte) {
    struct Case {
        const char* answer;
        int code;  // -1: refused
    };
    // Both ends of the byte range are covered: 255 and $FF pass, 256 and $100 do not. Blanks in
    // front are accepted, one behind the number is not. $1B is 1 * 16 + 11 = 27.
    for (Case c : {Case{"12", 12}, Case{"$1B", 27}, Case{"0", 0}, Case{"  255", 255}, Case{"$FF", 255},
                   Case{"256", -1}, Case{"-1", -1}, Case{"x", -1}, Case{"12 ", -1}, Case{"$100", -1}}) {
        std::optional<unsigned char> code = CharacterCodeOf(c.answer);
        if (c.code < 0) {
            EXPECT_FALSE(code) << c.answer;
        } else {
            ASSERT_TRUE(code) << c.answer;
            EXPECT_EQ(*code, c.code) << c.answer;
        }
    }
}

TEST_F(CharacterCodes, TheCharacterOfACodeGoesToTheCursor) {
    StartWithText();
    Command(cmAsciiCode);
    terminal.Then([this] {
        EXPECT_TRUE(Shown("ASCII-Code dezimal (z.B. 12 = ♀ = Seitenvorschub)"));
        EXPECT_EQ(app->CurrentHelpCtx(), 67);
    });
    terminal.TypeText("12");
    terminal.Key(key::Enter);
    Answer(cmAsciiCode, "$1B");
    Answer(cmAsciiCode, "0");
    for (const char* refused : {"256", "x", "12 "}) {
        Answer(cmAsciiCode, refused);
        terminal.Then([this, refused] { EXPECT_TRUE(Shown("Kein gültiger ASCII-Code 0..255")) << refused; });
        terminal.Key(key::Enter);
    }
    // An empty answer inserts nothing and leaves no notice that would need closing.
    Answer(cmAsciiCode, "");
    terminal.Then([this] {
        // The length is given because of the zero byte: codes 12, 27 and 0, then X and Y, make
        // five characters.
        EXPECT_EQ(EditorText(), std::string("\x0c\x1b\0XY", 5));
        EXPECT_EQ(app->helpCtx, 0);
    });
    Run();
}

TEST_F(CharacterCodes, PrinterCodesFromTheShippedFile) {
    // The test works with a copy of the real macro file, so a change to its codes shows up here.
    fs::copy_file(fs::path(YAL_SOURCE_DIR) / "workbench" / "font" / "PRNTCODE.MAK", HostFile("PRNTCODE.MAK"));
    StartWithText();
    Command(cmPrinterCode);
    terminal.Then([this] {
        EXPECT_TRUE(Shown("Sie wählten die Makrodatei: PRNTCODE.MAK"));
        EXPECT_EQ(app->CurrentHelpCtx(), 77);
    });
    terminal.TypeText("F");  // bold
    for (const char* key : {"S", "B", "V", "Z"}) {
        Command(cmPrinterCode);
        terminal.TypeText(key);
    }
    terminal.Then([this] {
        // One code for each key in the order typed: F, S, B, V, Z. The literals are split where a
        // hex digit such as E would otherwise join the escape before it.
        EXPECT_EQ(EditorText(), "\x1b" "E" "\x0f" "\x1b" "W1" "\x0c" "\x1b" "%1" "XY");
        EXPECT_EQ(Viewer(), nullptr);
        // The command uses its own macro file without changing the one the user has chosen.
        EXPECT_EQ(app->state().MacroFileName, "MAKROS.MAK");
    });
    // A key without a code: the notice, then the file in the viewer.
    Command(cmPrinterCode);
    terminal.TypeText("Q");
    terminal.Then([this] { EXPECT_TRUE(Shown("IN DER MAKRODATEI PRNTCODE.MAK")); });
    terminal.Key(key::Enter);
    terminal.Then([this] {
        ASSERT_NE(Viewer(), nullptr);
        // The viewer opens after the notice is closed and shows the file with its directory.
        EXPECT_EQ(Viewer()->title, Dir() + "PRNTCODE.MAK");
        EXPECT_EQ(app->helpCtx, 0);
    });
    Run();
}

}  // namespace
}  // namespace yal::workbench
