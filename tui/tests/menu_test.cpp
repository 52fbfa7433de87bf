/*
 * Drives the menu bar, its drop-down boxes and the short-cut keys with scripted input, then checks
 * texts, colour attributes and the commands that arrive. A script may end while a menu is still
 * open, and the picture left on the terminal then shows the open box. The menu tree remembers the
 * highlighted position at its levels in `current`, which lets a menu reopen on the item that was
 * just toggled.
 */
#include "tui/draw_buffer.hpp"
#include "tui/menu_view.hpp"
#include "tui/tests/demo_fixture.hpp"

namespace yal::tui::testing {
namespace {

// Standard colour palette: menu normal 70, disabled 78, short-cut 74, selected 20,
// selected disabled 28, selected short-cut 24.
class MenuTest : public DemoTest {};

TEST_F(MenuTest, F10OpensTheBarOnItsCurrentItemWithoutDroppingIt) {
    Keys({key::F(10)});
    Run();
    EXPECT_EQ(At(1, 0, 7), " Datei ");
    EXPECT_EQ(AttrAt(1, 0), 0x20);
    EXPECT_EQ(AttrAt(2, 0), 0x24) << "hot letter in the selected short-cut colour";
    EXPECT_EQ(AttrAt(8, 0), 0x70);
    EXPECT_EQ(AttrAt(9, 0), 0x74);
    EXPECT_EQ(At(1, 1, 3), "░░░") << "no menu box yet\n" << Dump();
}

TEST_F(MenuTest, AltLetterDropsTheMenuWithHotLettersRightTextsAndSeparators) {
    // The box's corner is at (1,1), so the first item stands in row 2 with its hot letter in
    // column 3. Row 7 holds the disabled item and row 8 a separator joined to the frame.
    Keys({GetAltCode('d')});
    Run();
    EXPECT_EQ(At(1, 1, 1), "┌");
    EXPECT_NE(Row(2).find("│ Neues Fenster"), std::string::npos) << Dump();
    EXPECT_NE(Row(2).find("F3 │"), std::string::npos);
    EXPECT_EQ(AttrAt(3, 2), 0x24) << "current item, its hot letter";
    EXPECT_EQ(AttrAt(4, 2), 0x20);
    EXPECT_EQ(AttrAt(3, 3), 0x74) << "hot letter of a normal item";
    EXPECT_EQ(AttrAt(4, 7), 0x78) << "the disabled item";
    EXPECT_EQ(At(1, 8, 2), "├─");
}

TEST_F(MenuTest, ArrowsWalkTheBarAndEscClosesTheMenu) {
    Keys({GetAltCode('d'), key::Right});
    Run();
    EXPECT_NE(Dump().find("Zoom"), std::string::npos);
    EXPECT_EQ(AttrAt(8, 0), 0x20) << "Fenster highlighted";

    Keys({key::Esc, key::Esc});
    Run();
    EXPECT_EQ(AttrAt(8, 0), 0x70);
    EXPECT_FALSE(ScreenHas("Zoom"));
}

TEST_F(MenuTest, ShortcutKeysFireTheirCommandsButDisabledOnesDoNot) {
    Keys({key::F(8)});
    Run();
    EXPECT_EQ(app.lastCommand, 0) << "F8 belongs to a disabled item";

    Keys({key::F(4)});
    Run();
    EXPECT_TRUE(ScreenHas("Alle Bedienelemente"));
}

TEST_F(MenuTest, ChoosingADisabledItemLeavesTheMenuOpen) {
    Keys({GetAltCode('d'), 'g'});
    Run();
    EXPECT_EQ(app.lastCommand, 0);
    EXPECT_TRUE(ScreenHas("Neues Fenster"));
    // Once the command is enabled the same two keys fire it, which shows that the command set, not
    // the menu item itself, decided the refusal above.
    app.EnableCommands({demo::cmLocked});
    Keys({GetAltCode('d'), 'g'});
    Run();
    EXPECT_EQ(app.lastCommand, demo::cmLocked);
}

TEST_F(MenuTest, StatusLineKeysWinOverMenuShortcuts) {
    Keys({key::F(9)});
    Run();
    EXPECT_EQ(app.lastCommand, demo::cmStatusOnly);
}

TEST_F(MenuTest, MouseOpensAMenuAndChoosesOnRelease) {
    Click(3, 0);
    Run();
    EXPECT_TRUE(ScreenHas("Neues Fenster"));
    Click(3, 0);
    // Row 2 is the first item of the open box, so row 3 is the second one.
    Click(5, 3);  // "Dialog"
    Run();
    EXPECT_TRUE(ScreenHas("Alle Bedienelemente"));
}

TEST_F(MenuTest, ToggleItemChangesItsTextAndTheMenuReopensOnIt) {
    Keys({GetAltCode('o'), key::Enter});
    Run();
    EXPECT_FALSE(app.beep);
    EXPECT_NE(Row(2).find("Piepton"), std::string::npos) << Dump();
    EXPECT_NE(Row(2).find("[ ]"), std::string::npos);
    EXPECT_EQ(At(19, 2, 7), "Piepton");
    EXPECT_EQ(AttrAt(20, 2), 0x20) << "the toggled item is the highlighted one";
}

TEST_F(MenuTest, ToggleTwiceBringsTheTextBack) {
    // The second Enter needs no arrow key before it, because the menu reopens with the toggled
    // item highlighted. The flag starts true, goes false and comes back.
    Keys({GetAltCode('O'), key::Enter, key::Enter});
    Run();
    EXPECT_TRUE(app.beep);
    EXPECT_NE(Row(2).find("[X]"), std::string::npos);
}

TEST_F(MenuTest, ToggleInASubmenuReopensBothLevels) {
    Keys({GetAltCode('o'), key::Down, key::Enter, key::Enter});
    Run();
    EXPECT_TRUE(app.sound);
    EXPECT_TRUE(ScreenHas("Klang")) << Dump();
    EXPECT_TRUE(ScreenHas("[X]"));
    EXPECT_TRUE(ScreenHas("Weitere"));
    // The remembered path leads to the toggled item.
    const Menu& root = app.menuBar()->rootMenu();
    // Positions count from 0: the third entry of the bar, then the second entry of its menu, which
    // opens the submenu.
    EXPECT_EQ(root.current, 2);
    EXPECT_EQ(root.items[2].subMenu->current, 1);
}

TEST_F(MenuTest, HelpContextFollowsTheHighlightedItem) {
    Keys({GetAltCode('d'), key::Down});
    Run();
    // Run ended inside the menu; the last screen was drawn with the box open.
    EXPECT_TRUE(ScreenHas("Dialog"));
    // One Down moves from position 0 to 1, and the submenu records that while its box is open.
    EXPECT_EQ(app.menuBar()->rootMenu().items[0].subMenu->current, 1);
}

}  // namespace
}  // namespace yal::tui::testing
