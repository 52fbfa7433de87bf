/*
 * Works the toggle items through the menus and checks that text, highlight and flag change
 * together. A table gives the way to each item and its two states, and one test walks through all
 * rows in a single Run. Its loop only queues steps, so each row must put its flag back and close
 * its menus before the next row's steps play.
 */
#include <gtest/gtest.h>

#include "platform/cp437.hpp"
#include "platform/terminal/input_event.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/tests/workbench_fixture.hpp"
#include "workbench/shell/workbench_state.hpp"

namespace yal::workbench {
namespace {

namespace key = platform::key;

// A toggle item and the way to it with the mouse: the bar title, the submenu line (if any)
// and the item's own text.
struct ToggleCase {
    const char* title;
    const char* submenu;
    const char* item;
    // A member pointer lets a table row name its flag before any state exists; the test applies it
    // to the application's state.
    bool WorkbenchState::*flag;
    bool start;
    const char* startText;
    const char* otherText;
};

// The blanks in the texts count, because ExpectItem looks for the text right up to the menu's
// border.
const ToggleCase kToggles[] = {
    {"≡", "Meldungen...", "Display löschen bei Aufruf", &WorkbenchState::ClearScreenOnRun, false, "[ ]", "[X]"},
    {"≡", "Meldungen...", "Meldungen in Datei umleiten", &WorkbenchState::RedirectOutput, true, "[X]", "[ ]"},
    {"≡", "Meldungen...", "Rückkehr aus Progr.", &WorkbenchState::ReturnPrompt, false, "[ ]", "[X]"},
    {"MATRIXEL", nullptr, "Druckertyp / Nadeln", &WorkbenchState::Pins24, true, "[24]", "[ 9]"},
    {"MATRIXEL", nullptr, "Bei 9 Nadeln die", &WorkbenchState::UpperEight, true, " oberen 8 ", "unteren 8 "},
    {"MATRIXEL", nullptr, "Editiermodus", &WorkbenchState::MaskEditMode, false, "Text", "Font"},
    {"Datei", "PLATWERK", "Status", &WorkbenchState::DiskWriteEnabled, false, "   NUR LESEN   ", "LESEN+SCHREIBEN"},
};

class ToggleTest : public testing::WorkbenchTest {
protected:
    void ClickText(const std::string& text, int fromRow = 0) {
        terminal.Then([this, text, fromRow] {
            tui::Point at = FindText(text);
            // A text that is not found has y = -1 and fails here before anything is clicked. With
            // fromRow 1 a match in the menu bar, row 0, fails too.
            ASSERT_GE(at.y, fromRow) << text;
            terminal.Click(at.x, at.y);
        });
    }

    // The item's row shows the text on its right and is the highlighted one of its menu.
    void ExpectItem(const ToggleCase& toggle, const std::string& rightText, bool flag) {
        // The toggle is captured by reference and read only during Run, so it must live that long,
        // as the rows of kToggles do.
        terminal.Then([this, &toggle, rightText, flag] {
            SCOPED_TRACE(toggle.item);
            tui::Point at = FindText(toggle.item);
            ASSERT_GT(at.y, 0);
            std::string row = Row(at.y);
            EXPECT_NE(row.find(rightText + " │"), std::string::npos) << row;
            // Code page 437 has one byte per screen cell, while UTF-8 would count ö twice.
            // Editiermodus has 12 letters, so its last is at at.x + 11.
            int lastLetter = at.x + static_cast<int>(Utf8ToCp437(toggle.item).size()) - 1;
            EXPECT_EQ(Attr(lastLetter, at.y), static_cast<std::uint8_t>(app->GetPalette()[4])) << "not highlighted";
            EXPECT_EQ(app->state().*toggle.flag, flag);
        });
    }
};

TEST_F(ToggleTest, EachToggleFlipsTextAndFlagAndTheMenuReopensOnIt) {
    Start();
    for (const ToggleCase& toggle : kToggles) {
        ClickText(toggle.title);
        if (toggle.submenu != nullptr) ClickText(toggle.submenu, 1);
        ClickText(toggle.item, 1);
        ExpectItem(toggle, toggle.otherText, !toggle.start);
        // Enter chooses the highlighted item again: back to the start.
        terminal.Key(key::Enter);
        ExpectItem(toggle, toggle.startText, toggle.start);
        // Enough for the deepest way in: submenu, menu and menu bar.
        terminal.Keys({key::Esc, key::Esc, key::Esc});
        terminal.Then([this] { EXPECT_EQ(FindText("┌").y, -1) << "a menu is still open"; });
    }
    Run();
}

TEST_F(ToggleTest, ACommandThatDidNotComeThroughTheMenuChangesNothing) {
    Start();
    terminal.Then([this] { app->PostCommand(cmTogglePins); });
    terminal.Idle();
    terminal.Then([this] { EXPECT_EQ(FindText("┌").y, -1) << "a menu was opened"; });
    Run();
    // Pins24 is true after the start, so an unwanted flip would show here.
    EXPECT_TRUE(app->state().Pins24);
    EXPECT_TRUE(app->state().EventQueue.Empty());
}

}  // namespace
}  // namespace yal::workbench
