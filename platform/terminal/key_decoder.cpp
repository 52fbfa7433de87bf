/*
 * Decodes a terminal's byte stream into key, mouse and paste events. Bytes collect in pending_,
 * and DecodeFront repeatedly takes one unit off its front: pasted text, an escape sequence or a
 * single character. Results queue in events_ until Next hands them out. Feed stops at an
 * incomplete unit, while Flush forces a decision on it, so the caller has to supply the time-out.
 * The free functions build the key codes and hold no state, whereas pasting_ lasts between calls
 * and sends the bytes past the key decoding until the end mark arrives.
 */
#include "platform/terminal/key_decoder.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <vector>

#include "platform/cp437.hpp"

namespace yal::platform {
namespace {

constexpr char kEsc = '\x1b';

// Scan codes of the US keyboard for the printable ASCII characters 0x20..0x7E.
constexpr std::array<std::uint8_t, 95> kScanCodes = {
    0x39, 0x02, 0x28, 0x04, 0x05, 0x06, 0x08, 0x28, 0x0A, 0x0B, 0x09, 0x0D, 0x33, 0x0C, 0x34, 0x35,  // sp..'/'
    0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A,                                      // 0..9
    0x27, 0x27, 0x33, 0x0D, 0x34, 0x35, 0x03,                                                        // :..@
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,                    // A..M
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,                    // N..Z
    0x1A, 0x2B, 0x1B, 0x07, 0x0C, 0x29,                                                              // [..`
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,                    // a..m
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,                    // n..z
    0x1A, 0x2B, 0x1B, 0x29,                                                                          // {..~
};

// The modifier 6 gives bits 5, which is Shift and Ctrl. Zero, negative and 1 all give no shift
// state, so a missing parameter needs no special care. Bits above 4 are ignored.
std::uint8_t ShiftFromModifier(int modifier) {
    // xterm encodes modifiers as 1 + (shift 1, alt 2, ctrl 4).
    int bits = modifier > 0 ? modifier - 1 : 0;
    std::uint8_t state = 0;
    if (bits & 1) state |= shift::LeftShift;
    if (bits & 2) state |= shift::Alt;
    if (bits & 4) state |= shift::Ctrl;
    return state;
}

// Shift has no code of its own here: it shows only in the event's shift state.
struct EditingKey {
    std::uint16_t plain, ctrl, alt;
};

// Home, Up, PgUp, Left, Right, End, Down, PgDn, Ins, Del with their Ctrl and Alt codes.
constexpr EditingKey kHome{key::Home, key::CtrlHome, key::AltHome};
constexpr EditingKey kUp{key::Up, key::CtrlUp, key::AltUp};
constexpr EditingKey kPgUp{key::PgUp, key::CtrlPgUp, key::AltPgUp};
constexpr EditingKey kLeft{key::Left, key::CtrlLeft, key::AltLeft};
constexpr EditingKey kRight{key::Right, key::CtrlRight, key::AltRight};
constexpr EditingKey kEnd{key::End, key::CtrlEnd, key::AltEnd};
constexpr EditingKey kDown{key::Down, key::CtrlDown, key::AltDown};
constexpr EditingKey kPgDn{key::PgDn, key::CtrlPgDn, key::AltPgDn};
constexpr EditingKey kIns{key::Ins, key::CtrlIns, key::AltIns};
constexpr EditingKey kDel{key::Del, key::CtrlDel, key::AltDel};

// Ctrl wins over Alt when both are held, but the state passed on still names both.
InputEvent EditingEvent(const EditingKey& k, std::uint8_t state) {
    std::uint16_t code = k.plain;
    if (state & shift::Ctrl)
        code = k.ctrl;
    else if (state & shift::Alt)
        code = k.alt;
    return InputEvent::Key(code, state);
}

// The order differs from EditingEvent: here Alt wins over Ctrl, and Ctrl over Shift. The full
// state goes along in either case, so Ctrl+Shift+F1 has the code of Ctrl+F1 with both bits set.
InputEvent FunctionEvent(int n, std::uint8_t state) {
    std::uint16_t code = key::F(n);
    if (state & shift::Alt)
        code = key::AltF(n);
    else if (state & shift::Ctrl)
        code = key::CtrlF(n);
    else if (state & shift::LeftShift)
        code = key::ShiftF(n);
    return InputEvent::Key(code, state);
}

const EditingKey* EditingKeyForLetter(char final) {
    switch (final) {
        case 'A': return &kUp;
        case 'B': return &kDown;
        case 'C': return &kRight;
        case 'D': return &kLeft;
        case 'H': return &kHome;
        case 'F': return &kEnd;
        default: return nullptr;
    }
}

// 0 means no function key, which lets the caller test the result as a condition.
int FunctionForLetter(char final) {
    switch (final) {
        case 'P': return 1;
        case 'Q': return 2;
        case 'R': return 3;
        case 'S': return 4;
        default: return 0;
    }
}

// The key a final letter names in both the SS3 and the CSI forms: an arrow, Home, End, or F1
// to F4.
std::optional<InputEvent> LetterKeyEvent(char final, std::uint8_t state) {
    // An unknown letter gives nullopt and consumes nothing, so each caller goes on with its own
    // cases: keypad Enter after SS3, the numbered keys after CSI.
    if (const EditingKey* k = EditingKeyForLetter(final)) return EditingEvent(*k, state);
    if (int n = FunctionForLetter(final)) return FunctionEvent(n, state);
    return std::nullopt;
}

// Splits at semicolons and never returns an empty list: "" gives {0}, "1;5" gives {1, 5} and "5;"
// gives {5, 0}. A field without a leading number, or with one too large for int, stays 0 because
// from_chars then leaves the value alone.
std::vector<int> Parameters(std::string_view text) {
    std::vector<int> values;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string_view::npos) end = text.size();
        int value = 0;
        std::from_chars(text.data() + start, text.data() + end, value);
        values.push_back(value);
        // At the last field end is text.size(), so start passes it and the loop ends. The loop
        // condition uses <= so that an empty field after a trailing semicolon still counts.
        start = end + 1;
    }
    return values;
}

