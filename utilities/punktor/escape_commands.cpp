/*
 * Carries out the commands that begin with ESC. Escape reads the command byte and offers it to
 * three handlers in turn: SimpleEscape, ImageEscape and SkippedEscape; a handler that does not
 * know the byte clears the known flag, and the next one is asked. Most simple commands only change
 * state_, which decides how later characters look and where they go, while a few move the head or
 * the paper at once. A result of false means that the stream ended inside a command.
 */
#include "utilities/punktor/interpreter.hpp"

namespace yal::punktor {
namespace {

// The switches ESC x, ESC -, ESC W and ESC % take 0/1 or the digits "0"/"1"; any other
// value leaves the setting as it was.
bool Switch(std::uint8_t value, bool current) {
    if (value == 0 || value == '0') return false;
    if (value == 1 || value == '1') return true;
    return current;
}

// Changes the given bit alone, so bold, italic and the other styles are switched independently.
void SetStyle(std::uint8_t& style, std::uint8_t bit, bool on) { style = on ? (style | bit) : (style & ~bit); }

}  // namespace

// Expects the ESC itself to be taken already. known is tested before complete, because a known
// command that was cut short has used up parameter bytes, and no other handler may start on what
// is left.
bool Interpreter::Escape() {
    std::uint8_t command = 0;
    if (!cursor_.TakeByte(command)) return false;
    bool known = true;
    bool complete = SimpleEscape(command, known);
    if (known) return complete;
    // SimpleEscape only ever clears the flag, so it is set again before each handler.
    known = true;
    complete = ImageEscape(command, known);
    if (known) return complete;
    known = true;
    // ESC and the command byte are both taken, so the command began two bytes back; a command
    // passed over counts from there to the end of its parameters.
    const std::size_t start = cursor_.Position() - 2;
    complete = SkippedEscape(command, known);
    if (!known) Unknown(2);
    else paper_.report.passedOverBytes += cursor_.Position() - start;
    return complete;
}

// The commands that change what the head prints and where; known is false for any other.
bool Interpreter::SimpleEscape(std::uint8_t command, bool& known) {
    const PinCount pins = settings_.pins;
    std::uint8_t n = 0;
    // Each case must give up when this fails, before n is used: n would still be 0, a valid value
    // for many commands.
    auto parameter = [&] { return cursor_.TakeByte(n); };
    switch (command) {
        case '@': {
            // The form length goes back to the one set on the panel, not to the one a command
            // chose last. y_ and the downloaded characters are left alone: a reset does not move
            // the paper.
            PaperLength keepPage = settings_.pageLength;
            state_ = InitialState(settings_.carriageWidth);
            pageLength_ = keepPage;
            x_ = 0;
            return true;
        }
        case 'x':
            if (!parameter()) return false;
            state_.letterQuality = Switch(n, state_.letterQuality);
            return true;
        case 'P': state_.pitch = Pitch::Pica; return true;
        case 'M': state_.pitch = Pitch::Elite; return true;
        case 'g': state_.pitch = Pitch::Fifteen; return true;
        case 0x0F: state_.condensed = true; return true;
        // Kept apart from doubleWidth, so ESC W 0 does not end it.
        case 0x0E: state_.doubleWidthLine = true; return true;
        case 'E': SetStyle(state_.style, kBold, true); return true;
        case 'F': SetStyle(state_.style, kBold, false); return true;
        case 'G': SetStyle(state_.style, kDoubleStrike, true); return true;
        case 'H': SetStyle(state_.style, kDoubleStrike, false); return true;
        case '4': SetStyle(state_.style, kItalic, true); return true;
        case '5': SetStyle(state_.style, kItalic, false); return true;
        case '-':
            if (!parameter()) return false;
            SetStyle(state_.style, kUnderline, Switch(n, state_.style & kUnderline));
            return true;
        case 'W':
            if (!parameter()) return false;
            state_.doubleWidth = Switch(n, state_.doubleWidth);
            return true;
        case '!':
            // The master select: elite, proportional, condensed, bold, double strike,
            // double width, italic, underline, bit by bit.
            if (!parameter()) return false;
            // Sets each of these anew instead of adding to them: n = 41 (32 + 8 + 1) gives elite,
            // double width and bold, and ends an underline set before.
            state_.pitch = (n & 1) ? Pitch::Elite : Pitch::Pica;
            state_.proportional = n & 2;
            state_.condensed = n & 4;
            state_.doubleWidth = n & 32;
            state_.style = static_cast<std::uint8_t>((n & 8 ? kBold : 0) | (n & 16 ? kDoubleStrike : 0) |
                                                     (n & 64 ? kItalic : 0) | (n & 128 ? kUnderline : 0));
            return true;
        case ' ':
            if (!parameter()) return false;
            state_.extraSpaceDots = n;
            return true;
        case '0': state_.lineSpacing = InchFraction(1, 8); return true;
        case '1':
            // Leaves the switch with known cleared, so the other handlers are asked.
            if (pins != PinCount::Nine) break;
            state_.lineSpacing = InchFraction(7, 72);
            return true;
        case '2': state_.lineSpacing = InchFraction(1, 6); return true;
        case '3':
            if (!parameter()) return false;
            // For n = 36 this is 36/216 = 1/6 inch with 9 pins, but 36/180 = 1/5 inch with 24.
            state_.lineSpacing = n * FeedUnit(pins);
            return true;
        case 'A':
            if (!parameter()) return false;
            state_.lineSpacing = n * (pins == PinCount::Nine ? InchFraction(1, 72) : InchFraction(1, 60));
            return true;
        case '+':
            // Tested before the parameter is read, so the next handler finds the cursor right
            // behind the command byte.
            if (pins != PinCount::TwentyFour) break;
            if (!parameter()) return false;
            state_.lineSpacing = n * InchFraction(1, 360);
            return true;
        case 'J':
            if (!parameter()) return false;
            AdvancePaper(n * FeedUnit(pins));
            return true;
        case 'C': return SetPageLength();
        case 'B': return SetVerticalTabs();
        case 'D': return SetTabStops();
        case 'l': return SetMargin(true);
        case 'Q': return SetMargin(false);
        case '$': {
            int columns = 0;
            if (!cursor_.TakeWord(columns)) return false;
            // Counted from the left margin, not the paper's edge. A unit of 0 means that ESC ( U
            // has set none; 30 columns are then half an inch.
            MoveTo(state_.leftMargin + columns * (state_.unit ? state_.unit : InchFraction(1, 60)));
            return true;
        }
        case '\\': {
            int step = 0;
            if (!cursor_.TakeWord(step)) return false;
            PaperLength unit = pins == PinCount::TwentyFour && state_.letterQuality ? InchFraction(1, 180) : InchFraction(1, 120);
            // The word is signed: 0xFFF0 is -16, a step to the left, by 16/120 inch in draft.
            MoveTo(x_ + static_cast<std::int16_t>(step) * (state_.unit ? state_.unit : unit));
            return true;
        }
        case '%':
            if (!parameter()) return false;
            state_.userDefinedSet = Switch(n, state_.userDefinedSet);
            return true;
        case 'p':
            if (!parameter()) return false;
            state_.proportional = Switch(n, state_.proportional);
            return true;
        case 'w':
            if (!parameter()) return false;
            state_.doubleHeight = Switch(n, state_.doubleHeight);
            return true;
        case 'S':
            // 0 raises the following characters, 1 lowers them; any other value changes nothing.
            if (!parameter()) return false;
            if (n == 0 || n == '0') state_.script = kSuperscript;
            if (n == 1 || n == '1') state_.script = kSubscript;
            return true;
        case 'T': state_.script = 0; return true;
        case 'R':
            if (!parameter()) return false;
            state_.nationalSet = NationalSetOf(n).value_or(state_.nationalSet);
            return true;
        case '(': return ExtendedCommand();
        case ':': return CopyRomCharacters();
        case '&': return DefineCharacters();
        default: break;
    }
    // The return value does not matter here, as Escape looks at known first.
    known = false;
    return true;
}

}  // namespace yal::punktor
