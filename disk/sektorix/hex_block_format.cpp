#include "disk/sektorix/hex_block_format.hpp"

#include <array>
#include <charconv>

namespace yal::sektorix {
namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

void AppendHex(std::string& out, std::uint32_t value, int digits) {
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out.push_back(kDigits[(value >> shift) & 0xF]);
}

void AppendRow(std::string& out, std::size_t offset, std::span<const std::uint8_t> row) {
    char line[kRowLineLength + 2];
    char* at = line;
    for (int i = 0; i < 5; ++i) *at++ = ' ';
    *at++ = kDigits[(offset >> 8) & 0xF];
    *at++ = kDigits[(offset >> 4) & 0xF];
    *at++ = kDigits[offset & 0xF];
    *at++ = ' ';
    *at++ = ':';
    for (std::size_t i = 0; i < 16; ++i) {
        std::uint8_t byte = i < row.size() ? row[i] : 0;
        *at++ = ' ';
        *at++ = kDigits[byte >> 4];
        *at++ = kDigits[byte & 0xF];
    }
    *at++ = ' ';
    *at++ = static_cast<char>(kBoxVertical);
    *at++ = ' ';
    for (std::size_t i = 0; i < 16; ++i) {
        std::uint8_t byte = i < row.size() ? row[i] : 0;
        *at++ = static_cast<char>(byte < 32 ? kMiddleDot : byte);
    }
    *at++ = '\r';
    *at++ = '\n';
    out.append(line, static_cast<std::size_t>(at - line));
}

}  // namespace

void AppendSectorBlock(std::string& out, std::int32_t sectorNumber, std::span<const std::uint8_t> bytes) {
    AppendHex(out, static_cast<std::uint32_t>(sectorNumber), 8);
    out.append(" = ");
    std::array<char, 12> decimal{};
    auto end = std::to_chars(decimal.data(), decimal.data() + decimal.size(), sectorNumber).ptr;
    out.append(decimal.data(), static_cast<std::size_t>(end - decimal.data()));
    out.append(" hex / dez \r\n");
    for (std::size_t offset = 0; offset < bytes.size(); offset += 16)
        AppendRow(out, offset, bytes.subspan(offset, std::min<std::size_t>(16, bytes.size() - offset)));
}

}  // namespace yal::sektorix
