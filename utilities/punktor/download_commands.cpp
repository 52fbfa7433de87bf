#include "utilities/punktor/interpreter.hpp"

namespace yal::punktor {
namespace {

// The columns of a 24-pin definition are 1/120 inch apart in draft, 1/360 in letter
// quality; 9-pin characters are always 11 columns in a cell of 12.
constexpr int kNinePinColumns = 11;
constexpr int kNinePinCell = 12;

}  // namespace

int Interpreter::DownloadSet() const { return settings_.pins == PinCount::TwentyFour && state_.letterQuality ? 1 : 0; }

bool Interpreter::CopyRomCharacters() {
    std::string_view parameters;
    if (!cursor_.Take(3, parameters)) return false;
    // The built-in characters replace whatever was downloaded before.
    downloadSets_[DownloadSet()].fill(kBuiltInCharacter);
    romCopied_[DownloadSet()] = true;
    return true;
}

bool Interpreter::DefineCharacters() {
    std::string_view range;
    if (!cursor_.Take(3, range)) return false;
    int first = ByteAt(range, 1);
    int last = ByteAt(range, 2);
    for (int code = first; code <= last; ++code) {
        bool complete = settings_.pins == PinCount::Nine ? DefineNinePinCharacter(static_cast<std::uint8_t>(code))
                                                         : DefineTwentyFourPinCharacter(static_cast<std::uint8_t>(code));
        if (!complete) return false;
    }
    return true;
}

bool Interpreter::DefineNinePinCharacter(std::uint8_t code) {
    std::string_view data;
    if (!cursor_.Take(1 + kNinePinColumns, data)) return false;
    // Bit 7 of the attribute byte puts the eight dots on the upper pins; without it they
    // go one pin lower, for characters with descenders.
    bool upper = ByteAt(data, 0) & 0x80;
    DownloadedCharacter character{code, PinCount::Nine, 0, kNinePinCell, {}};
    for (int column = 0; column < kNinePinColumns; ++column) {
        std::uint32_t dots = ByteAt(data, 1 + static_cast<std::size_t>(column));
        character.columns.push_back(upper ? dots << 16 : dots << 15);
    }
    downloadSets_[0][code] = static_cast<std::int32_t>(paper_.downloads.size());
    paper_.downloads.push_back(std::move(character));
    return true;
}

bool Interpreter::DefineTwentyFourPinCharacter(std::uint8_t code) {
    std::string_view spacing;
    if (!cursor_.Take(3, spacing)) return false;
    int left = ByteAt(spacing, 0);
    int width = ByteAt(spacing, 1);
    int right = ByteAt(spacing, 2);
    std::string_view data;
    if (!cursor_.Take(3 * static_cast<std::size_t>(width), data)) return false;
    DownloadedCharacter character{code, PinCount::TwentyFour, left, left + width + right, {}};
    for (int column = 0; column < width; ++column) {
        std::size_t at = 3 * static_cast<std::size_t>(column);
        character.columns.push_back(static_cast<std::uint32_t>(ByteAt(data, at)) << 16 |
                                    static_cast<std::uint32_t>(ByteAt(data, at + 1)) << 8 | ByteAt(data, at + 2));
    }
    downloadSets_[DownloadSet()][code] = static_cast<std::int32_t>(paper_.downloads.size());
    paper_.downloads.push_back(std::move(character));
    return true;
}

PaperLength Interpreter::DownloadedWidth(const DownloadedCharacter& character) const {
    if (character.pins == PinCount::Nine) return CellWidth(state_);
    PaperLength column = DownloadSet() == 1 ? InchFraction(1, 360) : InchFraction(1, 120);
    // Condensed and double width stretch a downloaded character as they stretch the cell.
    return static_cast<PaperLength>(static_cast<std::int64_t>(character.totalColumns) * column * CellWidth(state_) /
                                    PitchWidth(state_.pitch));
}

}  // namespace yal::punktor
