#pragma once

#include <cstdint>
#include <span>

#include "disk/work_file_header.hpp"
#include "platform/disk/disk_services.hpp"
#include "platform/result.hpp"

namespace yal::sektorix {

// The largest sector the work file layout can show: row offsets have three hex digits.
inline constexpr int kLargestSectorSize = 4096;

struct DriveGeometry {
    int heads = 0;            // absolute drives only
    int sectorsPerTrack = 0;  // absolute drives only
    int cylinders = 0;        // absolute drives only
    std::int32_t totalSectors = 0;  // a logical drive counts only the data clusters
    int sectorSize = 0;
};

// One sector at a time, by logical sector number, from a logical drive through the DOS
// absolute disk services or from a BIOS drive by cylinder, head and sector.
class SectorAccess {
public:
    SectorAccess(platform::DiskServices& disks, Access access, int drive)
        : disks_(disks), access_(access), drive_(drive) {}

    // Fails with "Ungültiges Laufwerk oder Laufwerk nicht bereit".
    Status DetermineGeometry();
    bool HasGeometry() const { return geometry_.sectorSize > 0; }
    const DriveGeometry& Geometry() const { return geometry_; }
    Access Kind() const { return access_; }
    int Drive() const { return drive_; }

    // buffer holds at least the sector size. Fail with "Laufwerksfehler oder nicht bereit".
    Status Read(std::int32_t sector, std::span<std::uint8_t> buffer);
    Status Write(std::int32_t sector, std::span<const std::uint8_t> buffer);
    // How many sectors from this one on one write can take: to the end of the track on a
    // BIOS drive; 1 for a sector number no drive has.
    int RunRoom(std::int32_t sector) const;
    // count sectors from `first` on (count within RunRoom(first)); buffer holds them all.
    Status WriteRun(std::int32_t first, int count, std::span<const std::uint8_t> buffer);
    // Makes the writes so far durable; fails like a write.
    Status FinishWrites();

private:
    struct Address {
        int cylinder, head, sector;
    };
    Address ToCylinderHeadSector(std::int32_t sector) const;
    Error NoDriveParameters() const;
    platform::AbsoluteForm FormFor(std::int32_t sector) const;

    platform::DiskServices& disks_;
    Access access_;
    int drive_;
    DriveGeometry geometry_;
};

}  // namespace yal::sektorix
