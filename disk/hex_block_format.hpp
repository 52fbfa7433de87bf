#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace yal::sektorix {

inline constexpr unsigned char kBoxVertical = 179;  // │ in code page 437
inline constexpr unsigned char kMiddleDot = 250;    // · in code page 437
inline constexpr std::size_t kRowLineLength = 77;

// Appends one sector block of the hex form: the label line "0000001A = 26 hex / dez " and
// a 77-character row line for each 16 bytes, each line ended by CR LF.
void AppendSectorBlock(std::string& out, std::int32_t sectorNumber, std::span<const std::uint8_t> bytes);

}  // namespace yal::sektorix
