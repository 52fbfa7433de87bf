/*
 * Converts between bytes and two-digit hexadecimal text and raises letters to upper case, byte by
 * byte in CP437.
 */
#include "common/hex_text.hpp"

namespace yal {

std::uint8_t HexByte(std::string_view text) {
    unsigned value = 0;
    // "1B" gives 1, then 1 * 16 + 11 = 27; two digits reach at most 255.
    for (std::size_t i = 0; i < 2 && i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9')
            value = value * 16 + static_cast<unsigned>(c - '0');
        else if (c >= 'A' && c <= 'F')
            value = value * 16 + static_cast<unsigned>(c - 'A' + 10);
        else
            value = 0;
    }
    return static_cast<std::uint8_t>(value % 256);
}

std::string ByteHex(std::uint8_t value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    return {kDigits[value >> 4], kDigits[value & 0x0F]};
}

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

std::string UpperCaseGerman(std::string_view text) {
    std::string upper = UpperCase(text);
    for (char& c : upper) {
        // CP437 umlauts lie above 7Fh and would be negative in a signed char, so no case would
        // match without the cast.
        switch (static_cast<unsigned char>(c)) {
            case 0x84: c = static_cast<char>(0x8E); break;
            case 0x94: c = static_cast<char>(0x99); break;
            case 0x81: c = static_cast<char>(0x9A); break;
            default: break;
        }
    }
    return upper;
}

}  // namespace yal
