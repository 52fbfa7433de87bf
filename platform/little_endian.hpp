#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace yal {

// On-disk fields (boot sectors, directory entries, dBase headers) are little-endian; they
// are read byte by byte, never by casting a buffer to a struct.
inline std::uint16_t Read16(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

inline std::uint32_t Read32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint32_t>(Read16(bytes, offset)) | static_cast<std::uint32_t>(Read16(bytes, offset + 2)) << 16;
}

inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::uint16_t Read16(std::string_view bytes, std::size_t offset) { return Read16(AsBytes(bytes), offset); }
inline std::uint32_t Read32(std::string_view bytes, std::size_t offset) { return Read32(AsBytes(bytes), offset); }

}  // namespace yal
