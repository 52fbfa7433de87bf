#pragma once

#include <cstdint>
#include <vector>

#include "disk/fat/volume_parameters.hpp"

namespace yal::fat {

// Entry values shared by both widths (12-bit values of FF0h and above are widened).
namespace entry {
inline constexpr std::uint16_t Free = 0;
inline constexpr std::uint16_t FirstReserved = 0xFFF0;
inline constexpr std::uint16_t LastReserved = 0xFFF6;
inline constexpr std::uint16_t Bad = 0xFFF7;
inline constexpr std::uint16_t FirstEndOfChain = 0xFFF8;
}  // namespace entry

// The first copy of the file allocation table, as loaded from the volume. It is changed
// only in memory (Clear) and never written back.
class AllocationTable {
public:
    AllocationTable() = default;
    AllocationTable(EntryWidth width, std::vector<std::uint8_t> bytes) : width_(width), bytes_(std::move(bytes)) {}

    EntryWidth width() const { return width_; }
    std::size_t SizeInBytes() const { return bytes_.size(); }

    // Entry n; an entry beyond the loaded bytes reads as free.
    std::uint16_t Entry(std::uint32_t n) const;
    // Sets entry n to 0; a 12-bit entry leaves the neighbouring half-byte as it was.
    void Clear(std::uint32_t n);

private:
    EntryWidth width_ = EntryWidth::Bits12;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace yal::fat
