/*
 * Checks the key map by itself, without an editor: key events go in, and the action that comes
 * back is compared by kind, command, character and selection flag. Most tests run a short sequence
 * through a fresh map and look at the last action only, which is enough for two-key commands
 * because their first key merely sets a pending state. The last test keeps one map across several
 * keys to watch that state being set and cleared.
 */
#include "tui/editor/editor_key_map.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "editor_test_support.hpp"
#include "tui/editor/editor_commands.hpp"

namespace yal::tui {
namespace {

using namespace testing;
namespace key = platform::key;
using Kind = EditorAction::Kind;

// A row with two keys is a prefix and its second key; command is expected from the last of them.
struct KeyCase {
    const char* name;
    std::vector<platform::InputEvent> keys;
    std::uint16_t command;
};

// A new map for each call means that no prefix is left pending from an earlier case. The results
// of the earlier keys are overwritten.
EditorAction LastAction(const std::vector<platform::InputEvent>& keys) {
    EditorKeyMap map;
    EditorAction action;
    for (const platform::InputEvent& event : keys) action = map.Translate(event);
    return action;
}

// The second key of a pair counts the same in lower case, in upper case or with Ctrl held; the
// rows mix the three forms, as in "c", "D" and Ctrl-F after Ctrl-Q. The "grey Left" row has E0h in
// its low byte and must still move the cursor instead of typing character E0h.
TEST(EditorKeyMapTest, EveryKeyOfTheMapGivesItsCommand) {
    const std::vector<KeyCase> cases = {
        {"Ctrl-A", {Ctrl('A')}, cmWordLeft},       {"Ctrl-C", {Ctrl('C')}, cmPageDown},
        {"Ctrl-D", {Ctrl('D')}, cmCharRight},      {"Ctrl-E", {Ctrl('E')}, cmLineUp},
        {"Ctrl-F", {Ctrl('F')}, cmWordRight},      {"Ctrl-G", {Ctrl('G')}, cmDelChar},
        {"Ctrl-H", {Ctrl('H')}, cmBackSpace},      {"Backspace", {Key(key::Backspace)}, cmBackSpace},
        {"Ctrl-L", {Ctrl('L')}, cmSearchAgain},    {"Ctrl-M", {Ctrl('M')}, cmNewLine},
        {"Enter", {Key(key::Enter)}, cmNewLine},   {"Ctrl-O", {Ctrl('O')}, cmIndentMode},
        {"Ctrl-R", {Ctrl('R')}, cmPageUp},         {"Ctrl-S", {Ctrl('S')}, cmCharLeft},
        {"Ctrl-T", {Ctrl('T')}, cmDelWord},        {"Ctrl-U", {Ctrl('U')}, cmUndo},
        {"Ctrl-V", {Ctrl('V')}, cmInsMode},        {"Ctrl-X", {Ctrl('X')}, cmLineDown},
        {"Ctrl-Y", {Ctrl('Y')}, cmDelLine},        {"Left", {Key(key::Left)}, cmCharLeft},
        {"Right", {Key(key::Right)}, cmCharRight}, {"Up", {Key(key::Up)}, cmLineUp},
        {"Down", {Key(key::Down)}, cmLineDown},    {"Ctrl-Left", {Key(key::CtrlLeft)}, cmWordLeft},
        {"Ctrl-Right", {Key(key::CtrlRight)}, cmWordRight},
        {"Home", {Key(key::Home)}, cmLineStart},   {"End", {Key(key::End)}, cmLineEnd},
        {"PgUp", {Key(key::PgUp)}, cmPageUp},      {"PgDn", {Key(key::PgDn)}, cmPageDown},
        {"Ctrl-PgUp", {Key(key::CtrlPgUp)}, cmTextStart},
        {"Ctrl-PgDn", {Key(key::CtrlPgDn)}, cmTextEnd},
        {"Ctrl-Home", {Key(key::CtrlHome)}, cmTextStart},
        {"Ctrl-End", {Key(key::CtrlEnd)}, cmTextEnd},
        {"Ins", {Key(key::Ins)}, cmInsMode},       {"Del", {Key(key::Del)}, cmDelChar},
        {"Shift-Ins", {Shifted(key::Ins)}, cmPaste},
        {"Shift-Del", {Shifted(key::Del)}, cmCut},
        {"Ctrl-Ins", {Key(key::CtrlIns, platform::shift::Ctrl)}, cmCopy},
        {"Ctrl-Del", {Key(key::CtrlDel, platform::shift::Ctrl)}, cmClear},
        {"grey Left", {Key(0x4BE0)}, cmCharLeft},
        {"Ctrl-Q A", {Ctrl('Q'), Key('a')}, cmReplace},
        {"Ctrl-Q C", {Ctrl('Q'), Key('c')}, cmTextEnd},
        {"Ctrl-Q D", {Ctrl('Q'), Key('D')}, cmLineEnd},
        {"Ctrl-Q F", {Ctrl('Q'), Ctrl('F')}, cmFind},
        {"Ctrl-Q H", {Ctrl('Q'), Key('h')}, cmDelStart},
        {"Ctrl-Q R", {Ctrl('Q'), Key('r')}, cmTextStart},
        {"Ctrl-Q S", {Ctrl('Q'), Ctrl('S')}, cmLineStart},
        {"Ctrl-Q Y", {Ctrl('Q'), Key('y')}, cmDelEnd},
        {"Ctrl-K B", {Ctrl('K'), Key('b')}, cmStartSelect},
        {"Ctrl-K C", {Ctrl('K'), Ctrl('C')}, cmPaste},
        {"Ctrl-K H", {Ctrl('K'), Key('H')}, cmHideSelect},
        {"Ctrl-K K", {Ctrl('K'), Ctrl('K')}, cmCopy},
        {"Ctrl-K Y", {Ctrl('K'), Key('y')}, cmCut},
    };
    for (const KeyCase& c : cases) {
        EditorAction action = LastAction(c.keys);
        EXPECT_EQ(action.kind, Kind::Command) << c.name;
        EXPECT_EQ(action.command, c.command) << c.name;
        // Shift-Ins and Shift-Del are among the rows: there Shift selects another command and must
        // not be reported as extending the marking.
        EXPECT_FALSE(action.extendSelection) << c.name;
    }
}

// Either Shift key counts, also together with Ctrl. Ctrl-S moves the cursor as Left does, but
// without Shift it does not extend.
TEST(EditorKeyMapTest, ShiftExtendsOnlyMovements) {
    EXPECT_TRUE(LastAction({Shifted(key::Left)}).extendSelection);
    EXPECT_TRUE(LastAction({Key(key::CtrlPgDn, platform::shift::Ctrl | platform::shift::RightShift)}).extendSelection);
    EXPECT_FALSE(LastAction({Shifted(key::Del)}).extendSelection);
    EXPECT_FALSE(LastAction({Ctrl('S')}).extendSelection);
}

// The low byte of a key code is the character and the high byte the scan code: 1E61h is scan code
// 1Eh with 61h, "a". Ctrl-B has no command and comes out as character 2; the map passes it on, and
// it is the editor that declines to insert it.
TEST(EditorKeyMapTest, TypedKeysAndKeysLeftToOthers) {
    EXPECT_EQ(LastAction({Key(0x1E61)}), (EditorAction{Kind::Character, 0, 'a', false}));
    EXPECT_EQ(LastAction({Key(key::Tab)}), (EditorAction{Kind::Character, 0, '\t', false}));
    EXPECT_EQ(LastAction({Key(0x2884)}), (EditorAction{Kind::Character, 0, 0x84, false}));  // ä
    EXPECT_EQ(LastAction({Ctrl('B')}), (EditorAction{Kind::Character, 0, 2, false}));
    // Esc, Alt-X and F8 give no action at all, so a caller can tell that the editor has no use for
    // them.
    EXPECT_EQ(LastAction({Key(key::Esc)}).kind, Kind::None);
    EXPECT_EQ(LastAction({Key(0x2D00, platform::shift::Alt)}).kind, Kind::None);  // Alt-X
    EXPECT_EQ(LastAction({Key(key::F(8))}).kind, Kind::None);
    // A character on a control position without a key's scan code (a typed "§" is 15h)
    // is no Ctrl key: neither undo nor a prefix.
    EXPECT_EQ(LastAction({Key(0x0015)}), (EditorAction{Kind::Character, 0, 0x15, false}));
    EXPECT_EQ(LastAction({Key(0x0011)}), (EditorAction{Kind::Character, 0, 0x11, false}));
}

// A prefix is over after one more key, whether or not the pair means something. The second key is
// reported as Prefix too, so the caller sees that it was consumed.
TEST(EditorKeyMapTest, APrefixTakesExactlyTheNextKey) {
    EditorKeyMap map;
    EXPECT_EQ(map.Translate(Ctrl('Q')).kind, Kind::Prefix);
    EXPECT_TRUE(map.prefixPending());
    EXPECT_EQ(map.Translate(Key('z')).kind, Kind::Prefix);  // unknown second key: swallowed
    EXPECT_FALSE(map.prefixPending());
    // If the prefix were still pending, this "y" would delete to the line end; it has to arrive as
    // a plain letter.
    EXPECT_EQ(map.Translate(Key('y')), (EditorAction{Kind::Character, 0, 'y', false}));
    EXPECT_EQ(map.Translate(Ctrl('K')).kind, Kind::Prefix);
    // Keys without a character are swallowed as well: Left after Ctrl-K does not move the cursor.
    EXPECT_EQ(map.Translate(Key(key::Left)).kind, Kind::Prefix);
}

}  // namespace
}  // namespace yal::tui
