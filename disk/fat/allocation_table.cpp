/*
 * Decodes and zeroes FAT entries of either width; both methods find an entry by the same offset
 * arithmetic, so a change to one must be matched in the other.
 */
#include "disk/fat/allocation_table.hpp"

namespace yal::fat {

std::uint16_t AllocationTable::Entry(std::uint32_t n) const {
    if (width_ == EntryWidth::Bits16) {
        std::size_t offset = static_cast<std::size_t>(n) * 2;
        if (offset + 1 >= bytes_.size()) return entry::Free;
        return static_cast<std::uint16_t>(bytes_[offset] | bytes_[offset + 1] << 8);
    }
    // Two 12-bit entries share three bytes: entry 5 starts at byte 7 and takes the upper 12 bits
    // of the pair there.
    std::size_t offset = static_cast<std::size_t>(n) * 3 / 2;
    if (offset + 1 >= bytes_.size()) return entry::Free;
    unsigned pair = bytes_[offset] | bytes_[offset + 1] << 8;
    std::uint16_t value = static_cast<std::uint16_t>(n % 2 == 0 ? pair & 0x0FFF : pair >> 4);
    // FF8h becomes FFF8h, so callers can test both widths against the same constants.
    if (value >= 0x0FF0) value |= 0xF000;
    return value;
}

void AllocationTable::Clear(std::uint32_t n) {
    if (width_ == EntryWidth::Bits16) {
        std::size_t offset = static_cast<std::size_t>(n) * 2;
        if (offset + 1 >= bytes_.size()) return;
        bytes_[offset] = 0;
        bytes_[offset + 1] = 0;
        return;
    }
    std::size_t offset = static_cast<std::size_t>(n) * 3 / 2;
    if (offset + 1 >= bytes_.size()) return;
    if (n % 2 == 0) {
        bytes_[offset] = 0;
        bytes_[offset + 1] &= 0xF0;
    } else {
        bytes_[offset] &= 0x0F;
        bytes_[offset + 1] = 0;
    }
}

}  // namespace yal::fat
