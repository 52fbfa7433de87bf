#include "disk/hex_block_reader.hpp"

#include <array>

#include "disk/hex_block_format.hpp"
#include "disk/line_scanner.hpp"
#include "disk/messages.hpp"
#include "platform/cp437.hpp"

namespace yal::sektorix {
namespace {

Error Failure(const char* text) { return Error{Cp437(text)}; }

// The text column starts 3 characters after the last number: " │ " is passed over,
// whatever it holds.
constexpr std::size_t kTextColumnStart = 3;

// The value of two hexadecimal digits by the pair of characters (first << 8 | second),
// kNoPair where either is no digit: a row's 16 numbers are 16 lookups.
constexpr std::uint16_t kNoPair = 0x100;
const std::array<std::uint16_t, 65536> kHexPairs = [] {
    std::array<std::uint16_t, 65536> table{};
    for (std::size_t pair = 0; pair < table.size(); ++pair) {
        int high = HexDigitValue(static_cast<char>(pair >> 8));
        int low = HexDigitValue(static_cast<char>(pair & 0xFF));
        table[pair] = high < 0 || low < 0 ? kNoPair : static_cast<std::uint16_t>(high << 4 | low);
    }
    return table;
}();

std::uint16_t HexPairValue(const char* at) {
    return kHexPairs[static_cast<std::size_t>(static_cast<unsigned char>(at[0])) << 8 | static_cast<unsigned char>(at[1])];
}

// The 16 numbers as SEKTORIX writes them, " XX" each: taken in one go, with the same result
// as 16 hex scans, since every number is two digits between blanks. False (and nothing
// taken) for a row that was edited into another shape; the scanners take that one.
bool TakeRowAsWritten(std::string_view& line, std::uint8_t (&bytes)[16]) {
    constexpr std::size_t kLength = 16 * 3;
    if (line.size() < kLength) return false;
    if (line.size() > kLength && HexDigitValue(line[kLength]) >= 0) return false;
    // Every fault of the shape is gathered into one value and tested once, after the row.
    unsigned faults = 0;
    for (std::size_t i = 0; i < 16; ++i) {
        std::uint16_t value = HexPairValue(line.data() + 3 * i + 1);
        faults |= (value & kNoPair) | static_cast<unsigned>(line[3 * i] != ' ');
        bytes[i] = static_cast<std::uint8_t>(value);
    }
    if (faults != 0) return false;
    line.remove_prefix(kLength);
    return true;
}

// Whether every character of a whole text column that is not a middle dot is its byte: a
// loop without branches on the text, since nearly every row agrees.
bool WholeColumnAgrees(const char* column, const std::uint8_t (&bytes)[16]) {
    unsigned differs = 0;
    for (std::size_t i = 0; i < 16; ++i) {
        std::uint8_t c = static_cast<std::uint8_t>(column[i]);
        differs |= static_cast<unsigned>(c != kMiddleDot && c != bytes[i]);
    }
    return differs == 0;
}

}  // namespace

// Empty at the end of the file, so that the next number cannot be taken.
std::string_view HexBlockReader::NextNonEmptyLine() {
    std::string_view line;
    while (lines_.Next(line))
        if (!line.empty()) return line;
    return {};
}

Result<std::int32_t> HexBlockReader::ReadBlock(std::span<std::uint8_t> buffer, HexOnly hexOnly) {
    std::string_view line = NextNonEmptyLine();
    if (!headerSkipped_) {
        headerSkipped_ = true;
        line = NextNonEmptyLine();
    }
    disagreements_.clear();
    auto label = TakeHexNumber(line);
    if (!label) return Failure(message::kExpectNumber);
    if (!ExpectCharacter(line, '=')) return Failure(message::kWrongStartPosition);
    auto decimal = TakeDecimalNumber(line);
    if (!decimal) return Failure(message::kExpectNumber);
    if (*decimal != *label) return Failure(message::kWrongStartPosition);
    for (std::size_t offset = 0; offset < buffer.size(); offset += 16) {
        auto row = buffer.subspan(offset, std::min<std::size_t>(16, buffer.size() - offset));
        YAL_TRY(ReadRow(offset, row, hexOnly));
    }
    return *label;
}

// A character beyond the end of the line counts as a middle dot: an editor that cut
// trailing blanks changes nothing.
void HexBlockReader::NoteTextColumn(std::string_view rest, std::size_t offset, const std::uint8_t (&bytes)[16],
                                    std::size_t size) {
    std::size_t present = rest.size() > kTextColumnStart ? std::min<std::size_t>(rest.size() - kTextColumnStart, size) : 0;
    const char* column = rest.data() + kTextColumnStart;
    if (present == 16 && WholeColumnAgrees(column, bytes)) return;
    for (std::size_t i = 0; i < present; ++i) {
        std::uint8_t c = static_cast<std::uint8_t>(column[i]);
        if (c != kMiddleDot && c != bytes[i])
            disagreements_.push_back({static_cast<std::uint16_t>(offset + i), c, lines_.LineNumber()});
    }
}

std::uint32_t SettleDisagreements(std::span<std::uint8_t> block, std::span<const std::uint8_t> present,
                                  const std::vector<TextDisagreement>& disagreements) {
    for (const TextDisagreement& d : disagreements) {
        std::uint8_t now = present[d.offset];
        if (block[d.offset] == now)
            block[d.offset] = d.text;  // only the text column was changed
        else if (d.text != now)
            return d.line;  // the digits were changed too, to another value
    }
    return 0;
}

Status HexBlockReader::ReadRow(std::size_t offset, std::span<std::uint8_t> row, HexOnly hexOnly) {
    std::string_view line = NextNonEmptyLine();
    auto rowOffset = TakeHexNumber(line);
    if (!rowOffset) return Failure(message::kExpectNumber);
    if (static_cast<std::uint32_t>(*rowOffset) != offset) return Failure(message::kWrongOffset);
    if (!ExpectCharacter(line, ':')) return Failure(message::kExpectColon);
    std::uint8_t bytes[16];
    if (!TakeRowAsWritten(line, bytes)) {
        for (std::uint8_t& byte : bytes) {
            auto value = TakeHexNumber(line);
            if (!value) return Failure(message::kExpectNumber);
            byte = static_cast<std::uint8_t>(*value & 0xFF);
        }
    }
    if (hexOnly == HexOnly::Off) NoteTextColumn(line, offset, bytes, row.size());
    std::copy(bytes, bytes + row.size(), row.begin());
    return {};
}

}  // namespace yal::sektorix
