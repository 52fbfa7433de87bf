/*
 * Tests searching on three levels: FindForward on a bare buffer, then find, replace and search
 * again, and go to line, through a TextEditor whose dialogs are answered by a recorder. Texts are
 * written with "|" for the cursor and brackets around the marking, so one string gives both the
 * text and the state expected after a command. A test first sets the reply, which is what the user
 * typed, and the answers, which are the buttons pressed, and then calls the command. Find text and
 * flags live in EditorShared, which is how SearchAgain knows what to repeat.
 */
#include <gtest/gtest.h>

#include <vector>

#include "editor_test_support.hpp"
#include "tui/editor/editor_commands.hpp"
#include "tui/editor/editor_flags.hpp"
#include "tui/editor/search_engine.hpp"
#include "tui/editor/text_editor.hpp"

namespace yal::tui {
namespace {

using namespace testing;
using Code = EditorDialogCode;

// Positions are byte offsets into the text; found is the start of the match, or nullopt when there
// is none.
struct MatchCase {
    const char* text;
    std::size_t from;
    const char* pattern;
    std::uint16_t flags;
    std::optional<std::size_t> found;
};

TEST(SearchEngineTest, CaseRulesWholeWordsAndNoWrapAround) {
    // Flags of 0 mean that case is ignored and parts of words match too.
    const std::uint16_t exact = efCaseSensitive, words = efWholeWordsOnly;
    // In "Abstand abstand" the second word starts at 8: it is the answer when case counts, and
    // also when case is ignored but the search starts at 1. Folding covers ASCII letters, not
    // umlauts. Digits, the underscore and umlauts belong to words, so "a" is not a whole word in
    // "a1". An empty pattern finds nothing, and "aab" shows that a failed start at 0 does not hide
    // the match at 1.
    const std::vector<MatchCase> cases = {
        {"Abstand abstand", 0, "abstand", 0, 0},
        {"Abstand abstand", 0, "abstand", exact, 8},
        {"Abstand abstand", 1, "ABSTAND", 0, 8},
        {"Abstand", 1, "abstand", 0, std::nullopt},  // no wrap-around
        {"gr\x84" "ber", 0, "GR\x8E" "BER", 0, std::nullopt},   // capital umlaut is not the small one
        {"GR\x8E" "BER", 0, "gr\x8E" "ber", 0, 0},
        {"M\x81ller M", 0, "M", words, 7},              // ü is a letter: "M" in "Müller" is no word
        {"x_y xy", 0, "y", words, std::nullopt},
        {"a1 a", 0, "a", words, 3},
        {"(tab)", 0, "tab", words, 1},
        {"line\r\nline", 1, "line", words, 6},
        {"abc", 0, "", 0, std::nullopt},
        {"ab", 0, "abc", 0, std::nullopt},
        {"aab", 0, "ab", 0, 1},
    };
    for (const MatchCase& c : cases) {
        TextBuffer text;
        ASSERT_TRUE(text.Assign(c.text));
        EXPECT_EQ(FindForward(text, c.from, c.pattern, c.flags), c.found) << c.text << " / " << c.pattern;
    }
}

class SearchTest : public ::testing::Test {
protected:
    // The find text and flags of an earlier test would otherwise be preset in the dialogs here.
    SearchTest() {
        EditorShared() = {};
        editor.SetViewSize(20, 5);
    }
    // Sets what the dialog hands back, not how it is closed. A test still has to queue cmOK,
    // because the recorder answers cmCancel when nothing is queued.
    void Ask(std::string find, std::uint16_t options, std::string replacement = {}) {
        dialogs.replyUsed = true;
        dialogs.reply.findText = std::move(find);
        dialogs.reply.replaceText = std::move(replacement);
        dialogs.reply.options = options;
    }

    DialogRecorder dialogs;
    TextEditor editor;
};

TEST_F(SearchTest, FindMarksTheMatchAndSearchAgainGoesOn) {
    Load(editor, "|one two one two");
    Ask("TWO", 0);
    dialogs.answers = {cmOK};
    // The match is marked with the cursor at its end, so the next search starts behind it.
    editor.Find();
    EXPECT_EQ(Show(editor), "one [two|] one two");
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].code, Code::Find);
    EXPECT_EQ(dialogs.calls[0].data.options, efPromptOnReplace | efBackupFiles);  // preset with the flags
    editor.SearchAgain();
    EXPECT_EQ(Show(editor), "one two one [two|]");
    editor.SearchAgain();  // no wrap-around: the earlier matches are not found again
    // The failed search is reported once and leaves the last match marked.
    EXPECT_EQ(dialogs.codes(), (std::vector<Code>{Code::Find, Code::SearchFailed}));
    EXPECT_EQ(Show(editor), "one two one [two|]");
    EXPECT_EQ(EditorShared().findText, "TWO");
    EXPECT_EQ(EditorShared().flags, efPromptOnReplace | efBackupFiles);
}

