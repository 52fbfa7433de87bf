#include "disk/fat/volume.hpp"

#include <algorithm>
#include <string>

#include "platform/cp437.hpp"

namespace yal::fat {
namespace {

// Large enough for the sector of any boot sector's sector size.
constexpr std::size_t kBootBufferSize = 65536;
constexpr std::uint32_t kLargestPiece = 65520;

// The table is read in pieces of whole clusters below 64 KB, as the DOS program held it;
// with clusters of 32 KB and more that rule gives nothing, and whole sectors up to the
// same size are read instead.
std::uint32_t PieceSize(const VolumeParameters& p) {
    std::uint32_t bytesPerCluster = p.BytesPerCluster();
    std::uint32_t piece = 2 * bytesPerCluster * (32760 / bytesPerCluster);
    if (piece == 0 || piece > kLargestPiece) piece = std::max<std::uint32_t>(kLargestPiece / p.bytesPerSector, 1) * p.bytesPerSector;
    return piece;
}

// Only the entries of existing clusters are of use; a damaged boot sector may claim a
// table far larger than any volume has.
std::uint32_t TableBytesToLoad(const VolumeParameters& p) {
    std::uint64_t entries = static_cast<std::uint64_t>(p.ClusterLimit());
    std::uint64_t needed = p.Width() == EntryWidth::Bits16 ? entries * 2 : (entries * 3 + 1) / 2 + 1;
    std::uint64_t inSectors = (needed + p.bytesPerSector - 1) / p.bytesPerSector * p.bytesPerSector;
    std::uint64_t tableBytes = static_cast<std::uint64_t>(p.sectorsPerTable) * p.bytesPerSector;
    return static_cast<std::uint32_t>(std::min(inSectors, tableBytes));
}

}  // namespace

Result<Volume> Volume::Load(platform::DiskServices& disks, int driveIndex, WorkingMemory& memory) {
    Volume volume;
    volume.disks_ = &disks;
    volume.driveIndex_ = driveIndex;

    std::vector<std::uint8_t> boot(kBootBufferSize, 0);
    platform::AbsoluteForm bootForm =
        disks.DosMajorVersion() >= 4 ? platform::AbsoluteForm::Packet : platform::AbsoluteForm::Small;
    if (!disks.ReadLogicalSectors(driveIndex, bootForm, 0, 1, boot)) {
        std::string drive(1, static_cast<char>('A' + driveIndex));
        return Error{Cp437("Bootsektor von Laufwerk ") + drive + Cp437(": nicht lesbar")};
    }
    volume.parameters_ = DecodeBootSector(boot);
    const VolumeParameters& p = volume.parameters_;
    YAL_TRY(CheckScannable(p));
    volume.form_ = p.smallTotalSectors == 0 ? platform::AbsoluteForm::Packet : platform::AbsoluteForm::Small;

    std::uint32_t tableBytes = TableBytesToLoad(p);
    std::uint32_t bytesPerCluster = p.BytesPerCluster();
    if (!memory.Take(tableBytes + 2ull * bytesPerCluster)) return OutOfMemory();
    // A piece that cannot be read keeps what the buffer held: zeros, free entries.
    std::vector<std::uint8_t> table(tableBytes, 0);
    std::uint32_t piece = PieceSize(p);
    for (std::uint32_t done = 0; done < tableBytes; done += piece) {
        std::uint32_t length = std::min(piece, tableBytes - done);
        std::vector<std::uint8_t> bytes(length, 0);
        if (volume.ReadSectors(p.reservedSectors + done / p.bytesPerSector,
                               static_cast<std::uint16_t>(length / p.bytesPerSector), bytes))
            std::copy(bytes.begin(), bytes.end(), table.begin() + done);
    }
    volume.table_ = AllocationTable(p.Width(), std::move(table));
    volume.current_.assign(bytesPerCluster, 0);
    volume.lookAhead_.assign(bytesPerCluster, 0);
    return volume;
}

std::uint32_t Volume::NextInChain(std::uint32_t n) const {
    std::uint16_t next = table_.Entry(n);
    if (next >= entry::FirstReserved || !IsCluster(next)) return 0;
    return next;
}

bool Volume::ReadCluster(std::uint32_t n, std::span<std::uint8_t> buffer) const {
    if (!IsCluster(n)) return false;
    return ReadSectors(parameters_.FirstSectorOfCluster(n), parameters_.sectorsPerCluster, buffer);
}

bool Volume::ReadClusters(std::uint32_t first, std::uint32_t count, std::span<std::uint8_t> buffer) const {
    if (count == 0 || !IsCluster(first) || !IsCluster(first + count - 1)) return false;
    std::uint64_t sectors = std::uint64_t{count} * parameters_.sectorsPerCluster;
    if (sectors > 0xFFFF) return false;
    return ReadSectors(parameters_.FirstSectorOfCluster(first), static_cast<std::uint16_t>(sectors), buffer);
}

bool Volume::ReadSectors(std::uint32_t first, std::uint16_t count, std::span<std::uint8_t> buffer) const {
    if (count == 0) return true;
    return disks_->ReadLogicalSectors(driveIndex_, form_, first, count, buffer);
}

}  // namespace yal::fat
