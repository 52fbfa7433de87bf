/*
 * Checks dialogs and their controls through the screen and the values they leave behind. The
 * DialogTest cases mostly open the demonstration dialog with F4 and read app.dialogResult; the
 * InputLineTest cases run a small dialog of their own and read its input line directly. When a
 * script ends with a dialog still open, the loop ends too, but the picture keeps the dialog, so
 * its colours and cursor can be checked after Run. The layout cases need no program at all.
 */
#include "tui/button.hpp"
#include "tui/cluster.hpp"
#include "tui/dialog.hpp"
#include "tui/input_line.hpp"
#include "tui/static_text.hpp"
#include "tui/tests/demo_fixture.hpp"

namespace yal::tui::testing {
namespace {

// The demonstration dialog, centred: 60 × 18 at screen column 10, row 3. Its controls:
// input line at (22,6) 28 wide, check boxes at (13,9), radio buttons at (41,9),
// OK at (25,18), Abbruch at (41,18).
class DialogTest : public DemoTest {
protected:
    // Only queues the key; the dialog opens during the next Run.
    void OpenDialog() { Keys({key::F(4)}); }
};

TEST_F(DialogTest, TabMovesTheFocusThroughTheControlsInOrder) {
    OpenDialog();
    Keys({key::Tab});
    Run();
    EXPECT_EQ(AttrAt(13, 9), 0x3F) << "first check box in the cluster's selected colour\n" << Dump();
    EXPECT_EQ(AttrAt(14, 8), 0x7F) << "its label lights up";
    // An item starts with a blank and a bracket, so the cursor on its mark stands at 13 + 2 = 15.
    EXPECT_EQ(terminal.picture().cursorColumn, 15);
    EXPECT_EQ(terminal.picture().cursorRow, 9);

    // The first Run ended with the script and closed the dialog, so it has to be opened again.
    OpenDialog();
    Keys({key::Tab, key::Tab, key::ShiftTab});
    Run();
    EXPECT_EQ(AttrAt(13, 9), 0x3F) << "Shift-Tab goes back";
}

TEST_F(DialogTest, EnterPressesTheDefaultButtonAndKeepsTheValues) {
    OpenDialog();
    Type("Hallo");
    // Space sets bit 0, two Downs lead to the third box and Space sets bit 2: 1 + 4 = 0b101. The
    // check boxes leave Enter to the default button.
    Keys({key::Tab, key::Space, key::Down, key::Down, key::Space, key::Enter});
    Run();
    EXPECT_EQ(app.dialogResult.command, cmOK);
    EXPECT_EQ(app.dialogResult.name, "Hallo");
    EXPECT_EQ(app.dialogResult.options, 0b101u) << "check boxes set their bits";
}

TEST_F(DialogTest, EscCancelsAndLeavesTheValuesAlone) {
    OpenDialog();
    Type("Weg");
    Keys({key::Esc});
    Run();
    // Cancelling is expected to leave the stored result untouched, so this is 0 and not cmCancel.
    EXPECT_EQ(app.dialogResult.command, 0);
    EXPECT_FALSE(ScreenHas("Alle Bedienelemente"));
}

TEST_F(DialogTest, EnterPressesTheFocusedButtonInsteadOfTheDefault) {
    OpenDialog();
    Type("x");
    Keys({key::Tab, key::Tab, key::Tab, key::Tab, key::Tab, key::Enter});
    Run();
    EXPECT_EQ(app.dialogResult.command, 0) << "Abbruch had the focus";
}

TEST_F(DialogTest, HotKeysSelectControls) {
    OpenDialog();
    Keys({GetAltCode('A'), key::Down});
    Run();
    EXPECT_EQ(AttrAt(41, 10), 0x3F) << "Alt-A focused the radio buttons, Down moved to LPT2\n" << Dump();

    // A plain letter works where the focused control does not take it.
    OpenDialog();
    // Alt-O focuses the check boxes; b and S then set the second and third, in either letter case.
    Keys({GetAltCode('O'), 'b', 'S', key::Enter});
    Run();
    EXPECT_EQ(app.dialogResult.options, 0b110u);

    // In the input line, letters are text.
    OpenDialog();
    Keys({GetAltCode('N'), 'b', key::Enter});
    Run();
    EXPECT_EQ(app.dialogResult.name, "b");
    // No box was touched this time: the dialog starts with the values accepted in the round
    // before.
    EXPECT_EQ(app.dialogResult.options, 0b110u);
}

TEST_F(DialogTest, AltWithAnItemsHotLetterPressesIt) {
    OpenDialog();
    Keys({GetAltCode('3'), GetAltCode('K')});
    Run();
    // Ports count from 0, so the third item gives 2.
    EXPECT_EQ(app.dialogResult.port, 2u);
    EXPECT_EQ(app.dialogResult.command, cmOK) << "Alt-K is the OK button's hot key";
}

TEST_F(DialogTest, MouseClicksPressButtonsAndCheckBoxes) {
    OpenDialog();
    // The boxes start at row 9, so row 10 is the second one, bit 1.
    Click(15, 10);  // "Bunt"
    Click(27, 18);  // OK
    Run();
    EXPECT_EQ(app.dialogResult.options, 0b010u);
    EXPECT_EQ(app.dialogResult.command, cmOK);
}

TEST_F(DialogTest, DialogFrameAndControlsUseTheDialogColours) {
    OpenDialog();
    Run();
    EXPECT_EQ(At(10, 3, 1), "╔");
    // The high digit is the background and the low one the foreground: 0x7F is bright white on
    // light grey.
    EXPECT_EQ(AttrAt(10, 3), 0x7F) << "active dialog frame";
    EXPECT_EQ(AttrAt(13, 3), 0x7A) << "close icon";
    EXPECT_EQ(AttrAt(31, 4), 0x70) << "static text";
    EXPECT_EQ(AttrAt(22, 6), 0x1F) << "input line";
    EXPECT_EQ(AttrAt(28, 18), 0x2B) << "default button";
    EXPECT_EQ(AttrAt(28, 19), 0x70) << "button shadow";
    EXPECT_EQ(At(41, 9, 5), " (•) ");
}

// An input line alone in a small dialog: 12 cells wide, so 10 characters show.
class InputLineTest : public DemoTest {
protected:
    InputLineTest() : dialog(Rect(0, 0, 30, 6), "Eingabe") {
        input = dialog.Insert(std::make_unique<InputLine>(Rect(2, 2, 14, 3), 15));
        dialog.Insert(std::make_unique<Button>(Rect(16, 2, 26, 4), "O~K~", cmOK, bfDefault));
    }
    std::uint16_t Execute() { return app.ExecuteDialog(dialog); }
    // The input line sits at screen column 2, row 3 (desktop row 2).
    std::string Field() const { return At(2, 3, 12); }