TEST_F(SearchTest, CancelledFindChangesNothing) {
    Load(editor, "a|b");
    // The reply differs from the defaults in text and flags, so taking it over in spite of the
    // cancel would show in the checks below.
    Ask("b", efCaseSensitive);
    editor.Find();  // the recorder answers cmCancel
    EXPECT_EQ(Show(editor), "a|b");
    EXPECT_EQ(EditorShared().findText, "");
    EXPECT_EQ(EditorShared().flags, efPromptOnReplace | efBackupFiles);
}

TEST_F(SearchTest, AFindTextLongerThan80IsCut) {
    Load(editor, "|x");
    // Ninety characters are typed and the first 80 kept.
    Ask(std::string(90, 'q'), 0);
    dialogs.answers = {cmOK};
    editor.Find();
    EXPECT_EQ(EditorShared().findText.size(), 80u);
}

TEST_F(SearchTest, ReplaceAllWithoutPromptReplacesEveryLaterMatchSilently) {
    // The cursor stands behind the first "cat", so that one is out of reach for a replace-all that
    // runs forward.
    Load(editor, "cat |cat cat");
    Ask("cat", efReplaceAll, "dog");
    dialogs.answers = {cmOK};
    editor.Replace();
    EXPECT_EQ(editor.Text(), "cat dog dog");
    EXPECT_EQ(dialogs.codes(), std::vector<Code>{Code::Replace});
    // The flag stays set after the command, so a later SearchAgain replaces instead of just
    // finding.
    EXPECT_TRUE(EditorShared().flags & efDoReplace);
    editor.Undo();  // the whole replace-all, one step
    EXPECT_EQ(editor.Text(), "cat cat cat");
    // Both replacements were undone by one call and nothing is left, so they were recorded as a
    // single step.
    EXPECT_FALSE(editor.canUndo());
}

TEST_F(SearchTest, ReplaceAllWithPromptSkipsOnNoAndStopsOnCancel) {
    Load(editor, "|a a a a");
    Ask("a", efReplaceAll | efPromptOnReplace, "b");
    // The first answer closes the Replace dialog, the other four belong to the prompts: replace,
    // skip, replace, stop. That gives "b a b a", with the fourth match still marked.
    dialogs.answers = {cmOK, cmYes, cmNo, cmYes, cmCancel};
    editor.Replace();
    EXPECT_EQ(Show(editor), "b a b [a|]");
    EXPECT_EQ(dialogs.codes(), (std::vector<Code>{Code::Replace, Code::ReplacePrompt, Code::ReplacePrompt,
                                                  Code::ReplacePrompt, Code::ReplacePrompt}));
}

TEST_F(SearchTest, TheReplacePromptKnowsWhereTheCursorIs) {
    // A position on the screen other than 0, 0 shows whether the prompt adds the editor's own
    // place.
    editor.screenColumn = 1;
    editor.screenRow = 2;
    Load(editor, "x\r\n|xx word");
    Ask("word", efPromptOnReplace, "w");
    dialogs.answers = {cmOK, cmYes};
    editor.Replace();
    EXPECT_EQ(editor.Text(), "x\r\nxx w");
    ASSERT_EQ(dialogs.calls.size(), 2u);
    EXPECT_EQ(dialogs.calls[1].data.cursorColumn, 1 + 7);
    EXPECT_EQ(dialogs.calls[1].data.cursorRow, 2 + 1);
}

TEST_F(SearchTest, OneReplacementThenSearchAgainReplacesTheNext) {
    Load(editor, "|ab ab");
    Ask("ab", 0, "xyz");
    dialogs.answers = {cmOK};
    editor.Replace();
    // The cursor goes behind the replacement, so a replacement that contains the search text is
    // not replaced again.
    EXPECT_EQ(Show(editor), "xyz| ab");
    editor.SearchAgain();
    EXPECT_EQ(Show(editor), "xyz xyz|");
    editor.SearchAgain();
    EXPECT_EQ(dialogs.codes(), (std::vector<Code>{Code::Replace, Code::SearchFailed}));
}

TEST_F(SearchTest, AFindAfterAReplaceAllStopsAtTheFirstMatch) {
    Load(editor, "|a a a");
    // Replace-all is set both here and in the reply: a find must ignore it from either side.
    EditorShared().flags = efReplaceAll | efBackupFiles;
    Ask("a", efReplaceAll);  // the find dialog hands the replace-all bit back unchanged
    dialogs.answers = {cmOK};
    editor.Find();
    EXPECT_EQ(Show(editor), "[a|] a a");
    EXPECT_EQ(dialogs.codes(), std::vector<Code>{Code::Find});
    EXPECT_TRUE(EditorShared().flags & efBackupFiles);  // the dialog's bits only
}

