/*
 * Tests opening a label by its part number: Ctrl-F10 asks for a list file and a part number, finds
 * the line equal to the number and opens the file named on the next line. Keys and checks are
 * queued, and Run plays them against lists the test has written beforehand. Found entries are
 * checked in the editor window, failures by the notice and by the absence of a new window.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/terminal/input_event.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/editor/tests/configured_workbench.hpp"

namespace fs = std::filesystem;

namespace yal::workbench {
namespace {

namespace key = platform::key;

class PartNumberLookup : public testing::ConfiguredWorkbench {
protected:
    // Ctrl-F10 and the two questions: the list (the offered SACHNUMM.ER unless another is
    // typed) and the part number.
    void LookUp(const std::string& partNumber, const std::string& list = {}) {
        terminal.Key(key::CtrlF(10));
        // Typing replaces the offered name; with nothing typed, Enter accepts it.
        if (!list.empty()) terminal.TypeText(list);
        terminal.Key(key::Enter);
        if (!partNumber.empty()) terminal.TypeText(partNumber);
        terminal.Key(key::Enter);
    }
    void ExpectNotice(const std::string& text) {
        terminal.Then([this, text] {
            EXPECT_NE(FindText(text).y, -1) << text;
            // One is the count with no editor window open, as the check after the empty part
            // number confirms.
            EXPECT_TRUE(Windows().size() == 1u) << "no window opened";
        });
        terminal.Key(key::Enter);
    }
};

TEST_F(PartNumberLookup, TheLineAfterTheExactMatchIsOpened) {
    WriteFile("SACHNUMM.ER", "4711\r\nSCHRAUBE.LAB\r\n4712\r\nMUTTER.LAB\r\n4713\r\n");
    WriteFile("MUTTER.LAB", "Mutter\r\n");
    StartConfigured();
    // Sent key by key and not through LookUp, so the questions can be checked in between.
    terminal.Key(key::CtrlF(10));
    terminal.Then([this] {
        EXPECT_NE(FindText(" Welche Sachnummern-Zuordnungsdatei ? ").y, -1);
        EXPECT_NE(FindText(" SACHNUMM.ER ").y, -1);
        EXPECT_EQ(app->helpCtx, 4);
    });
    terminal.Key(key::Enter);
    terminal.Then([this] { EXPECT_NE(FindText(" Geben Sie die Sachnummer ein... ").y, -1); });
    terminal.TypeText("4712");
    terminal.Key(key::Enter);
    terminal.Then([this] {
        ASSERT_NE(Focused(), nullptr);
        EXPECT_EQ(Focused()->editor().fileName, Dir() + "MUTTER.LAB");
        EXPECT_EQ(Focused()->editor().Text(), "Mutter\r\n");
        EXPECT_EQ(app->helpCtx, 0);
        EXPECT_EQ(app->state().InputBuffer, "");
    });
    // The last line matches: an empty editor window.
    terminal.Key(key::AltF(3));
    // Nothing but the line break follows 4713 in the list, so the name handed on is empty.
    LookUp("4713");
    terminal.Then([this] {
        ASSERT_NE(Focused(), nullptr);
        EXPECT_EQ(Focused()->editor().fileName, "");
    });
    Run();
}

TEST_F(PartNumberLookup, NoMatchAMissingListAndAnEmptyPartNumber) {
    WriteFile("SACHNUMM.ER", "4711\r\nSCHRAUBE.LAB\r\n");
    WriteFile("ANDERE.ER", "4711 \r\nANDERE.LAB\r\n");
    fs::create_directory(HostFile("ORDNER.ER"));
    StartConfigured();
    // The blank is in the number here and in the list's line in the next lookup; both must miss.
    LookUp("4711 ");
    ExpectNotice("Sachnummer nicht gefunden");
    LookUp("4711", "ANDERE.ER");
    ExpectNotice("Sachnummer nicht gefunden");
    // The part number is typed in this case too: the notice comes up only after both questions are
    // answered.
    LookUp("4711", "FEHLT.ER");
    ExpectNotice("Sachnummerliste nicht gefunden");
    LookUp("4711", "ORDNER.ER");
    ExpectNotice("Sachnummerliste nicht gefunden");
    // An empty part number is taken as Abbruch.
    LookUp("");
    terminal.Then([this] {
        EXPECT_EQ(app->desktop()->current(), nullptr);
        EXPECT_EQ(Windows().size(), 1u);
    });
    // So is Esc at either question.
    terminal.Key(key::CtrlF(10));
    terminal.Key(key::Esc);
    terminal.Key(key::CtrlF(10));
    terminal.Key(key::Enter);
    terminal.Key(key::Esc);
    terminal.Then([this] { EXPECT_EQ(app->desktop()->current(), nullptr); });
    Run();
}

}  // namespace
}  // namespace yal::workbench