// Code page 437 shows printable characters (§, ¶, arrows, ...) where the control codes are.
// Typed as such, they come without a scan code, so that no view takes them for Ctrl keys,
// Enter, Backspace or Esc.
bool IsControlPosition(std::uint8_t c) { return c < 0x20 || c == 0x7F; }

}  // namespace

// Needs the whole paste in one call: a CR LF or a UTF-8 character cut between two calls would be
// converted as two pieces. That is why KeyDecoder gathers the raw bytes in pasted_ and converts
// them once at the end.
std::string PastedTextToCp437(std::string_view utf8) {
    std::string text;
    text.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        char c = utf8[at];
        if (c == '\r' || c == '\n') {
            text += "\r\n";
            // CR LF is taken as a pair, otherwise it would become two line ends.
            at += c == '\r' && at + 1 < utf8.size() && utf8[at + 1] == '\n' ? 2 : 1;
            continue;
        }
        char32_t codePoint = 0;
        int length = DecodeUtf8(utf8.substr(at), codePoint);
        // A character cut off at the end of the text lands here too, since no more bytes can
        // complete it.
        if (length <= 0) {  // a byte that is no UTF-8: the CP437 character it is
            text += c;
            ++at;
            continue;
        }
        at += static_cast<std::size_t>(length);
        // An Esc inside the paste is dropped here as well. CR and LF never get this far, the
        // branch above has taken them.
        if ((codePoint < 0x20 && codePoint != '\t') || codePoint == 0x7F) continue;
        // The '?' is what remains if the conversion leaves the character untouched.
        std::uint8_t character = '?';
        Cp437FromCodePoint(codePoint, character);
        text += static_cast<char>(character);
    }
    return text;
}