TEST_F(SearchTest, AReplacementThatDoesNotFitIsDroppedAndStops) {
    // The text is exactly at the limit: 65518 + 2 = 65520. Putting "bb" for the first "a" would
    // need 65521 bytes and is refused by the buffer.
    ASSERT_TRUE(editor.SetText(std::string(65518, '-') + "aa"));
    Ask("a", efReplaceAll, "bb");
    dialogs.answers = {cmOK};
    editor.Replace();
    EXPECT_EQ(editor.length(), 65520u);
    EXPECT_EQ(editor.Text().substr(65518), "aa");
    // One OutOfMemory shows that the loop ends at the first refusal and does not try the second
    // "a".
    EXPECT_EQ(dialogs.codes(), (std::vector<Code>{Code::Replace, Code::OutOfMemory}));
}

// Line and column are text as typed into the dialog, counted from 1; before and after use the
// cursor notation.
struct GotoCase {
    const char* name;
    const char* before;
    const char* line;
    const char* column;
    const char* after;
};

TEST_F(SearchTest, GoToLineAndColumn) {
    const std::vector<GotoCase> cases = {
        {"line and column", "|first line\r\nab\r\n\tx\r\nlast", "2", "2", "first line\r\na|b\r\n\tx\r\nlast"},
        {"line 0 is line 1", "first line\r\nab\r\n\tx\r\nla|st", "0", "1", "|first line\r\nab\r\n\tx\r\nlast"},
        {"not a number is 1", "first line\r\nab\r\n\tx\r\nla|st", "zwei", "", "|first line\r\nab\r\n\tx\r\nlast"},
        {"past the last line", "|first line\r\nab\r\n\tx\r\nlast", "99", "3", "first line\r\nab\r\n\tx\r\nla|st"},
        {"a column past the end goes on into the next line", "|first line\r\nab\r\n\tx\r\nlast", "2", "5",
         "first line\r\nab\r\n\t|x\r\nlast"},
        {"a tab is one step", "|first line\r\nab\r\n\tx\r\nlast", "3", "2", "first line\r\nab\r\n\t|x\r\nlast"},
        {"keeps the screen column, then moves by the difference", "first |line\r\nab\r\n\tx\r\nlast", "4", "7",
         "first line\r\nab\r\n\tx\r\nlast|"},
        {"from the end of a short line", "first |line\r\nab\r\n\tx\r\nlast", "2", "3", "first line\r\nab|\r\n\tx\r\nlast"},
        {"from the end of a short line on", "first |line\r\nab\r\n\tx\r\nlast", "2", "4", "first line\r\nab\r\n|\tx\r\nlast"},
        // Regression: the step used to be measured from the column before the move, so a
        // short line sent the cursor back into an earlier line.
        {"never back into an earlier line", "first |line\r\nab\r\n\tx\r\nlast", "3", "1", "first line\r\nab\r\n|\tx\r\nlast"},
        {"a short line, then left", "first |line\r\nab\r\n\tx\r\nlast", "2", "1", "first line\r\n|ab\r\n\tx\r\nlast"},
        {"tabs count more columns than steps", "first line\r\nab\r\n\tx|\r\nlast", "3", "1", "first line\r\nab\r\n|\tx\r\nlast"},
    };
    for (const GotoCase& c : cases) {
        Load(editor, c.before);
        dialogs.replyUsed = true;
        dialogs.reply.lineText = c.line;
        dialogs.reply.columnText = c.column;
        dialogs.answers = {cmOK};
        editor.GotoLine();
        EXPECT_EQ(Show(editor), c.after) << c.name;
    }
}

TEST_F(SearchTest, GoToIsPresetWithTheCursorAndCentresTheLine) {
    editor.SetViewSize(10, 4);
    std::string text;
    for (int i = 1; i <= 30; ++i) text += "line " + std::to_string(i) + "\r\n";
    ASSERT_TRUE(editor.SetText(text));
    editor.SetCursor(editor.PositionAt({3, 2}));
    dialogs.replyUsed = true;
    dialogs.reply.lineText = "20";
    dialogs.reply.columnText = "1";
    dialogs.answers = {cmOK};
    editor.GotoLine();
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].data.lineText, "3");
    EXPECT_EQ(dialogs.calls[0].data.columnText, "4");
    EXPECT_EQ(editor.cursorPoint(), (TextPoint{0, 19}));
    EXPECT_EQ(editor.delta().line, 17);
    editor.GotoLine();  // cancelled: stays
    EXPECT_EQ(editor.cursorPoint(), (TextPoint{0, 19}));
}

TEST_F(SearchTest, TheWordBeforeTheCursor) {
    // Characters between the word and the cursor, such as a colon or a space, belong to the
    // result. The part of a word behind the cursor does not: "ab|cd" gives "ab".
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"LABELTEXT:|", "LABELTEXT:"},  {"x ABSTAND|", "ABSTAND"}, {"SACHNUMMER |", "SACHNUMMER "},
        {"Gr\x94\xE1" "e|", "Gr\x94\xE1" "e"}, {"|abc", ""},       {"ab|cd", "ab"},
    };
    for (const auto& [before, word] : cases) {
        Load(editor, before);
        EXPECT_EQ(editor.WordBeforeCursor(), word) << before;
        // The query must leave cursor and marking where they were.
        EXPECT_EQ(Show(editor), before);
    }
}

}  // namespace
}  // namespace yal::tui