    Dialog dialog;
    // Owned by the dialog; kept here to set and read the text.
    InputLine* input;
};

TEST_F(InputLineTest, ScrollsAndKeepsItsMaximumLength) {
    Type("ABCDEFGHIJKLMNOPQRST");
    Execute();
    EXPECT_EQ(input->text(), "ABCDEFGHIJKLMNO");
    // The cursor stands behind the 15th letter and needs a cell of its own, so the ten visible
    // cells start at index 6, the letter G: nine letters and the cursor cell, then the cell for
    // the right arrow.
    EXPECT_EQ(Field(), "◄GHIJKLMNO  ") << "scrolled to the end, arrow on the left";
    EXPECT_EQ(AttrAt(2, 3), 0x1A);
}

TEST_F(InputLineTest, HomeScrollsBackAndShowsTheRightArrow) {
    Type("ABCDEFGHIJKLMNO");
    Keys({key::Home});
    Execute();
    EXPECT_EQ(Field(), " ABCDEFGHIJ►");
    // The first cell is kept for the left arrow, so the text starts at 2 + 1.
    EXPECT_EQ(terminal.picture().cursorColumn, 3);
}

TEST_F(InputLineTest, EditingKeys) {
    input->SetText("Hallo Welt");
    // Backspace leaves "Hallo Wel", Del at the start "allo Wel", and Ctrl-Right stops before
    // "Wel", where the new word goes in.
    Keys({key::End, key::Backspace, key::Home, key::Del, key::CtrlRight});
    Type("neue ");
    Execute();
    EXPECT_EQ(input->text(), "allo neue Wel");
}

TEST_F(InputLineTest, APasteGivesItsFirstLineAndNoKeys) {
    input->SetText("alt");
    // The Enter after the first line would end the dialog if it were a key.
    terminal.PushEvent(platform::InputEvent::Paste("a\tb\r\nzweite Zeile"));
    Keys({key::Esc});
    EXPECT_EQ(Execute(), cmCancel);
    // The tab became a blank, the text from the line break on was dropped, and the old text,
    // selected on focus, was replaced.
    EXPECT_EQ(input->text(), "a b");
}

TEST_F(InputLineTest, FocusSelectsAllSoTypingReplacesTheText) {
    input->SetText("alt");
    Type("neu");
    Execute();
    EXPECT_EQ(input->text(), "neu");
}

TEST_F(InputLineTest, ShiftArrowsSelectAndTypingReplacesTheSelection) {
    input->SetText("abcdef");
    // Home drops the selection made on focus and Right puts the cursor behind the a, so the two
    // shifted arrows select "bc".
    Keys({key::Home, key::Right});
    ShiftKey(key::Right);
    ShiftKey(key::Right);
    Type("X");
    Execute();
    EXPECT_EQ(input->text(), "aXdef");
}

TEST_F(DialogTest, AButtonShowsPressedWhileTheMouseHoldsIt) {
    OpenDialog();
    // No release follows, so the script ends while the button is held and the picture keeps the
    // pressed state.
    MouseDown(27, 18);
    Run();
    EXPECT_EQ(At(25, 18, 12), "     OK     ") << "pressed: moved right, shadow gone\n" << Dump();
    EXPECT_EQ(AttrAt(25, 18), 0x70);
    EXPECT_EQ(At(25, 19, 12), "            ");
}

TEST_F(DialogTest, ClusterItemsFlowIntoColumns) {
    Dialog dialog(Rect(0, 0, 50, 8), "Spalten");
    auto* radio = dialog.Insert(std::make_unique<RadioButtons>(
        Rect(2, 2, 40, 4), std::vector<std::string>{"~E~ins", "~Z~wei", "~D~rei", "~V~ier"}));
    // Two rows make the columns Eins, Zwei and Drei, Vier: Right goes from item 0 to 2, Down to 3.
    Keys({key::Right, key::Down});
    app.ExecuteDialog(dialog);
    EXPECT_EQ(radio->value, 3u) << "Right goes to the next column, Down to its second row";
    // Column two starts after the widest item of column one: 4 + 6 cells.
    EXPECT_EQ(At(12, 3, 9), " ( ) Drei") << Dump();
    EXPECT_EQ(At(12, 4, 9), " (•) Vier");
}

// A centred line starts at half the free width, rounded down: "mitte" in 11 cells at (11 - 5) / 2
// = 3. Words move to the next line whole, and only one wider than the view is cut.
TEST(StaticTextLayout, CentresBreaksAndWraps) {
    struct Case {
        std::string text;
        int width;
        std::vector<std::pair<int, std::string>> lines;
    };
    // The literals are split after \x03 where a or b follows, because those letters would be read
    // as further hex digits.
    const std::vector<Case> cases = {
        {"kurz", 10, {{0, "kurz"}}},
        {"\x03mitte", 11, {{3, "mitte"}}},
        {"eins\rzwei", 10, {{0, "eins"}, {0, "zwei"}}},
        {"\x03" "a\r\x03" "bbb\rc", 7, {{3, "a"}, {2, "bbb"}, {0, "c"}}},
        {"ein langer Satz", 8, {{0, "ein"}, {0, "langer"}, {0, "Satz"}}},
        {"abcdefghij", 4, {{0, "abcd"}, {0, "efgh"}, {0, "ij"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(StaticText::Layout(c.text, c.width), c.lines) << c.text;
}

}  // namespace
}  // namespace yal::tui::testing
