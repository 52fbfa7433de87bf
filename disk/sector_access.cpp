/*
 * Moves sectors between buffers and a drive by a single sector number, whichever of two services
 * reaches the drive. DetermineGeometry has to succeed first, since transfers without a geometry
 * are refused. Each transfer then branches on access_: an absolute drive needs the number split
 * into cylinder, head and sector, a logical one needs the right request form. For longer writes a
 * caller asks RunRoom, passes at most that many sectors to WriteRun, and ends with FinishWrites.
 */
#include "disk/sector_access.hpp"

#include "disk/messages.hpp"
#include "platform/cp437.hpp"

namespace yal::sektorix {
namespace {

Error Failure(const char* text) { return Error{Cp437(text)}; }

}  // namespace

// The drive's setting may say why it has no parameters; the user then knows what to change.
Error SectorAccess::NoDriveParameters() const {
    std::string problem = disks_.DriveParameterProblem(drive_);
    Error error = Failure(message::kInvalidDrive);
    if (!problem.empty()) error.message += " - " + problem;
    return error;
}

Status SectorAccess::DetermineGeometry() {
    DriveGeometry g;
    if (access_ == Access::Absolute) {
        auto registers = disks_.GetDriveParameters(drive_);
        if (!registers) return NoDriveParameters();
        // DH is a full byte: disks partitioned today have 255 heads.
        g.heads = registers->dh + 1;
        g.sectorsPerTrack = registers->cl & 0x3F;
        // The cylinder number has ten bits: the top two of CL become bits 8 and 9, above the eight
        // of CH. It is the highest number, not a count, hence the + 1. CL = 0xFF and CH = 0xFE
        // give 0x3FE + 1 = 1023 cylinders, with 63 sectors per track from CL's low six bits.
        g.cylinders = ((registers->cl & 0xC0) << 2 | registers->ch) + 1;
        g.totalSectors = static_cast<std::int32_t>(static_cast<std::uint32_t>(g.sectorsPerTrack) *
                                                   static_cast<std::uint32_t>(g.cylinders) *
                                                   static_cast<std::uint32_t>(g.heads));
        g.sectorSize = 512;
    } else {
        platform::AllocationInformation info = disks_.GetAllocationInformation(drive_);
        if (info.al == 0xFF) return Failure(message::kInvalidDrive);
        // A size of 0x8000 or more turns negative here and is refused by the range check below.
        g.sectorSize = static_cast<std::int16_t>(info.cx);
        g.totalSectors = static_cast<std::int32_t>(static_cast<std::uint32_t>(info.al) * info.dx);
    }
    // This also keeps the divisions in ToCylinderHeadSector valid: zero sectors per track makes
    // the total zero, so such a geometry is not stored.
    if (g.totalSectors <= 0 || g.sectorSize <= 0 || g.sectorSize > kLargestSectorSize)
        return Failure(message::kInvalidDrive);
    // Stored only once it has passed, so a failed call leaves the earlier geometry in place.
    geometry_ = g;
    return {};
}

SectorAccess::Address SectorAccess::ToCylinderHeadSector(std::int32_t sector) const {
    std::uint32_t number = static_cast<std::uint32_t>(sector);
    std::uint32_t perTrack = static_cast<std::uint32_t>(geometry_.sectorsPerTrack);
    // Sectors count from 1, cylinders and heads from 0. With 63 sectors per track and 255 heads,
    // sector 16128 lies on track 256, which is cylinder 1, head 1, sector 1.
    std::uint32_t track = number / perTrack;
    std::uint32_t heads = static_cast<std::uint32_t>(geometry_.heads);
    return Address{static_cast<int>(track / heads), static_cast<int>(track % heads), static_cast<int>(number % perTrack) + 1};
}

// The packet form past 65,535 total sectors; also for a sector number that the small form's
// 16-bit register cannot hold, which would otherwise reach a sector near the start.
platform::AbsoluteForm SectorAccess::FormFor(std::int32_t sector) const {
    bool large = geometry_.totalSectors >= 65536 || static_cast<std::uint32_t>(sector) > 0xFFFF;
    return large ? platform::AbsoluteForm::Packet : platform::AbsoluteForm::Small;
}

Status SectorAccess::Read(std::int32_t sector, std::span<std::uint8_t> buffer) {
    bool ok = false;
    if (HasGeometry() && sector >= 0) {
        auto sectorBytes = buffer.first(static_cast<std::size_t>(geometry_.sectorSize));
        if (access_ == Access::Absolute) {
            Address a = ToCylinderHeadSector(sector);
            ok = disks_.ReadBiosSector(drive_, a.cylinder, a.head, a.sector, sectorBytes);
        } else {
            ok = disks_.ReadLogicalSectors(drive_, FormFor(sector), static_cast<std::uint32_t>(sector), 1, sectorBytes);
        }
    }
    return ok ? Status() : Status(Failure(message::kDriveError));
}

Status SectorAccess::Write(std::int32_t sector, std::span<const std::uint8_t> buffer) {
    bool ok = false;
    if (HasGeometry() && sector >= 0) {
        auto sectorBytes = buffer.first(static_cast<std::size_t>(geometry_.sectorSize));
        if (access_ == Access::Absolute) {
            Address a = ToCylinderHeadSector(sector);
            ok = disks_.WriteBiosSector(drive_, a.cylinder, a.head, a.sector, sectorBytes);
        } else {
            ok = disks_.WriteLogicalSectors(drive_, FormFor(sector), static_cast<std::uint32_t>(sector), 1, sectorBytes);
        }
    }
    return ok ? Status() : Status(Failure(message::kDriveError));
}

int SectorAccess::RunRoom(std::int32_t sector) const {
    if (!HasGeometry() || sector < 0) return 1;
    // Sector 60 on a track of 63 has sector address 61, so 63 - 61 + 1 = 3 sectors are left: 60,
    // 61 and 62.
    if (access_ == Access::Absolute) return geometry_.sectorsPerTrack - ToCylinderHeadSector(sector).sector + 1;
    return 0xFFFF;  // the count register
}

Status SectorAccess::WriteRun(std::int32_t first, int count, std::span<const std::uint8_t> buffer) {
    // Also the way for a number without room for a run: RunRoom answers 1 there, and Write then
    // reports the error.
    if (count == 1) return Write(first, buffer);
    bool ok = false;
    if (HasGeometry() && first >= 0 && count >= 1 && count <= RunRoom(first)) {
        auto bytes = buffer.first(static_cast<std::size_t>(geometry_.sectorSize) * static_cast<std::size_t>(count));
        if (access_ == Access::Absolute) {
            Address a = ToCylinderHeadSector(first);
            ok = disks_.WriteBiosSectors(drive_, a.cylinder, a.head, a.sector, count, bytes);
        } else {
            ok = disks_.WriteLogicalSectors(drive_, FormFor(first), static_cast<std::uint32_t>(first),
                                            static_cast<std::uint16_t>(count), bytes);
        }
    }
    return ok ? Status() : Status(Failure(message::kDriveError));
}

Status SectorAccess::FinishWrites() {
    return disks_.Flush() ? Status() : Status(Failure(message::kDriveError));
}

}  // namespace yal::sektorix
