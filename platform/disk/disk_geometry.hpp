#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace yal::platform {

// Cylinders, heads and sectors per track of a whole disk as the BIOS describes it.
struct DiskGeometry {
    int cylinders = 0;
    int heads = 0;
    int sectorsPerTrack = 0;
};

// What the BIOS registers can carry: 10 bits of cylinder, a full byte of head (0-254, as
// every partition tool of today writes 255 heads), 6 bits of sector.
inline constexpr int kBiosCylinderLimit = 1024;
inline constexpr int kBiosHeadLimit = 255;
inline constexpr int kBiosSectorLimit = 63;

// Geometry of a whole disk without a given one: the standard diskette of that size, else
// heads and sectors that the partition table's CHS and LBA addresses agree on, else 16
// heads × 63 sectors; at most 1024 cylinders. An image too small for one cylinder of that
// gets a geometry that covers it sector for sector. Nothing when the image holds no sector.
std::optional<DiskGeometry> GuessGeometry(std::uint64_t sizeInBytes, std::span<const std::uint8_t> firstSector);

}  // namespace yal::platform