InputEvent KeyForCharacter(std::uint8_t c) {
    // A key code holds the scan code in the high byte and the character in the low byte: 'a' finds
    // 0x1E at index 0x41 of the table and becomes 0x1E61, 'A' becomes 0x1E41. Only capital letters
    // set the Shift bit.
    if (c >= 0x20 && c < 0x7F) {
        std::uint8_t state = std::isupper(c) ? shift::LeftShift : 0;
        return InputEvent::Key(static_cast<std::uint16_t>(kScanCodes[c - 0x20] << 8 | c), state);
    }
    // These cases must come before the Ctrl+letter range below, which also covers 0x08, 0x09, 0x0A
    // and 0x0D: Tab would otherwise come out as Ctrl+I.
    switch (c) {
        case 0x0D: return InputEvent::Key(key::Enter);
        case 0x0A: return InputEvent::Key(key::CtrlEnter, shift::Ctrl);
        case 0x09: return InputEvent::Key(key::Tab);
        case 0x08:
        case 0x7F: return InputEvent::Key(key::Backspace);
        case 0x1B: return InputEvent::Key(key::Esc);
        case 0x00: return InputEvent::Key(0x0300, shift::Ctrl);
        case 0x1C: return InputEvent::Key(0x2B1C, shift::Ctrl);
        case 0x1D: return InputEvent::Key(0x1B1D, shift::Ctrl);
        case 0x1E: return InputEvent::Key(0x071E, shift::Ctrl);
        case 0x1F: return InputEvent::Key(0x0C1F, shift::Ctrl);
        // The German keyboard's own keys keep their scan codes.
        case 0x84: return InputEvent::Key(0x2884);
        case 0x8E: return InputEvent::Key(0x288E, shift::LeftShift);
        case 0x94: return InputEvent::Key(0x2794);
        case 0x99: return InputEvent::Key(0x2799, shift::LeftShift);
        case 0x81: return InputEvent::Key(0x1A81);
        case 0x9A: return InputEvent::Key(0x1A9A, shift::LeftShift);
        case 0xE1: return InputEvent::Key(0x0CE1);
        default: break;
    }
    // Ctrl+C arrives as 3, which picks the table entry of 'c', 0x2E, and gives 0x2E03.
    if (c >= 0x01 && c <= 0x1A)  // Ctrl+letter: the letter's scan code, character 1..26
        return InputEvent::Key(static_cast<std::uint16_t>(kScanCodes['a' - 0x20 + c - 1] << 8 | c), shift::Ctrl);
    // What is left, such as the CP437 characters without a case above, has the scan code 0.
    return InputEvent::Key(c);
}

InputEvent AltKeyForCharacter(std::uint8_t c) {
    // Alt+1 to Alt+9 are 0x7800 to 0x8000, and '0' continues with 0x8100. They have to be taken
    // before the general ASCII branch, which would give Alt+1 the plain digit's scan code as
    // 0x0200.
    if (c >= '1' && c <= '9') return InputEvent::Key(static_cast<std::uint16_t>((0x78 + c - '1') << 8), shift::Alt);
    switch (c) {
        case '0': return InputEvent::Key(0x8100, shift::Alt);
        case '-': return InputEvent::Key(0x8200, shift::Alt);
        case '=': return InputEvent::Key(0x8300, shift::Alt);
        case 0x0D: return InputEvent::Key(key::AltEnter, shift::Alt);
        case 0x7F:
        case 0x08: return InputEvent::Key(key::AltBackspace, shift::Alt);
        case 0x09: return InputEvent::Key(0xA500, shift::Alt);
        default: break;
    }
    // The character byte stays 0 under Alt, so 'a' and 'A' both give 0x1E00.
    if (c >= 0x20 && c < 0x7F)
        return InputEvent::Key(static_cast<std::uint16_t>(kScanCodes[c - 0x20] << 8), shift::Alt);
    // Other bytes keep their plain code and only gain the Alt bit: 0x03 stays 0x2E03, with Ctrl
    // and Alt.
    InputEvent event = KeyForCharacter(c);
    event.shiftState |= shift::Alt;
    return event;
}

// The loop ends because each Done has removed at least one byte from pending_. A new branch that
// returns Done without consuming would hang it.
void KeyDecoder::Feed(std::string_view bytes) {
    pending_.append(bytes);
    while (!pending_.empty() && DecodeFront(false) == Parse::Done) {
    }
}

void KeyDecoder::Flush() {
    // A paste that is still coming in is no time-out: it waits for its end mark.
    while (!pending_.empty() && DecodeFront(true) != Parse::NeedMore) {
    }
}

// Bytes held back as a possible start of the end mark are text after all and join the paste.
// pasting_ must be cleared before Flush, or DecodeFront would keep treating what follows as
// pasted.
void KeyDecoder::FinishInput() {
    if (pasting_) {
        pasted_ += pending_;
        pending_.clear();
        pasting_ = false;
        events_.push_back(InputEvent::Paste(PastedTextToCp437(pasted_)));
        pasted_.clear();
    }
    Flush();
}

std::optional<InputEvent> KeyDecoder::Next() {
    if (events_.empty()) return std::nullopt;
    InputEvent event = events_.front();
    events_.pop_front();
    return event;
}

