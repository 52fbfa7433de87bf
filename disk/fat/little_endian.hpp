#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace yal::fat {

// On-disk fields are little-endian; they are read byte by byte, never by casting.
inline std::uint16_t Read16(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

inline std::uint32_t Read32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint32_t>(Read16(bytes, offset)) |
           static_cast<std::uint32_t>(Read16(bytes, offset + 2)) << 16;
}

}  // namespace yal::fat
