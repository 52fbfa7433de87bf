/*
 * Plays keystrokes and mouse clicks into a demonstration program and checks list scrolling,
 * incremental search and an input line's history by the screen cells and results they leave. Input
 * is queued first; Run then works through the script, and the picture and dialogResult are read
 * afterwards. List positions are 0-based and reach dialogResult when Enter accepts the dialog. The
 * history tests share the store behind Histories(), so their fixture clears it before a test body
 * runs.
 */
#include "tui/history.hpp"
#include "tui/list_viewer.hpp"
#include "tui/tests/demo_fixture.hpp"

namespace yal::tui::testing {
namespace {

// In the demonstration dialog the file list shows three of eight entries at screen columns
// 13..36, rows 14..16, with its scroll bar in column 37.
class ListTest : public DemoTest {
protected:
    void OpenDialog() { Keys({key::F(4)}); }
};

TEST_F(ListTest, ScrollsToKeepTheFocusedItemInView) {
    OpenDialog();
    // Four steps from entry 0 focus entry 4. With three visible rows the top entry becomes 2, so
    // entries 2, 3 and 4 stand in rows 14 to 16.
    Keys({GetAltCode('D'), key::Down, key::Down, key::Down, key::Down});
    Run();
    EXPECT_EQ(At(13, 14, 12), " CONFIG.SYS ") << Dump();
    EXPECT_EQ(At(13, 16, 11), " FONT1.FNT ");
    EXPECT_EQ(AttrAt(14, 16), 0x2F) << "focused entry";
    EXPECT_EQ(AttrAt(14, 15), 0x30);
    EXPECT_EQ(At(37, 15, 1), "■");

    OpenDialog();
    Keys({GetAltCode('D'), key::Down, key::Down, key::Down, key::Down, key::Enter});
    Run();
    EXPECT_EQ(app.dialogResult.listItem, 4);
}

TEST_F(ListTest, EndHomeAndPagesMoveWithinTheList) {
    OpenDialog();
    Keys({GetAltCode('D'), key::CtrlPgDn, key::Enter});
    Run();
    EXPECT_EQ(app.dialogResult.listItem, 7);
    OpenDialog();
    // PgUp starts from entry 7, which the run before accepted, and so reaches 7 - 3 = 4. The
    // expectation depends on the order of the two runs.
    Keys({GetAltCode('D'), key::PgUp, key::Enter});
    Run();
    EXPECT_EQ(app.dialogResult.listItem, 4) << "a page is three entries";
}

TEST_F(ListTest, TypedLettersSearchIncrementally) {
    OpenDialog();
    Keys({GetAltCode('D')});
    Type("ma");
    Run();
    EXPECT_EQ(At(14, 16, 10), "MAKROS.MAK") << Dump();
    EXPECT_EQ(AttrAt(14, 16), 0x2F);

    OpenDialog();
    Keys({GetAltCode('D')});
    Type("rx");
    Keys({key::Enter});
    Run();
    EXPECT_EQ(app.dialogResult.listItem, 7) << "x matches nothing and is ignored";
}

TEST_F(ListTest, ScrollBarArrowsAndClicksMoveTheFocus) {
    OpenDialog();
    for (int i = 0; i < 4; ++i) Click(37, 16);
    Click(20, 14);
    Keys({key::Enter});
    Run();
    EXPECT_EQ(app.dialogResult.listItem, 2) << "four steps down scroll by two; the top row is entry 2";
}

TEST_F(ListTest, MultiColumnListMovesByColumnsAndSelects) {
    // The columns hold ten entries: Right goes from 01 to 11 and Down to 12, which therefore shows
    // in the second row of the second column.
    Keys({GetAltCode('D'), 'l', key::Right, key::Down, key::Space});
    Run();
    EXPECT_EQ(At(11, 4, 24), " Eintrag 01            │") << Dump();
    EXPECT_EQ(At(35, 5, 11), " Eintrag 12");
    EXPECT_EQ(AttrAt(36, 5), 0x21) << "cyan window: scroller selected, entry 22";
    EXPECT_NE(Row(3).find("Liste: Eintrag 12"), std::string::npos);
}

class HistoryTest : public DemoTest {
protected:
    HistoryTest() { Histories().Clear(); }
};

TEST_F(HistoryTest, RemembersAcceptedEntriesAcrossDialogs) {
    Keys({key::F(4)});
    Type("Erster");
    Keys({key::Enter, key::F(4)});
    Type("Zweiter");
    Keys({key::Enter, key::F(4)});
    Type("Verworfen");
    Keys({key::Esc});
    Run();
    EXPECT_EQ(Histories().Count(demo::kNameHistory), 2);

    Keys({key::F(4), key::Down});
    Run();
    // The list drops down under the input line (screen row 6, columns 22..49).
    EXPECT_EQ(At(22, 6, 9), " Zweiter ") << Dump();
    EXPECT_EQ(At(22, 7, 8), " Erster ");

    // The single Enter takes the list entry into the input line but does not accept the dialog, so
    // the stored order stays. In the next script the second Enter accepts it and moves the entry
    // to the front.
    Keys({key::F(4), key::Down, key::Down, key::Down, key::Enter});
    Run();
    EXPECT_EQ(Histories().Entry(demo::kNameHistory, 0), "Zweiter");
    Keys({key::F(4), key::Down, key::Down, key::Enter, key::Enter});
    Run();
    EXPECT_EQ(app.dialogResult.name, "Erster");
    EXPECT_EQ(Histories().Entry(demo::kNameHistory, 0), "Erster") << "chosen again, now first";
}

TEST_F(HistoryTest, ClickOnTheButtonOpensTheListAndEscClosesIt) {
    Histories().Add(demo::kNameHistory, "Alt");
    Keys({key::F(4)});
    Click(51, 6);
    Run();
    EXPECT_EQ(At(22, 6, 5), " Alt ");
    Keys({key::F(4)});
    Click(51, 6);
    Keys({key::Esc, key::Enter});
    Run();
    EXPECT_EQ(app.dialogResult.name, "");
}

TEST(HistoryStore, KeepsNewestFirstWithoutDuplicatesOrEmptyEntries) {
    HistoryStore store;
    store.Add(3, "a");
    store.Add(3, "b");
    store.Add(3, "a");
    store.Add(3, "");
    store.Add(4, "other");
    EXPECT_EQ(store.Count(3), 2);
    EXPECT_EQ(store.Entry(3, 0), "a");
    EXPECT_EQ(store.Entry(3, 1), "b");
    EXPECT_EQ(store.Entry(3, 2), "");
    EXPECT_EQ(store.Count(5), 0);
    // With "a" and "b" this offers 32 different entries, so the count can equal kMaxEntries only
    // while that limit is at most 32.
    for (int i = 0; i < 30; ++i) store.Add(3, std::to_string(i));
    EXPECT_EQ(store.Count(3), static_cast<int>(HistoryStore::kMaxEntries));
    EXPECT_EQ(store.Entry(3, 0), "29");
}

}  // namespace
}  // namespace yal::tui::testing