// Erasing from pending_ invalidates the string views into it, such as body and params in
// DecodeCsi. Callers therefore compute the event first and return right after this call.
void KeyDecoder::Emit(InputEvent event, std::size_t consumed) {
    events_.push_back(event);
    pending_.erase(0, consumed);
}

// Unless a paste is open, pending_ must not be empty, which the loops in Feed and Flush check.
// NoMatch never comes out of here: DecodeEscape turns it into Done.
KeyDecoder::Parse KeyDecoder::DecodeFront(bool final) {
    if (pasting_) return DecodePasted();
    if (pending_[0] == kEsc) return DecodeEscape(final);
    Parse parse = Parse::Done;
    DecodeUtf8Character(final, parse);
    return parse;
}

void KeyDecoder::DecodeUtf8Character(bool final, Parse& parse) {
    char32_t codePoint = 0;
    int length = DecodeUtf8(pending_, codePoint);
    // A length of 0 stands for a character whose remaining bytes may still come. At a time-out it
    // is treated like an invalid byte: one byte goes, and the next round looks at the rest.
    if (length == 0 && !final) {
        parse = Parse::NeedMore;
        return;
    }
    if (length <= 0) {  // a stray byte: take it as the CP437 character it is
        Emit(KeyForCharacter(static_cast<std::uint8_t>(pending_[0])), 1);
        return;
    }
    std::uint8_t character = '?';
    Cp437FromCodePoint(codePoint, character);
    // The § is 0x15 in CP437, which KeyForCharacter would turn into Ctrl+U, 0x1615. The test for
    // 0x80 lets real control bytes through to KeyForCharacter, as their code point is below it.
    Emit(codePoint >= 0x80 && IsControlPosition(character) ? InputEvent::Key(character) : KeyForCharacter(character),
         static_cast<std::size_t>(length));
}

// Decodes what starts with Esc: a lone Esc, a CSI or SS3 sequence, a double Esc, or Alt with a
// character. With final set it never asks for more bytes but settles for what is there.
KeyDecoder::Parse KeyDecoder::DecodeEscape(bool final) {
    if (pending_.size() == 1) {
        if (!final) return Parse::NeedMore;
        Emit(InputEvent::Key(key::Esc), 1);
        return Parse::Done;
    }
    char second = pending_[1];
    if (second == '[' || second == 'O') {
        // Find the final byte of the control sequence.
        std::size_t end = 2;
        // The second '[' would end the scan below as a final byte and leave the letter behind as a
        // typed character, so this form is taken first. ESC [ [ A is F1, four bytes in all.
        if (second == '[' && end < pending_.size() && pending_[end] == '[') {  // Linux console F1..F5
            if (end + 1 >= pending_.size()) {
                if (!final) return Parse::NeedMore;
            } else {
                char letter = pending_[end + 1];
                if (letter >= 'A' && letter <= 'E') {
                    Emit(FunctionEvent(letter - 'A' + 1, 0), 4);
                    return Parse::Done;
                }
            }
        }
        // Skips parameter and intermediate bytes, 0x20 to 0x3F. In ESC [ 1 ; 5 C the scan stops at
        // index 5, so 6 bytes are consumed.
        while (end < pending_.size() && static_cast<unsigned char>(pending_[end]) >= 0x20 &&
               static_cast<unsigned char>(pending_[end]) < 0x40)
            ++end;
        if (end >= pending_.size()) {
            if (!final) return Parse::NeedMore;
            // An unfinished sequence at a time-out: Alt+'[' or Alt+'O', the rest as typed.
            Emit(AltKeyForCharacter(static_cast<std::uint8_t>(second)), 2);
            return Parse::Done;
        }
        std::string_view body(pending_.data() + 2, end - 2);
        char finalByte = pending_[end];
        std::size_t consumed = end + 1;
        if (second == 'O') {
            // The last parameter is the modifier, so ESC O 5 P and ESC O 1 ; 5 P are both Ctrl+F1.
            std::uint8_t state = ShiftFromModifier(body.empty() ? 1 : Parameters(body).back());
            if (std::optional<InputEvent> event = LetterKeyEvent(finalByte, state)) {
                Emit(*event, consumed);
                return Parse::Done;
            }
            if (finalByte == 'M') {  // keypad Enter
                Emit(InputEvent::Key(key::Enter), consumed);
                return Parse::Done;
            }
            pending_.erase(0, consumed);  // an application keypad key we do not use
            return Parse::Done;
        }
        // DecodeCsi gets one byte more than body, since it reads the final byte itself: "1;5C"
        // instead of "1;5". An unknown sequence is dropped whole, so that its characters do not
        // turn up as typed keys.
        if (DecodeCsi(std::string_view(pending_.data() + 2, end - 1), consumed) == Parse::NoMatch)
            pending_.erase(0, consumed);
        return Parse::Done;
    }
    // Only one byte is consumed, as the second Esc may begin a sequence: ESC ESC [ A gives Esc and
    // then Up.
    if (second == kEsc) {  // Esc Esc: the first one is a plain Esc
        Emit(InputEvent::Key(key::Esc), 1);
        return Parse::Done;
    }
    // Alt (Meta) sends Esc before the character.
    char32_t codePoint = 0;
    int length = DecodeUtf8(std::string_view(pending_).substr(1), codePoint);
    if (length == 0 && !final) return Parse::NeedMore;
    if (length <= 0) {
        Emit(AltKeyForCharacter(static_cast<std::uint8_t>(second)), 2);
        return Parse::Done;
    }
    std::uint8_t character = '?';
    Cp437FromCodePoint(codePoint, character);
    // The extra 1 is the Esc. Alt+ä comes as ESC C3 A4: three bytes are consumed, and 0x84 gives
    // 0x2884 with the Alt bit.
    Emit(codePoint >= 0x80 && IsControlPosition(character) ? InputEvent::Key(character, shift::Alt)
                                                           : AltKeyForCharacter(character),
         1 + static_cast<std::size_t>(length));
    return Parse::Done;
}

