#pragma once

#include <cstdint>
#include <span>

#include "platform/result.hpp"

namespace yal::fat {

enum class EntryWidth { Bits12, Bits16 };

// The layout of a FAT volume as its boot sector tells it, with the values derived from it.
struct VolumeParameters {
    std::uint16_t bytesPerSector = 0;
    std::uint8_t sectorsPerCluster = 0;
    std::uint16_t reservedSectors = 0;
    std::uint8_t numberOfTables = 0;
    std::uint16_t rootEntries = 0;
    std::uint16_t smallTotalSectors = 0;
    std::uint8_t mediaDescriptor = 0;
    std::uint16_t sectorsPerTable = 0;
    std::uint32_t largeTotalSectors = 0;
    // Only a FAT32 volume fills this (its table size, offset 36) and leaves the 16-bit one 0.
    std::uint32_t fat32SectorsPerTable = 0;

    std::uint32_t RootStart() const { return reservedSectors + static_cast<std::uint32_t>(numberOfTables) * sectorsPerTable; }
    std::uint32_t RootSectors() const;
    std::uint32_t EntriesPerCluster() const { return BytesPerCluster() / 32; }
    std::uint32_t DataStart() const { return RootStart() + RootSectors(); }
    std::uint32_t TotalSectors() const { return smallTotalSectors != 0 ? smallTotalSectors : largeTotalSectors; }
    // As FAT itself decides it, by the number of data clusters: below 4085 the entries are 12
    // bits wide. A rule on the volume's sectors reads many real FAT12 volumes of 2 to 16 MB
    // as FAT16.
    EntryWidth Width() const { return ClusterLimit() - 2 < 4085 ? EntryWidth::Bits12 : EntryWidth::Bits16; }
    bool IsFat32() const { return sectorsPerTable == 0 && fat32SectorsPerTable != 0; }
    // The clusters 2 to ClusterLimit() - 1 exist.
    std::int64_t ClusterLimit() const;
    // Held in 32 bits: 128 sectors of 512 bytes would not fit the 16 bits DOS used.
    std::uint32_t BytesPerCluster() const { return static_cast<std::uint32_t>(bytesPerSector) * sectorsPerCluster; }
    std::uint32_t FirstSectorOfCluster(std::uint32_t cluster) const {
        return (cluster - 2) * sectorsPerCluster + DataStart();
    }
    std::uint32_t LastSectorOfCluster(std::uint32_t cluster) const {
        return FirstSectorOfCluster(cluster) + sectorsPerCluster - 1;
    }
};

// Reads the fields at their boot sector offsets (the span holds at least 40 bytes).
VolumeParameters DecodeBootSector(std::span<const std::uint8_t> bootSector);

// A boot sector the scan cannot work with (no sector size, no cluster size, a FAT32 volume,
// a data area beyond the end of the volume, more clusters than 16-bit cluster numbers
// reach) gets a message; anything else, however odd, can be scanned.
Status CheckScannable(const VolumeParameters& parameters);

}  // namespace yal::fat
