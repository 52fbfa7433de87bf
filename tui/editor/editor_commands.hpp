#pragma once

#include <cstdint>

#include "tui/commands.hpp"

namespace yal::tui {

// The editor's own commands: what its keys turn into. cmInsMode keeps its number 519, which
// callers post to switch a new editor to overwrite mode.
inline constexpr std::uint16_t cmCharLeft = 500;
inline constexpr std::uint16_t cmCharRight = 501;
inline constexpr std::uint16_t cmWordLeft = 502;
inline constexpr std::uint16_t cmWordRight = 503;
inline constexpr std::uint16_t cmLineStart = 504;
inline constexpr std::uint16_t cmLineEnd = 505;
inline constexpr std::uint16_t cmLineUp = 506;
inline constexpr std::uint16_t cmLineDown = 507;
inline constexpr std::uint16_t cmPageUp = 508;
inline constexpr std::uint16_t cmPageDown = 509;
inline constexpr std::uint16_t cmTextStart = 510;
inline constexpr std::uint16_t cmTextEnd = 511;
inline constexpr std::uint16_t cmNewLine = 512;
inline constexpr std::uint16_t cmBackSpace = 513;
inline constexpr std::uint16_t cmDelChar = 514;
inline constexpr std::uint16_t cmDelWord = 515;
inline constexpr std::uint16_t cmDelStart = 516;
inline constexpr std::uint16_t cmDelEnd = 517;
inline constexpr std::uint16_t cmDelLine = 518;
inline constexpr std::uint16_t cmInsMode = 519;
inline constexpr std::uint16_t cmStartSelect = 520;
inline constexpr std::uint16_t cmHideSelect = 521;
inline constexpr std::uint16_t cmIndentMode = 522;

// Whether a command only moves the cursor (and so extends the marking while Shift is held).
constexpr bool IsCursorMovement(std::uint16_t command) { return command >= cmCharLeft && command <= cmTextEnd; }

}  // namespace yal::tui
