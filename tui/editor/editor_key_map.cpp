/*
 * Turns key events into editor actions through four tables: Ctrl letters, the second keys of the
 * two prefixes, and the extended keys. Translate first completes a pending prefix, then tries
 * extended keys, then prefixes and Ctrl letters, and treats what is left as typed text. The
 * pending prefix is the only state kept between calls, so the keys must arrive in the order they
 * were pressed, through the same map object.
 */
#include "tui/editor/editor_key_map.hpp"

#include "tui/editor/editor_commands.hpp"

namespace yal::tui {
namespace {

namespace key = platform::key;
namespace shift = platform::shift;

EditorAction Command(std::uint16_t command) { return {EditorAction::Kind::Command, command, 0, false}; }

// Ctrl+letter keys, by the letter; 0 for letters the map leaves alone.
std::uint16_t ControlLetterCommand(char letter) {
    // Keys that send control codes share these entries: Backspace arrives as code 8, which is H,
    // and Enter as code 13, which is M.
    switch (letter) {
        case 'A': return cmWordLeft;
        case 'C': return cmPageDown;
        case 'D': return cmCharRight;
        case 'E': return cmLineUp;
        case 'F': return cmWordRight;
        case 'G': return cmDelChar;
        case 'H': return cmBackSpace;
        case 'L': return cmSearchAgain;
        case 'M': return cmNewLine;
        case 'O': return cmIndentMode;
        case 'R': return cmPageUp;
        case 'S': return cmCharLeft;
        case 'T': return cmDelWord;
        case 'U': return cmUndo;
        case 'V': return cmInsMode;
        case 'X': return cmLineDown;
        case 'Y': return cmDelLine;
        default: return 0;
    }
}

// Second keys after Ctrl-Q. The same letter can mean something else here than with Ctrl alone: S
// goes to the line start instead of one character left.
std::uint16_t QuickCommand(char letter) {
    switch (letter) {
        case 'A': return cmReplace;
        case 'C': return cmTextEnd;
        case 'D': return cmLineEnd;
        case 'F': return cmFind;
        case 'H': return cmDelStart;
        case 'R': return cmTextStart;
        case 'S': return cmLineStart;
        case 'Y': return cmDelEnd;
        default: return 0;
    }
}

// Second keys after Ctrl-K, for marking and for moving text through the clipboard.
std::uint16_t BlockCommand(char letter) {
    switch (letter) {
        case 'B': return cmStartSelect;
        case 'C': return cmPaste;
        case 'H': return cmHideSelect;
        case 'K': return cmCopy;
        case 'Y': return cmCut;
        default: return 0;
    }
}

// Expects the scan code in the high byte and a zero low byte. Shift changes the meaning of Ins and
// Del here; for cursor keys the caller turns it into an extended marking.
std::uint16_t ExtendedKeyCommand(std::uint16_t code, bool shifted) {
    switch (code) {
        case key::Left: return cmCharLeft;
        case key::Right: return cmCharRight;
        case key::Up: return cmLineUp;
        case key::Down: return cmLineDown;
        case key::CtrlLeft: return cmWordLeft;
        case key::CtrlRight: return cmWordRight;
        case key::Home: return cmLineStart;
        case key::End: return cmLineEnd;
        case key::PgUp: return cmPageUp;
        case key::PgDn: return cmPageDown;
        case key::CtrlPgUp:
        case key::CtrlHome: return cmTextStart;
        case key::CtrlPgDn:
        case key::CtrlEnd: return cmTextEnd;
        case key::Ins: return shifted ? cmPaste : cmInsMode;
        case key::Del: return shifted ? cmCut : cmDelChar;
        case key::CtrlIns: return cmCopy;
        case key::CtrlDel: return cmClear;
        default: return 0;
    }
}

// The letter of a key typed after a prefix: a..z, A..Z or Ctrl+letter.
char LetterOf(std::uint8_t character) {
    // Ctrl-S is code 19, so 'A' + 18 gives 'S', the same letter as a plain or a capital s.
    if (character >= 1 && character <= 26) return static_cast<char>('A' + character - 1);
    if (character >= 'a' && character <= 'z') return static_cast<char>(character - 'a' + 'A');
    if (character >= 'A' && character <= 'Z') return static_cast<char>(character);
    // Digits, Esc and keys without a character end up here; no second-key table has an entry for
    // 0.
    return 0;
}

}  // namespace

// An action of kind None leaves the key to others, while Prefix reports it as taken. Events other
// than keys return at once and leave a pending prefix standing.
EditorAction EditorKeyMap::Translate(const platform::InputEvent& event) {
    if (event.kind != platform::EventKind::Key) return {};
    std::uint8_t character = event.character();
    if (prefix_ != 0) {
        char letter = LetterOf(character);
        std::uint16_t command = prefix_ == 'Q' ? QuickCommand(letter) : BlockCommand(letter);
        // Cleared before the command is checked, so an unknown second key ends the prefix too and
        // is swallowed instead of being typed.
        prefix_ = 0;
        if (command == 0) return {EditorAction::Kind::Prefix};
        return Command(command);
    }
    bool shifted = (event.shiftState & (shift::LeftShift | shift::RightShift)) != 0;
    // Keys of the separate cursor block may carry E0h in place of the character.
    if (character == 0 || (character == 0xE0 && event.scanCode() != 0)) {
        // Masking the low byte lets a key that carries E0h match the same entry as one that
        // carries 0.
        std::uint16_t command = ExtendedKeyCommand(event.keyCode & 0xFF00, shifted);
        if (command == 0) return {};
        EditorAction action = Command(command);
        // Shift with Ins or Del has already picked another command and must not extend the
        // marking.
        action.extendSelection = shifted && IsCursorMovement(command);
        return action;
    }
    // A control code without a scan code is a typed character (§ is 15h), not a Ctrl key.
    bool controlKey = event.scanCode() != 0;
    if (controlKey && (character == 0x11 || character == 0x0B)) {  // Ctrl-Q, Ctrl-K
        prefix_ = character == 0x11 ? 'Q' : 'K';
        return {EditorAction::Kind::Prefix};
    }
    if (controlKey && character >= 1 && character <= 26 && event.scanCode() != 0x0F) {  // Tab is typed
        // A Ctrl letter without an entry, such as Ctrl-B, falls through and is returned as
        // character 2.
        if (std::uint16_t command = ControlLetterCommand(static_cast<char>('A' + character - 1)))
            return Command(command);
    }
    if (character == 0x1B) return {};
    return {EditorAction::Kind::Character, 0, character, false};
}

}  // namespace yal::tui
