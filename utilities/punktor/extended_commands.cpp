// The ESC ( commands: a letter, a length and that many bytes. The units, vertical positions
// and form length of ESC/P2 move the paper; the others (graphics mode, microweave, page
// format and the like) change nothing a preview shows and are passed over by their length.

#include "utilities/punktor/interpreter.hpp"

namespace yal::punktor {
namespace {

int Word(std::string_view data, std::size_t at) { return ByteAt(data, at) | ByteAt(data, at + 1) << 8; }

}  // namespace

bool Interpreter::ExtendedCommand() {
    const std::size_t start = cursor_.Position() - 2;
    std::uint8_t letter = 0;
    int length = 0;
    std::string_view data;
    if (!cursor_.TakeByte(letter) || !cursor_.TakeWord(length) || !cursor_.Take(static_cast<std::size_t>(length), data))
        return false;
    if (!ExtendedSetting(letter, data)) paper_.report.passedOverBytes += cursor_.Position() - start;
    return true;
}

// False for a command with nothing to draw or move.
bool Interpreter::ExtendedSetting(std::uint8_t letter, std::string_view data) {
    const PaperLength unit = state_.unit ? state_.unit : InchFraction(1, 360);
    switch (letter) {
        case 'U':
            // The unit in 1/3600 inch; a unit not a whole number of 1/2160 inch is refused.
            if (data.size() == 1 && ByteAt(data, 0) > 0 && ByteAt(data, 0) * kUnitsPerInch % 3600 == 0)
                state_.unit = ByteAt(data, 0) * kUnitsPerInch / 3600;
            return true;
        case 'v':
            // Down from the head's position; the paper never goes back.
            if (data.size() == 2 && static_cast<std::int16_t>(Word(data, 0)) > 0) AdvancePaper(Word(data, 0) * unit);
            return true;
        case 'V':
            // To a distance from the top of form, only forwards.
            if (data.size() == 2 && Word(data, 0) * unit > y_) AdvancePaper(Word(data, 0) * unit - y_);
            return true;
        case 'C':
            if (data.size() == 2 && Word(data, 0) > 0) SetFormLength(Word(data, 0) * unit);
            return true;
        default: return false;
    }
}

}  // namespace yal::punktor
