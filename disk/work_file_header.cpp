/*
 * Converts between a WorkFileHeader and its 32 characters of text. FormatHeader and ParseHeader
 * share one fixed layout, so a change to a field's place or width has to be made in both.
 * ReadHeader fetches just those bytes from a file and leaves all judgement of them to ParseHeader.
 */
#include "disk/work_file_header.hpp"

#include "disk/line_scanner.hpp"
#include "platform/files/byte_stream.hpp"

namespace yal::sektorix {
namespace {

constexpr std::string_view kMagic = "sektorix,";

// Writes the highest digit first and drops the bits above the field: 0x180 in two digits gives 80.
void AppendHex(std::string& out, std::uint32_t value, int digits) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out.push_back(kDigits[(value >> shift) & 0xF]);
}

// A field of exactly `digits` hexadecimal digits of either case.
std::optional<std::uint32_t> HexField(std::span<const std::uint8_t> bytes, std::size_t offset, int digits) {
    // The caller must have checked that the field lies inside the bytes. Eight digits, the widest
    // field used, just fill the 32 bits.
    std::uint32_t value = 0;
    for (int i = 0; i < digits; ++i) {
        int digit = HexDigitValue(static_cast<char>(bytes[offset + static_cast<std::size_t>(i)]));
        if (digit < 0) return std::nullopt;
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    return value;
}

}  // namespace

std::string FormatHeader(const WorkFileHeader& header) {
    std::string text(kMagic);
    text.push_back(header.access == Access::Absolute ? 'A' : 'R');
    text.push_back(header.form == Form::Binary ? 'B' : 'H');
    text.push_back(',');
    AppendHex(text, static_cast<std::uint32_t>(header.drive), 2);
    text.push_back(',');
    AppendHex(text, static_cast<std::uint32_t>(header.firstSector), 8);
    text.push_back(',');
    AppendHex(text, static_cast<std::uint32_t>(header.count), 8);
    return text;
}

std::optional<WorkFileHeader> ParseHeader(std::span<const std::uint8_t> bytes) {
    // Has to come first, since the accesses below use fixed offsets up to 31 without a check of
    // their own.
    if (bytes.size() < kHeaderLength) return std::nullopt;
    if (std::string_view(reinterpret_cast<const char*>(bytes.data()), kMagic.size()) != kMagic) return std::nullopt;
    // Magic 0 to 8, letters 9 and 10, drive 12, first sector 15, count 24; the commas sit between
    // them.
    if (bytes[11] != ',' || bytes[14] != ',' || bytes[23] != ',') return std::nullopt;
    WorkFileHeader header;
    if (bytes[9] == 'A')
        header.access = Access::Absolute;
    else if (bytes[9] == 'R')
        header.access = Access::Logical;
    else
        return std::nullopt;
    if (bytes[10] == 'B')
        header.form = Form::Binary;
    else if (bytes[10] == 'H')
        header.form = Form::Hex;
    else
        return std::nullopt;
    auto drive = HexField(bytes, 12, 2);
    auto first = HexField(bytes, 15, 8);
    auto count = HexField(bytes, 24, 8);
    if (!drive || !first || !count) return std::nullopt;
    // Two digits give 0 to 255, so a drive of -1 written as FF returns as 255, whereas eight
    // digits FFFFFFFF turn back into -1 in the fields below.
    header.drive = static_cast<std::int32_t>(*drive);
    header.firstSector = static_cast<std::int32_t>(*first);
    header.count = static_cast<std::int32_t>(*count);
    return header;
}

std::optional<WorkFileHeader> ReadHeader(std::string_view fileName) {
    auto file = platform::ByteReader::Open(fileName);
    if (!file) return std::nullopt;
    std::uint8_t bytes[kHeaderLength];
    auto got = (*file)->Read(bytes);
    if (!got || *got < kHeaderLength) return std::nullopt;
    return ParseHeader(bytes);
}

}  // namespace yal::sektorix
