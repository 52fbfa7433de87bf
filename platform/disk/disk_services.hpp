#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/disk/disk_geometry.hpp"

namespace yal::platform {

// Registers of the BIOS "get drive parameters" answer (interrupt 13h, function 08h): DH
// bits 0-5 the highest head, CL bits 0-5 the sectors per track, CL bits 6-7 and CH the
// highest cylinder.
struct DriveParameterRegisters {
    std::uint8_t dh = 0;
    std::uint8_t cl = 0;
    std::uint8_t ch = 0;
};

// The DOS allocation information of a drive (interrupt 21h, function 1Ch): AL sectors per
// cluster (FFh for a drive that is not there), CX bytes per sector, DX clusters.
struct AllocationInformation {
    std::uint8_t al = 0xFF;
    std::uint16_t cx = 0;
    std::uint16_t dx = 0;
};

// The two call forms of the DOS absolute disk services (interrupts 25h and 26h): the small
// one takes a 16-bit sector number, the packet one a 32-bit sector number.
enum class AbsoluteForm { Small, Packet };

// Sector access as the BIOS and DOS offered it. Every call answers success or failure
// (the carry flag); nothing is retried.
class DiskServices {
public:
    virtual ~DiskServices() = default;

    // BIOS drives 0-9 (diskettes) and 128, 129 (hard disks).
    virtual std::optional<DriveParameterRegisters> GetDriveParameters(int biosDrive) = 0;
    // One 512-byte sector by cylinder, head and 1-based sector number.
    virtual bool ReadBiosSector(int biosDrive, int cylinder, int head, int sector, std::span<std::uint8_t> buffer) = 0;
    virtual bool WriteBiosSector(int biosDrive, int cylinder, int head, int sector,
                                 std::span<const std::uint8_t> buffer) = 0;
    // count sectors of one track from `sector` on, in one call as the BIOS took them; the
    // last of them must lie on the track. Without a faster way, one sector after another.
    virtual bool WriteBiosSectors(int biosDrive, int cylinder, int head, int sector, int count,
                                  std::span<const std::uint8_t> buffer) {
        for (int i = 0; i < count; ++i)
            if (!WriteBiosSector(biosDrive, cylinder, head, sector + i, buffer.subspan(static_cast<std::size_t>(i) * 512)))
                return false;
        return true;
    }

    // Logical drives by index, 0 = A.
    virtual AllocationInformation GetAllocationInformation(int driveIndex) = 0;
    // count sectors from firstSector (relative to the volume's boot sector) into buffer,
    // which holds count × bytes per sector.
    virtual bool ReadLogicalSectors(int driveIndex, AbsoluteForm form, std::uint32_t firstSector, std::uint16_t count,
                                    std::span<std::uint8_t> buffer) = 0;
    virtual bool WriteLogicalSectors(int driveIndex, AbsoluteForm form, std::uint32_t firstSector,
                                     std::uint16_t count, std::span<const std::uint8_t> buffer) = 0;

    // Why GetDriveParameters has no answer for a BIOS drive that is mapped, when its setting
    // is the cause (a geometry no BIOS can carry, a disk no geometry fits), in code page 437;
    // empty otherwise. The BIOS had no such answer; a program adds it to its message.
    virtual std::string DriveParameterProblem(int /*biosDrive*/) { return {}; }

    // Completes the writes of a write-back: everything written so far reaches the image or
    // device. False when that fails; a program reports it like a failed write.
    virtual bool Flush() { return true; }

    // The DOS version the programs see (major 6, as the last DOS the suite ran on).
    virtual int DosMajorVersion() const { return 6; }
};

// Drives from the environment: YAL_DISK_<letter> names a FAT volume (image or block
// device), YAL_BIOSDISK_<number> a whole disk, optionally with ":C/H/S". Every read path
// opens it read-only; the first write of a run opens it read-write, and it stays so until
// Flush (or the end of the services), so that a write-back of many sectors does not reopen
// and sync the image for each one.
std::unique_ptr<DiskServices> MakeHostDiskServices();

}  // namespace yal::platform
