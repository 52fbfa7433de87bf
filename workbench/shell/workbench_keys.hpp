#pragma once

#include <cstdint>

namespace yal::workbench {

// Key codes of the workbench's short-cuts that the platform's key list does not name.
inline constexpr std::uint16_t kbAltC = 0x2E00;
inline constexpr std::uint16_t kbAltN = 0x3100;
inline constexpr std::uint16_t kbAltV = 0x2F00;
inline constexpr std::uint16_t kbAltX = 0x2D00;
inline constexpr std::uint16_t kbAltY = 0x1500;
inline constexpr std::uint16_t kbAltZ = 0x2C00;
inline constexpr std::uint16_t kbShiftDel = 0x0700;
inline constexpr std::uint16_t kbShiftIns = 0x0500;

}  // namespace yal::workbench
