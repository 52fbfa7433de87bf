/*
 * Turns a raw boot sector into VolumeParameters and decides whether a FAT12 or FAT16 scan can work
 * with it. DecodeBootSector copies the fields unchecked and CheckScannable judges them afterwards.
 * The derived values are therefore computed from unchecked fields too and must cope with zeros.
 */
#include "disk/fat/volume_parameters.hpp"

#include <string>

#include "platform/cp437.hpp"
#include "platform/little_endian.hpp"

namespace yal::fat {
namespace {

// Cluster numbers are 16 bits and FFF0h and above are markers, so FFEFh is the last
// cluster a table can name.
constexpr std::int64_t kHighestClusterLimit = 0xFFF0;

}  // namespace

std::uint32_t VolumeParameters::RootSectors() const {
    if (bytesPerSector == 0) return 0;
    // Rounds up: 17 entries are 544 bytes and take two sectors of 512.
    return (static_cast<std::uint32_t>(rootEntries) * 32 + bytesPerSector - 1) / bytesPerSector;
}

std::int64_t VolumeParameters::ClusterLimit() const {
    if (sectorsPerCluster == 0) return 2;
    // Signed, so a volume that ends before DataStart() gives a negative number, not a huge one.
    std::int64_t dataSectors = static_cast<std::int64_t>(TotalSectors()) - DataStart();
    // div truncates towards zero, as Pascal's did
    return dataSectors / sectorsPerCluster + 2;
}

VolumeParameters DecodeBootSector(std::span<const std::uint8_t> boot) {
    VolumeParameters p;
    p.bytesPerSector = Read16(boot, 11);
    p.sectorsPerCluster = boot[13];
    p.reservedSectors = Read16(boot, 14);
    p.numberOfTables = boot[16];
    p.rootEntries = Read16(boot, 17);
    p.smallTotalSectors = Read16(boot, 19);
    p.mediaDescriptor = boot[21];
    p.sectorsPerTable = Read16(boot, 22);
    p.largeTotalSectors = Read32(boot, 32);
    p.fat32SectorsPerTable = Read32(boot, 36);
    return p;
}

Status CheckScannable(const VolumeParameters& p) {
    std::uint16_t bps = p.bytesPerSector;
    // A power of two has a single bit set: bps & (bps - 1) is 0 for 512 but 992 for 1000.
    bool sectorSizeOfDos = bps >= 128 && bps <= 4096 && (bps & (bps - 1)) == 0;
    if (!sectorSizeOfDos)
        return Error{Cp437("Ungültiger Bootsektor: ") + std::to_string(bps) + Cp437(" Bytes pro Sektor")};
    if (p.sectorsPerCluster == 0) return Error{Cp437("Ungültiger Bootsektor: 0 Sektoren pro Cluster")};
    // Must precede the table check, which a FAT32 volume would also fail with its 16-bit table
    // size of 0.
    if (p.IsFat32()) return Error{Cp437("Keine FAT12- oder FAT16-Disk: FAT32")};
    if (p.numberOfTables == 0 || p.sectorsPerTable == 0) return Error{Cp437("Ungültiger Bootsektor: keine FAT")};
    if (static_cast<std::int64_t>(p.TotalSectors()) < p.DataStart())
        return Error{Cp437("Ungültiger Bootsektor: Datenbereich hinter dem Ende der Disk")};
    if (p.ClusterLimit() > kHighestClusterLimit)
        return Error{Cp437("Zu viele Cluster für eine FAT12- oder FAT16-Disk")};
    return {};
}

}  // namespace yal::fat
