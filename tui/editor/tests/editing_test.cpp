/*
 * Drives a text editor through translated key events and direct calls, and compares the resulting
 * text, cursor and marking with strings that spell all three out. A test loads a marked string,
 * sends key events through a key map into the editor's Perform, and reads the state back in the
 * same notation. The fixture owns a second editor that serves as the clipboard, registered through
 * a static setter, so it has to be unregistered before it dies. The key map and the editor's modes
 * outlive a single case, which is why the table loops set the modes again. Two tests make random
 * edits from fixed seeds and check invariants after each step.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "editor_test_support.hpp"
#include "tui/editor/editor_commands.hpp"
#include "tui/editor/text_editor.hpp"

namespace yal::tui {
namespace {

using namespace testing;
namespace key = platform::key;
using Keys = std::vector<platform::InputEvent>;

// An editor three rows high, with a clipboard.
class EditingTest : public ::testing::Test {
protected:
    // The clipboard is registered in a static place shared by the editors, so it is set before a
    // test body runs. The view of 20 columns and three rows is what the page-key cases count on:
    // with three rows a page moves the cursor two lines.
    EditingTest() {
        TextEditor::SetClipboard(&clipboard);
        editor.SetViewSize(20, 3);
    }
    // The body runs before the members are destroyed, so the static pointer is cleared while the
    // clipboard editor still exists.
    ~EditingTest() override { TextEditor::SetClipboard(nullptr); }

    // Loads, presses and shows in one go. It replaces the text and the position but does not touch
    // overwrite, autoIndent or a prefix pending in the map; a caller that depends on those has to
    // set them first.
    std::string Run(std::string_view before, const Keys& keys) {
        Load(editor, before);
        Press(keys);
        return Show(editor);
    }
    // The map is a member, so a prefix key at the end of one call still waits for its second key
    // in the next call.
    void Press(const Keys& keys) {
        for (const platform::InputEvent& event : keys) editor.Perform(map.Translate(event));
    }
    static Keys Typed(std::string_view text) {
        Keys keys;
        // The cast keeps a byte from 80h up from being sign-extended where char is signed;
        // otherwise the upper half of the key code would be filled with ones.
        for (char c : text) keys.push_back(Key(static_cast<std::uint8_t>(c)));
        return keys;
    }

    // A plain TextEditor serves as the clipboard, so tests can load it, show it and query its
    // commands like the edited text.
    TextEditor clipboard;
    TextEditor editor;
    EditorKeyMap map;
};

// One row of a table: before and after use the notation of Load and Show, and name is printed when
// the comparison fails. Both are C strings, so a case cannot contain a NUL byte.
struct EditCase {
    const char* name;
    const char* before;
    Keys keys;
    const char* after;
};

// Vertical moves go by screen column, not by byte offset. In "Down below a tab" the tab reaches to
// column 8, so the cursor after "ab" is at column 10 and lands behind the tenth letter below. In
// "Up into a tab" column 3 lies inside the tab, and the cursor goes in front of it.
TEST_F(EditingTest, EveryKeyOfTheMapDoesItsWork) {
    const std::vector<EditCase> cases = {
        {"Ctrl-A word left", "one tw|o", {Ctrl('A')}, "one |two"},
        {"Ctrl-Left", "one two|", {Key(key::CtrlLeft)}, "one |two"},
        {"Ctrl-A over a line end", "one\r\n|two", {Ctrl('A')}, "|one\r\ntwo"},
        {"Ctrl-F word right", "o|ne two", {Ctrl('F')}, "one |two"},
        {"Ctrl-Right over a line end", "one tw|o\r\n  three", {Key(key::CtrlRight)}, "one two\r\n  |three"},
        {"Ctrl-F umlauts are letters", "|F\x81r \x84rger", {Ctrl('F')}, "F\x81r |\x84rger"},
        {"Ctrl-D char right", "a|b", {Ctrl('D')}, "ab|"},
        {"Right over CR LF", "a|\r\nb", {Key(key::Right)}, "a\r\n|b"},
        {"Ctrl-S char left over CR LF", "a\r\n|b", {Ctrl('S')}, "a|\r\nb"},
        {"Left at the start", "|ab", {Key(key::Left)}, "|ab"},
        {"Ctrl-E line up", "abc\r\nde|f", {Ctrl('E')}, "ab|c\r\ndef"},
        {"Up past a shorter line", "\tx\r\nabcdefghij|k", {Key(key::Up)}, "\tx|\r\nabcdefghijk"},
        {"Up into a tab", "\tab\r\nabc|d", {Key(key::Up)}, "|\tab\r\nabcd"},
        {"Ctrl-X line down", "ab|c\r\nd", {Ctrl('X')}, "abc\r\nd|"},
        {"Down on the last line", "a\r\nb|c", {Key(key::Down)}, "a\r\nb|c"},
        {"Down below a tab", "\tab|\r\nabcdefghijkl", {Key(key::Down)}, "\tab\r\nabcdefghij|kl"},
        {"Home", "ab|c", {Key(key::Home)}, "|abc"},
        {"Ctrl-Q S line start", "x\r\nab|c", {Ctrl('Q'), Key('s')}, "x\r\n|abc"},
        {"End", "a|bc\r\nd", {Key(key::End)}, "abc|\r\nd"},
        {"Ctrl-Q D line end", "a|bc", {Ctrl('Q'), Key('d')}, "abc|"},
        {"PgDn moves two of three rows", "1|1\r\n2\r\n3\r\n4\r\n5", {Key(key::PgDn)}, "11\r\n2\r\n3|\r\n4\r\n5"},
        {"Ctrl-C page down", "|1\r\n2\r\n3\r\n4\r\n5", {Ctrl('C'), Ctrl('C')}, "1\r\n2\r\n3\r\n4\r\n|5"},
        {"PgDn stops on the last line", "1\r\n2\r\n|3", {Key(key::PgDn)}, "1\r\n2\r\n|3"},
        {"PgUp", "1\r\n2\r\n3\r\n4|4", {Key(key::PgUp)}, "1\r\n2|\r\n3\r\n44"},
        {"Ctrl-R page up", "1\r\n2\r\n3\r\n|4", {Ctrl('R'), Ctrl('R')}, "|1\r\n2\r\n3\r\n4"},
        {"Ctrl-PgUp text start", "a\r\nb|c", {Key(key::CtrlPgUp)}, "|a\r\nbc"},
        {"Ctrl-Q R text start", "a\r\nb|c", {Ctrl('Q'), Key('r')}, "|a\r\nbc"},
        {"Ctrl-PgDn text end", "a|\r\nbc", {Key(key::CtrlPgDn)}, "a\r\nbc|"},
        {"Ctrl-Q C text end", "a|\r\nbc", {Ctrl('Q'), Ctrl('C')}, "a\r\nbc|"},
        {"Ctrl-G delete char", "a|bc", {Ctrl('G')}, "a|c"},
        {"Del joins lines", "a|\r\nb", {Key(key::Del)}, "a|b"},
        {"Del at the end", "ab|", {Key(key::Del)}, "ab|"},
        {"Ctrl-H backspace", "ab|c", {Ctrl('H')}, "a|c"},
        {"Backspace joins lines", "a\r\n|b", {Key(key::Backspace)}, "a|b"},
        {"Backspace at the start", "|ab", {Key(key::Backspace)}, "|ab"},
        {"Enter keeps the indent", "  ab|c", {Key(key::Enter)}, "  ab\r\n  |c"},
        {"Ctrl-M with a tab indent", "\tx|", {Ctrl('M')}, "\tx\r\n\t|"},
        {"Enter inside the indent", " | x", {Key(key::Enter)}, " \r\n | x"},
        {"Ctrl-O switches the indent off", "  ab|c", {Ctrl('O'), Key(key::Enter)}, "  ab\r\n|c"},
        {"Ctrl-T delete word", "one |two three", {Ctrl('T')}, "one |three"},
        {"Ctrl-T at a line end", "one|\r\n  two", {Ctrl('T')}, "one|two"},
        {"Ctrl-Y delete line", "a\r\nb|c\r\nd", {Ctrl('Y')}, "a\r\n|d"},
        {"Ctrl-Y the last line", "a\r\nb|c", {Ctrl('Y')}, "a\r\n|"},
        {"Ctrl-Q H delete to line start", "x\r\nab|cd", {Ctrl('Q'), Key('h')}, "x\r\n|cd"},
        {"Ctrl-Q Y delete to line end", "ab|cd\r\ne", {Ctrl('Q'), Key('y')}, "ab|\r\ne"},
        {"Ctrl-V overwrite", "a|bc", {Ctrl('V'), Key('x'), Key('y')}, "axy|"},
        {"Ins overwrite stops at the line end", "ab|\r\nc", {Key(key::Ins), Key('x')}, "abx|\r\nc"},
        {"Ins twice inserts again", "a|b", {Key(key::Ins), Key(key::Ins), Key('x')}, "ax|b"},
        {"Ctrl-U undo typing", "a|b", {Key('x'), Key('y'), Key('z'), Ctrl('U')}, "a|b"},
        {"Ctrl-U undo a deleted line", "a\r\nb|c\r\nd", {Ctrl('Y'), Ctrl('U')}, "a\r\nbc\r\n|d"},
        {"Shift-Right marks", "|abc", {Shifted(key::Right), Shifted(key::Right)}, "[ab|]c"},
        {"Shift-Left unmarks again", "|abc", {Shifted(key::Right), Shifted(key::Right), Shifted(key::Left)},
         "[a|]bc"},
        {"Shift-End then Shift-Home", "ab|cd", {Shifted(key::End), Shifted(key::Home)}, "[|ab]cd"},
        {"Shift-Down", "a|b\r\ncd", {Shifted(key::Down)}, "a[b\r\nc|]d"},
        {"a plain move drops the marking", "[ab|]c", {Key(key::Right)}, "abc|"},
        {"Ctrl-K B marks with plain moves", "|abc", {Ctrl('K'), Key('b'), Key(key::Right), Ctrl('D')}, "[ab|]c"},
        {"Ctrl-K H hides the marking", "|abc", {Ctrl('K'), Key('b'), Key(key::Right), Ctrl('K'), Key('h'),
         Key(key::Right)}, "ab|c"},
        {"typing replaces the marked block", "[ab|]c", {Key('x')}, "x|c"},
        {"Backspace deletes the marked block", "x[ab|]c", {Key(key::Backspace)}, "x|c"},
        {"Del deletes the marked block", "x[|ab]c", {Key(key::Del)}, "x|c"},
        {"Ctrl-Del clears", "x[ab|]c", {Key(key::CtrlDel, platform::shift::Ctrl)}, "x|c"},
        {"Tab is typed", "a|b", {Key(key::Tab)}, "a\t|b"},
        {"control characters are not typed", "a|b", {Ctrl('B')}, "a|b"},
        {"CP437 letters are typed", "|", {Key(0x2884), Key(0x0CE1)}, "\x84\xE1|"},
    };
    for (const EditCase& c : cases) {
        // Cases with Ins, Ctrl-V or Ctrl-O change a mode of the one editor they all share. Setting
        // both modes before each case keeps its result independent of the order of the table.
        editor.overwrite = false;
        editor.autoIndent = true;
        EXPECT_EQ(Run(c.before, c.keys), c.after) << c.name;
    }
}

// The last case shows a paste over a block: "ab" is copied, Right drops the marking and goes
// behind "c", Shift-Left marks "c", and the paste puts "ab" in its place, giving "abab".
TEST_F(EditingTest, ClipboardKeysCopyCutAndPaste) {
    const std::vector<EditCase> cases = {
        {"Ctrl-Ins, Shift-Ins", "[ab|]c", {Key(key::CtrlIns, 4), Key(key::End), Shifted(key::Ins)}, "abcab|"},
        {"Ctrl-K K, Ctrl-K C", "[ab|]c", {Ctrl('K'), Key('k'), Key(key::End), Ctrl('K'), Key('c')}, "abcab|"},
        {"Shift-Del, Shift-Ins", "x[ab|]c", {Shifted(key::Del), Key(key::End), Shifted(key::Ins)}, "xcab|"},
        {"Ctrl-K Y cuts", "x[ab|]c", {Ctrl('K'), Key('y')}, "x|c"},
        {"paste replaces a marked block", "[ab|]c",
         {Key(key::CtrlIns, 4), Key(key::Right), Shifted(key::Left), Shifted(key::Ins)}, "abab|"},
    };
    for (const EditCase& c : cases) {
        // An emptied clipboard makes sure that what a case pastes was copied by that case and is
        // not left over from the one before.
        Load(clipboard, "");
        EXPECT_EQ(Run(c.before, c.keys), c.after) << c.name;
    }
}

// A copy replaces what the clipboard held and leaves the new text marked there. It is also no
// undoable change of the clipboard.
TEST_F(EditingTest, TheClipboardHoldsTheLastBlockMarked) {
    Load(editor, "[one|] two");
    ASSERT_TRUE(editor.Copy());
    // Offsets 4 to 7 are the word "two" behind "one ".
    editor.SetSelection(4, 7);
    ASSERT_TRUE(editor.Copy());
    EXPECT_EQ(Show(clipboard), "[two|]");
    EXPECT_FALSE(clipboard.canUndo());
    EXPECT_FALSE(clipboard.Copy());  // the clipboard does not copy into itself
    EXPECT_FALSE(clipboard.CommandEnabled(cmPaste));
    // Setting the cursor drops the marking, so there is nothing to copy any more, while the block
    // marked in the clipboard can still be pasted.
    editor.SetCursor(0);
    EXPECT_FALSE(editor.CommandEnabled(cmCopy));
    EXPECT_TRUE(editor.CommandEnabled(cmPaste));
    ASSERT_TRUE(editor.Paste());
    EXPECT_EQ(Show(editor), "two|one two");
}

// Covers two ways of failing: a clipboard in which nothing is marked, and no clipboard at all.
// Both must return false and leave the text alone.
TEST_F(EditingTest, NothingToPasteWithoutAMarkedClipboard) {
    Load(editor, "a|b");
    EXPECT_FALSE(editor.Paste());
    TextEditor::SetClipboard(nullptr);
    Load(editor, "[a|]b");
    EXPECT_FALSE(editor.Cut());
    EXPECT_EQ(Show(editor), "[a|]b");  // a cut that cannot copy keeps the text
}

// Changes that follow each other without a move in between count as one step, even when their
// kinds mix. In the first case "xy" is typed behind "ab" and four backspaces empty the text; a
// single Ctrl-U must bring back "ab", not just the last deleted character. After an undo the
// cursor stands behind the restored text, as in "abc|d".
TEST_F(EditingTest, UndoTakesBackTheWholeLastChange) {
    const std::vector<EditCase> cases = {
        {"typing and backspacing", "ab|", {Key('x'), Key('y'), Key(key::Backspace), Key(key::Backspace),
         Key(key::Backspace), Key(key::Backspace), Ctrl('U')}, "ab|"},
        {"overwriting", "a|bcd", {Key(key::Ins), Key('x'), Key('y'), Ctrl('U')}, "abc|d"},
        {"deleting forwards", "a|bcd", {Key(key::Del), Key(key::Del), Ctrl('U')}, "abc|d"},
        {"only the change after the last move", "|ab", {Key('x'), Key(key::Right), Key('y'), Ctrl('U')}, "xa|b"},
        {"a replaced block", "[ab|]c", {Key('x'), Key('y'), Ctrl('U')}, "ab|c"},
        {"a new line with indent", "  a|", {Key(key::Enter), Key('b'), Ctrl('U')}, "  a|"},
        {"nothing twice", "a|b", {Key('x'), Ctrl('U'), Ctrl('U')}, "a|b"},
    };
    for (const EditCase& c : cases) {
        editor.overwrite = false;
        EXPECT_EQ(Run(c.before, c.keys), c.after) << c.name;
    }
    // Looks at the state after the last case, where the first Ctrl-U used up the only step and the
    // second found nothing to do.
    EXPECT_FALSE(editor.canUndo());
}

TEST_F(EditingTest, CtrlUTakesBackOneStepAfterAnother) {
    // Each move ends a step; the first Ctrl-U takes back the typing of the last run.
    Load(editor, "|");
    for (char c : std::string("abc")) {
        // Home puts the cursor in front again, so the pairs pile up in reverse, and it ends the
        // step: three rounds leave three steps of two characters.
        Press({Key(static_cast<std::uint8_t>(c)), Key(static_cast<std::uint8_t>(c)), Key(key::Home)});
    }
    EXPECT_EQ(Show(editor), "|ccbbaa");
    EXPECT_EQ(editor.undoSteps(), 3u);
    Press({Ctrl('U')});
    EXPECT_EQ(editor.Text(), "bbaa");
    Press({Key(key::End), Key(key::Enter), Key(key::Home), Key('z')});  // new steps on top of what is left
    EXPECT_EQ(editor.Text(), "bbaa\r\nz");
    // The new line and the "z" are two steps because Home came between them, so two undos lead
    // back to "bbaa".
    Press({Ctrl('U'), Ctrl('U')});
    EXPECT_EQ(editor.Text(), "bbaa");
    // Two older steps are left, "bb" and "aa". The third Ctrl-U meets an empty history and must do
    // nothing.
    Press({Ctrl('U'), Ctrl('U'), Ctrl('U')});
    EXPECT_EQ(Show(editor), "|");
    EXPECT_FALSE(editor.canUndo());
}

// The history has two limits, one on the number of steps and one on the bytes they hold. The first
// half of the test exceeds the count with tiny steps, the second exceeds the bytes with a few huge
// ones.
TEST_F(EditingTest, TheUndoHistoryKeepsTheNewestStepsWithinItsLimits) {
    Load(editor, "|");
    // Left after each "x" ends the step, otherwise the typing would merge into one. Five steps
    // more than the limit are made, so undoing the full limit leaves five letters that can no
    // longer be taken back.
    for (std::size_t i = 0; i < TextEditor::kMaxUndoSteps + 5; ++i) Press({Key('x'), Key(key::Left)});
    EXPECT_EQ(editor.undoSteps(), TextEditor::kMaxUndoSteps);
    for (std::size_t i = 0; i < TextEditor::kMaxUndoSteps; ++i) Press({Ctrl('U')});
    EXPECT_EQ(editor.Text(), "xxxxx") << "the oldest five steps are forgotten";
    // Replacing a large block twenty times holds more than the byte limit: the oldest go.
    ASSERT_TRUE(editor.SetText(std::string(60000, 'a')));
    // Each round marks the whole text and replaces it, so a step has to keep the 60000 bytes it
    // removed.
    for (int i = 0; i < 20; ++i) {
        editor.SetSelection(0, editor.length());
        ASSERT_TRUE(editor.InsertText(std::string(60000, static_cast<char>('b' + i))));
        // The move closes the step, so that the next replacement does not join it.
        editor.SetCursor(0);
    }
    // The two checks bracket the count of steps: those kept fit into the byte limit, and one more
    // would reach or exceed it. So the history neither outgrows its limit nor drops more than it
    // has to.
    EXPECT_LE(editor.undoSteps() * 60000, TextEditor::kMaxUndoBytes);
    EXPECT_GE((editor.undoSteps() + 1) * 60000, TextEditor::kMaxUndoBytes);
    // The last round wrote 'b' + 19, so one undo must show the text of the round before, 'b' + 18.
    Press({Ctrl('U')});
    EXPECT_EQ(editor.Text(), std::string(60000, static_cast<char>('b' + 18)));
}

// The text may hold 65520 bytes. Starting from 65519, the "b" fills the last free byte and the "c"
// is refused with one dialog. The text then starts with "ba", which shows that the refused key
// changed nothing.
TEST_F(EditingTest, ModifiedFlagAndTheLimitOfTheText) {
    DialogRecorder dialogs;
    ASSERT_TRUE(editor.SetText(std::string(65519, 'a')));
    EXPECT_FALSE(editor.modified);
    editor.SetCursor(0);
    Press({Key('b')});
    EXPECT_TRUE(editor.modified);
    Press({Key('c')});
    EXPECT_EQ(editor.length(), 65520u);
    EXPECT_EQ(dialogs.codes(), std::vector<EditorDialogCode>{EditorDialogCode::OutOfMemory});
    EXPECT_EQ(editor.Text().substr(0, 2), "ba");
    Press({Key(key::Enter)});  // a new line does not fit either
    EXPECT_EQ(dialogs.calls.size(), 2u);
    EXPECT_EQ(editor.length(), 65520u);
}

// InsertPasted takes the bytes as they come instead of passing them through the key map, and forms
// an undo step of its own even right behind typed text. The 19h at the end is the code of Ctrl-Y.
TEST_F(EditingTest, APasteIsInsertedAsItIsAndUndoneInOneStep) {
    // Typed, these keys would indent every line once more (auto-indent) and Ctrl-Y would
    // delete a line; pasted, they are the text.
    editor.autoIndent = true;
    Load(editor, "  x|");
    Press({Key('y')});
    editor.InsertPasted("\r\n  a\r\n    b\r\nc\x19");
    EXPECT_EQ(Show(editor), "  xy\r\n  a\r\n    b\r\nc\x19|");
    Press({Ctrl('U')});
    EXPECT_EQ(Show(editor), "  xy|") << "the paste alone, not the typing before it";
    // With overwrite on, a typed "X" could take the place of a character behind the cursor. The
    // paste removes the marked "ab" only, and "cd" has to stay.
    editor.overwrite = true;
    Load(editor, "[ab]|cd");
    editor.InsertPasted("XY");
    EXPECT_EQ(Show(editor), "XY|cd") << "a paste replaces the block and never overwrites";
}

// With 19 bytes free, the cut would fall after four full lines (16 bytes) and "zz\r", between CR
// and LF. The CR is left out as well, so 18 bytes go in and the length is 65501 + 18 = 65519, one
// below the limit.
TEST_F(EditingTest, APasteTooLargeKeepsWhatFitsAndSaysSoOnce) {
    DialogRecorder dialogs;
    ASSERT_TRUE(editor.SetText(std::string(65501, 'a')));  // room for 19 bytes
    std::string pasted;
    for (int i = 0; i < 10; ++i) pasted += "zz\r\n";  // 40 bytes
    editor.InsertPasted(pasted);
    EXPECT_EQ(dialogs.codes(), std::vector<EditorDialogCode>{EditorDialogCode::OutOfMemory});
    EXPECT_EQ(editor.Text().substr(0, 19), pasted.substr(0, 18) + "a") << "never half a line end";
    EXPECT_EQ(editor.length(), 65519u);
}

// A TextPoint is column first, then line, both counted from 0. The tab behind "a" reaches to
// column 8, so the "b" at offset 2 is at column 8 and the first line is 9 wide.
TEST_F(EditingTest, CursorPointAndIndicatorValues) {
    Load(editor, "a\tb\r\nxy\r\n\r\nlast|");
    EXPECT_EQ(editor.cursorPoint(), (TextPoint{4, 3}));
    EXPECT_EQ(editor.lineCount(), 4);
    editor.SetCursor(2);
    EXPECT_EQ(editor.cursorPoint(), (TextPoint{8, 0}));
    EXPECT_EQ(editor.PositionAt({8, 0}), 2u);
    EXPECT_EQ(editor.PositionAt({5, 0}), 1u);  // inside the tab
    // A column past the end of a line gives the end of that line, offset 7 in front of its CR. A
    // line past the end of the text gives the last line, which starts at offset 11.
    EXPECT_EQ(editor.PositionAt({30, 1}), 7u);
    EXPECT_EQ(editor.PositionAt({0, 99}), 11u);
    EXPECT_EQ(editor.LongestLineWidth(), 9);
}

// Line counts and the cursor line are kept up by each edit rather than counted afresh;
// after random edits of text with CR LF, lone CR and lone LF they must still agree with a
// full count.
TEST_F(EditingTest, LineBookkeepingSurvivesRandomEdits) {
    // The fixed seed repeats the same sequence in each run, so a failure at a printed step can be
    // reproduced.
    std::mt19937 random(11);
    const char pieces[] = {'a', '\r', '\n', 'b', '\t', '\r'};
    editor.SetViewSize(10, 4);
    for (int step = 0; step < 4000; ++step) {
        std::size_t length = editor.length();
        switch (random() % 5) {
            // One more than the length, because the cursor may also stand behind the last byte.
            case 0: editor.SetCursor(length ? random() % (length + 1) : 0); break;
            case 1: editor.TypeCharacter(static_cast<std::uint8_t>(pieces[random() % 6] == '\t' ? '\t' : 'q')); break;
            // Single bytes put CR and LF in separately, which can join two breaks into one: "a\r"
            // has two lines, and an LF inserted behind the CR still leaves two. A count that
            // simply added one per inserted break would be wrong here.
            case 2: editor.InsertText(std::string(1, pieces[random() % 6])); break;
            // The two ends are drawn independently, so they may come in either order or be equal.
            // The backspace that follows removes the block, if there is one.
            case 3: editor.SetSelection(length ? random() % (length + 1) : 0, length ? random() % (length + 1) : 0);
                    editor.ExecuteCommand(cmBackSpace); break;
            case 4: editor.ExecuteCommand(static_cast<std::uint16_t>(cmCharLeft + random() % 12)); break;
        }
        std::string text = editor.Text();
        int breaks = 0, cursorLine = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // A break is counted at its last byte: an LF counts, a CR only when no LF follows.
            // "a\r\nb\r" thus has two breaks, at offsets 2 and 4, and three lines.
            bool isBreak = text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
            if (!isBreak) continue;
            ++breaks;
            // A break lies before the cursor when its last byte does, so the number of such breaks
            // is the cursor's line counted from 0.
            if (i < editor.cursor()) ++cursorLine;
        }
        ASSERT_EQ(editor.lineCount(), breaks + 1) << step;
        ASSERT_EQ(editor.cursorPoint().line, cursorLine) << step;
        std::size_t c = editor.cursor();
        // The cursor must not stand between a CR and its LF, even when SetCursor was given just
        // that offset or an edit brought the two together.
        ASSERT_FALSE(c > 0 && c < text.size() && text[c - 1] == '\r' && text[c] == '\n') << step;
    }
}

// Any key on any bytes (lone CR and LF, NUL, tabs, CP437 letters), with dialogs answering
// at random: nothing may crash, and cursor, marking and view stay inside the text.
TEST_F(EditingTest, RandomKeysOnRandomBytesKeepTheEditorSound) {
    std::mt19937 random(5);
    DialogRecorder dialogs;
    // Without this the recorder would leave the dialog data as the editor filled it in, and the
    // random replies below would go unused.
    dialogs.replyUsed = true;
    const std::vector<platform::InputEvent> keys = {
        Ctrl('A'), Ctrl('C'), Ctrl('D'), Ctrl('E'), Ctrl('F'), Ctrl('G'), Ctrl('H'), Ctrl('L'), Ctrl('M'),
        Ctrl('O'), Ctrl('R'), Ctrl('S'), Ctrl('T'), Ctrl('U'), Ctrl('V'), Ctrl('X'), Ctrl('Y'), Ctrl('Q'),
        Ctrl('K'), Key('a'), Key('b'), Key('y'), Key('k'), Key('c'), Key('h'), Key(key::Tab), Key(0x0CE1),
        Shifted(key::Left), Shifted(key::Down), Shifted(key::End), Key(key::PgDn), Key(key::PgUp),
        Key(key::CtrlPgDn), Key(key::Home), Key(key::Del), Shifted(key::Del), Shifted(key::Ins),
        Key(key::CtrlIns, 4), Key(key::CtrlDel, 4)};
    for (int round = 0; round < 20; ++round) {
        std::string bytes(random() % 300, '\0');
        // The literal has ten characters with the written NUL as its last, so the index 0 to 9
        // reaches each of them. CR and LF appear twice and come up more often.
        for (char& c : bytes) c = "ab \t\r\n\r\n\x81\0"[random() % 10];
        ASSERT_TRUE(editor.SetText(bytes));
        editor.SetViewSize(1 + random() % 30, 1 + random() % 10);
        for (int step = 0; step < 300; ++step) {
            dialogs.reply.findText = std::string(1 + random() % 2, "ab\r"[random() % 3]);
            dialogs.reply.replaceText = std::string(random() % 3, 'q');
            dialogs.reply.options = static_cast<std::uint16_t>(random() % 16);
            // The cast to int comes before the subtraction because the generator's values are
            // unsigned and would wrap around. The result runs from -5 to 34, so line and column
            // numbers below the valid range are tried too.
            dialogs.reply.lineText = std::to_string(static_cast<int>(random() % 40) - 5);
            dialogs.reply.columnText = std::to_string(static_cast<int>(random() % 40) - 5);
            // Assigned anew in each step, so answers left over from the step before do not pile
            // up.
            dialogs.answers = {cmOK, cmYes, cmNo, cmYes, cmCancel};
            if (random() % 40 == 0) editor.GotoLine();
            if (random() % 40 == 0) editor.Replace();
            // Prefix keys are drawn like the others, so two-key commands arise by chance: Ctrl-Q
            // followed by "a" starts a replace.
            editor.Perform(map.Translate(keys[random() % keys.size()]));
            std::size_t length = editor.length();
            ASSERT_LE(editor.cursor(), length);
            ASSERT_LE(editor.selectionStart(), editor.selectionEnd());
            ASSERT_LE(editor.selectionEnd(), length);
            // The cursor is one end of the marking. With nothing marked both ends have to coincide
            // with it.
            ASSERT_TRUE(editor.cursor() == editor.selectionStart() || editor.cursor() == editor.selectionEnd()) << Show(editor) << " step " << step << " round " << round;
            ASSERT_LT(editor.delta().line, editor.lineCount());
            TextPoint at = editor.cursorPoint();
            // The cursor's cell must lie in the window that starts at delta: from delta up to, but
            // not including, delta plus the size, in lines and in columns.
            ASSERT_GE(at.line, editor.delta().line);
            ASSERT_LT(at.line, editor.delta().line + editor.viewRows());
            ASSERT_GE(at.column, editor.delta().column);
            ASSERT_LT(at.column, editor.delta().column + editor.viewColumns());
        }
    }
}

TEST_F(EditingTest, TheViewFollowsTheCursor) {
    editor.SetViewSize(5, 3);
    Load(editor, "|0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7");
    Press({Key(key::Down), Key(key::Down), Key(key::Down)});
    EXPECT_EQ(editor.delta(), (TextPoint{0, 1}));
    Press({Key(key::PgDn)});  // the view moves with the cursor, which keeps its row
    EXPECT_EQ(editor.cursorPoint().line, 5);
    EXPECT_EQ(editor.delta(), (TextPoint{0, 3}));
    Press({Key(key::CtrlPgDn)});
    EXPECT_EQ(editor.delta(), (TextPoint{0, 5}));
    // Seven letters behind the "7" put the cursor at column 8. Five columns that end there start
    // at column 4, and Home has to scroll them back to 0.
    Press(Typed("abcdefg"));
    EXPECT_EQ(editor.delta(), (TextPoint{4, 5}));
    Press({Key(key::Home)});
    EXPECT_EQ(editor.delta(), (TextPoint{0, 5}));
}

}  // namespace
}  // namespace yal::tui
