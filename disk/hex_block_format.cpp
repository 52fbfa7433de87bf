#include "disk/hex_block_format.hpp"

#include <array>
#include <charconv>
#include <cstring>

namespace yal::sektorix {
namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

// A dump of 100,000 sectors is 3.2 million row lines: each byte's " XX" and its text
// column character come from tables, and a row is written straight into the output.
struct ByteTables {
    std::array<std::array<char, 4>, 256> hex{};  // " XX", padded to four for one copy
    std::array<char, 256> text{};
};

constexpr ByteTables kTables = [] {
    ByteTables tables;
    for (int byte = 0; byte < 256; ++byte) {
        auto index = static_cast<std::size_t>(byte);
        tables.hex[index] = {' ', kDigits[byte >> 4], kDigits[byte & 0xF], ' '};
        tables.text[index] = static_cast<char>(byte < 32 ? kMiddleDot : byte);
    }
    return tables;
}();

constexpr std::size_t kRowLead = 10;                       // "     OOO :"
constexpr std::size_t kTextColumn = kRowLead + 16 * 3 + 3;  // after " │ "
constexpr std::size_t kRowBytes = kRowLineLength + 2;       // with CR LF

void AppendHex(std::string& out, std::uint32_t value, int digits) {
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out.push_back(kDigits[(value >> shift) & 0xF]);
}

// Writes one row line with its CR LF at `at`; bytes beyond the row show as 0.
void WriteRow(char* at, std::size_t offset, std::span<const std::uint8_t> row) {
    std::memset(at, ' ', 5);
    at[5] = kDigits[(offset >> 8) & 0xF];
    at[6] = kDigits[(offset >> 4) & 0xF];
    at[7] = kDigits[offset & 0xF];
    at[8] = ' ';
    at[9] = ':';
    std::uint8_t bytes[16] = {};
    std::memcpy(bytes, row.data(), std::min<std::size_t>(row.size(), 16));
    for (std::size_t i = 0; i < 16; ++i) {
        // Four characters copied, the fourth overwritten by the next number or the " │ ".
        std::memcpy(at + kRowLead + 3 * i, kTables.hex[bytes[i]].data(), 4);
        at[kTextColumn + i] = kTables.text[bytes[i]];
    }
    at[kTextColumn - 3] = ' ';
    at[kTextColumn - 2] = static_cast<char>(kBoxVertical);
    at[kTextColumn - 1] = ' ';
    at[kRowLineLength] = '\r';
    at[kRowLineLength + 1] = '\n';
}

}  // namespace

void AppendSectorBlock(std::string& out, std::int32_t sectorNumber, std::span<const std::uint8_t> bytes) {
    AppendHex(out, static_cast<std::uint32_t>(sectorNumber), 8);
    out.append(" = ");
    std::array<char, 12> decimal{};
    auto end = std::to_chars(decimal.data(), decimal.data() + decimal.size(), sectorNumber).ptr;
    out.append(decimal.data(), static_cast<std::size_t>(end - decimal.data()));
    out.append(" hex / dez \r\n");
    std::size_t rows = (bytes.size() + 15) / 16;
    std::size_t start = out.size();
    out.resize(start + rows * kRowBytes);
    char* at = out.data() + start;
    for (std::size_t offset = 0; offset < bytes.size(); offset += 16, at += kRowBytes)
        WriteRow(at, offset, bytes.subspan(offset, std::min<std::size_t>(16, bytes.size() - offset)));
}

}  // namespace yal::sektorix
