/*
 * Checks the editor's font mode, in which a typed character toggles the pin under the cursor and
 * editing keys have no effect, and the choice of text for printing. Keys pass through the key map
 * into the editor as they would from the keyboard. In the texts for Load and Show, "|" is the
 * cursor and brackets enclose the marked block.
 */
#include <gtest/gtest.h>

#include "tui/editor/editor_commands.hpp"
#include "tui/editor/editor_key_map.hpp"
#include "tui/editor/tests/editor_test_support.hpp"
#include "workbench/editor/workbench_editor.hpp"

namespace yal::workbench {
namespace {

using tui::testing::Ctrl;
using tui::testing::Key;
using tui::testing::Load;
using tui::testing::Show;

// "+ █ +" as the mask file holds it.
const std::string kPins = std::string("+") + char(kSetPin) + "+\r\n";

class FontMode : public ::testing::Test {
protected:
    void Press(const platform::InputEvent& key) { editor_.Perform(keys_.Translate(key)); }
    // Declared before editor_, whose constructor takes it. A later change of this variable
    // switches the mode of the existing editor.
    bool fontMode_ = true;
    WorkbenchEditor editor_{"", fontMode_};
    tui::EditorKeyMap keys_;
};

TEST_F(FontMode, ATypedCharacterTogglesThePinAndMovesOn) {
    Load(editor_, "|" + kPins);
    // Which character is typed does not matter: x sets the empty first pin, and the space clears
    // the set second one.
    Press(Key('x'));
    EXPECT_EQ(Show(editor_), std::string(1, char(kSetPin)) + "|" + char(kSetPin) + "+\r\n");
    Press(Key(' '));
    EXPECT_EQ(Show(editor_), std::string(1, char(kSetPin)) + "+|+\r\n");
    EXPECT_TRUE(editor_.modified);
    // Undo takes back the toggles as it takes back typing.
    Press(Ctrl('U'));
    EXPECT_EQ(editor_.Text(), kPins);
}

TEST_F(FontMode, OtherCellsAndLineEndsAreLeftAlone) {
    // The cursor stands before a letter, a line end, a tab and the end of the text. None of these
    // is a pin, so nothing changes and the cursor does not move on.
    for (const char* text : {"a|b\r\n", "+|\r\n+", "|\t+", "+|"}) {
        Load(editor_, text);
        Press(Key('x'));
        EXPECT_EQ(Show(editor_), text);
    }
}

TEST_F(FontMode, LineBreaksAndDeletionsDoNothing) {
    const std::string before = "+" + std::string(1, char(kSetPin)) + "|+\r\n+";
    // Enter, Backspace and Del, then control keys; Ctrl-M and Ctrl-H carry the same characters as
    // Enter and Backspace.
    const platform::InputEvent keys[] = {
        Key(0x1C0D), Key(0x0E08), Key(0x5300), Ctrl('G'), Ctrl('T'), Ctrl('Y'), Ctrl('M'), Ctrl('H'),
    };
    for (const auto& key : keys) {
        Load(editor_, before);
        Press(key);
        EXPECT_EQ(Show(editor_), before) << std::hex << key.keyCode;
    }
    // These commands take two keys: Ctrl-Q is only the prefix, and the key map must remember it
    // until the letter comes.
    for (char second : {'H', 'Y'}) {
        Load(editor_, before);
        Press(Ctrl('Q'));
        Press(Key(static_cast<std::uint16_t>(second)));
        EXPECT_EQ(Show(editor_), before) << second;
    }
}

TEST_F(FontMode, InTextModeTheEditorEditsNormally) {
    // Switched after the editor was built, which must take effect at once: x is inserted and Enter
    // breaks the line.
    fontMode_ = false;
    Load(editor_, "|" + kPins);
    Press(Key('x'));
    Press(Key(0x1C0D));
    EXPECT_EQ(editor_.Text(), "x\r\n" + kPins);
}

TEST(RawPrintText, TheMarkedBlockOrTheWholeText) {
    bool textMode = false;
    WorkbenchEditor editor("", textMode);
    Load(editor, "eins\r\n[zwei]\r\ndrei|");
    EXPECT_EQ(editor.TextToPrint(), "zwei");
    Load(editor, "eins\r\nzwei|");
    EXPECT_EQ(editor.TextToPrint(), "eins\r\nzwei");
}

}  // namespace
}  // namespace yal::workbench