// Moves pasted bytes from pending_ to pasted_ until the end mark is found. The mark may be split
// between reads, so its possible beginning has to stay in pending_ for the next search.
KeyDecoder::Parse KeyDecoder::DecodePasted() {
    static constexpr std::string_view kPasteEnd = "\x1b[201~";
    std::size_t end = pending_.find(kPasteEnd);
    if (end == std::string::npos) {
        // Everything but what could be the start of the end mark is text.
        std::size_t keep = 0;
        // Tries the longest possible beginning first, at most 5 of the mark's 6 bytes. If pending_
        // ends in ESC [ 2 0, keep is 4 and only the text before it moves on.
        for (std::size_t length = std::min(pending_.size(), kPasteEnd.size() - 1); length > 0 && keep == 0; --length)
            if (std::string_view(pending_).substr(pending_.size() - length) == kPasteEnd.substr(0, length)) keep = length;
        pasted_.append(pending_, 0, pending_.size() - keep);
        pending_.erase(0, pending_.size() - keep);
        return Parse::NeedMore;
    }
    pasted_.append(pending_, 0, end);
    pasting_ = false;
    // Only the bytes up to the end mark are consumed. With pasting_ already false, those behind it
    // are decoded as keys again.
    Emit(InputEvent::Paste(PastedTextToCp437(pasted_)), end + kPasteEnd.size());
    pasted_.clear();
    return Parse::Done;
}

// body is everything after "ESC [" up to and including the final byte.
KeyDecoder::Parse KeyDecoder::DecodeCsi(std::string_view body, std::size_t consumed) {
    // body holds at least the final byte, because DecodeEscape calls this only after finding one.
    char finalByte = body.back();
    std::string_view params = body.substr(0, body.size() - 1);
    // The start mark yields no event. It only switches the mode, and the caller's loop goes on
    // with DecodePasted if bytes are left.
    if (params == "200" && finalByte == '~') {
        pasting_ = true;
        pending_.erase(0, consumed);
        return Parse::Done;
    }

    // Mouse reports in SGR form, which PosixTerminal switches on with ?1006. ESC [ < 0 ; 10 ; 5 M
    // is the left button pressed at column 9, row 4: the terminal counts from 1, the events from
    // 0.
    if (!params.empty() && params[0] == '<' && (finalByte == 'M' || finalByte == 'm')) {
        std::vector<int> values = Parameters(params.substr(1));
        if (values.size() != 3) return Parse::NoMatch;
        int code = values[0];
        int column = values[1] - 1;
        int row = values[2] - 1;
        std::uint8_t state = 0;
        if (code & 4) state |= shift::LeftShift;
        if (code & 8) state |= shift::Alt;
        if (code & 16) state |= shift::Ctrl;
        int button = code & 3;
        std::uint8_t buttons = button == 0 ? mouse_button::Left : button == 1 ? mouse_button::Middle
                             : button == 2 ? mouse_button::Right : 0;
        // The wheel and motion bits must be tested before the final byte, since such reports end
        // in 'M' too and would pass for button presses. Code 65 is 64 + 1, wheel down; code 48 is
        // 32 + 16, a move with the left button and Ctrl held.
        EventKind kind;
        if (code & 64)
            kind = button == 0 ? EventKind::MouseWheelUp : EventKind::MouseWheelDown;
        else if (code & 32)
            kind = EventKind::MouseMove;
        else
            kind = finalByte == 'M' ? EventKind::MouseDown : EventKind::MouseUp;
        if (kind == EventKind::MouseMove && button == 3) buttons = 0;
        Emit(InputEvent::Mouse(kind, column, row, buttons, state), consumed);
        return Parse::Done;
    }

    std::vector<int> values = Parameters(params);
    // The modifier is the second parameter: ESC [ 1 ; 5 C is Ctrl+Right. ESC [ A has only the
    // single 0 of an empty list and so counts as unmodified.
    std::uint8_t state = ShiftFromModifier(values.size() >= 2 ? values[1] : 1);
    if (finalByte == 'Z') {
        Emit(InputEvent::Key(key::ShiftTab, shift::LeftShift), consumed);
        return Parse::Done;
    }
    if (std::optional<InputEvent> event = LetterKeyEvent(finalByte, state)) {
        Emit(*event, consumed);
        return Parse::Done;
    }
    if (finalByte == 'a' || finalByte == 'b' || finalByte == 'c' || finalByte == 'd') {  // rxvt Shift+arrow
        // The pointer is never null here: 'a' to 'd' map to 'A' to 'D', which all have an entry.
        const EditingKey* k = EditingKeyForLetter(static_cast<char>(finalByte - 'a' + 'A'));
        Emit(EditingEvent(*k, shift::LeftShift), consumed);
        return Parse::Done;
    }
    if (finalByte != '~' && finalByte != '^') return Parse::NoMatch;
    // ESC [ 3 ^ is thus Ctrl+Del, with the same numbers as the '~' form.
    if (finalByte == '^') state |= shift::Ctrl;  // rxvt
    int number = values.empty() ? 0 : values[0];
    switch (number) {
        case 1: case 7: Emit(EditingEvent(kHome, state), consumed); return Parse::Done;
        case 2: Emit(EditingEvent(kIns, state), consumed); return Parse::Done;
        case 3: Emit(EditingEvent(kDel, state), consumed); return Parse::Done;
        case 4: case 8: Emit(EditingEvent(kEnd, state), consumed); return Parse::Done;
        case 5: Emit(EditingEvent(kPgUp, state), consumed); return Parse::Done;
        case 6: Emit(EditingEvent(kPgDn, state), consumed); return Parse::Done;
        default: break;
    }
    // F1..F12 as xterm and rxvt number them; the Linux console sends Shift+F1..F8 as 25..34.
    static constexpr std::array<std::pair<int, int>, 12> kFunctionNumbers = {{
        {11, 1}, {12, 2}, {13, 3}, {14, 4}, {15, 5}, {17, 6},
        {18, 7}, {19, 8}, {20, 9}, {21, 10}, {23, 11}, {24, 12},
    }};
    // The numbering has gaps at 16 and 22, so the table is searched instead of computing n from
    // the number.
    for (auto [code, n] : kFunctionNumbers)
        if (number == code) {
            Emit(FunctionEvent(n, state), consumed);
            return Parse::Done;
        }
    static constexpr std::array<std::pair<int, int>, 8> kShiftedConsole = {{
        {25, 1}, {26, 2}, {28, 3}, {29, 4}, {31, 5}, {32, 6}, {33, 7}, {34, 8},
    }};
    for (auto [code, n] : kShiftedConsole)
        if (number == code) {
            // Shift is added to the state already found, and FunctionEvent picks the code: 25
            // gives Shift+F1, but with Ctrl held the Ctrl code wins.
            Emit(FunctionEvent(n, static_cast<std::uint8_t>(state | shift::LeftShift)), consumed);
            return Parse::Done;
        }
    // Nothing has been consumed at this point. DecodeEscape removes the sequence when it sees
    // NoMatch.
    return Parse::NoMatch;
}

}  // namespace yal::platform
