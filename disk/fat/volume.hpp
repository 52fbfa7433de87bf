#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "disk/fat/allocation_table.hpp"
#include "disk/fat/volume_parameters.hpp"
#include "disk/fat/working_memory.hpp"
#include "platform/disk/disk_services.hpp"
#include "platform/result.hpp"

namespace yal::fat {

// A FAT volume opened for reading: its parameters, its allocation table in memory and the
// way to read its clusters. Nothing is ever written to it.
class Volume {
public:
    // Reads the boot sector and the first allocation table of the drive (0 = A) and takes
    // the two cluster buffers of the search from the working memory.
    static Result<Volume> Load(platform::DiskServices& disks, int driveIndex, WorkingMemory& memory);

    const VolumeParameters& parameters() const { return parameters_; }
    AllocationTable& table() { return table_; }
    const AllocationTable& table() const { return table_; }
    std::uint32_t ClusterLimit() const { return static_cast<std::uint32_t>(parameters_.ClusterLimit()); }
    bool IsCluster(std::uint32_t n) const { return n >= 2 && n < ClusterLimit(); }

    // The cluster that follows n in its chain, or 0 where the chain ends: at its last
    // cluster, and also at a free, reserved or bad entry or one that names no cluster of
    // the volume, as a damaged table has them.
    std::uint32_t NextInChain(std::uint32_t n) const;

    // Reads cluster n with one multi-sector read into buffer (BytesPerCluster bytes);
    // false when the read failed (the buffer may then be partly overwritten) or n is no
    // cluster of the volume.
    bool ReadCluster(std::uint32_t n, std::span<std::uint8_t> buffer) const;
    // Reads count clusters from first on, which lie side by side on the volume, with one
    // multi-sector read (count × sectors per cluster at most 65535); false when the read
    // failed or they are not all clusters of the volume.
    bool ReadClusters(std::uint32_t first, std::uint32_t count, std::span<std::uint8_t> buffer) const;
    // Sectors from the volume's start; false when the read failed.
    bool ReadSectors(std::uint32_t first, std::uint16_t count, std::span<std::uint8_t> buffer) const;

    // The two buffers of the search, one cluster each.
    std::vector<std::uint8_t>& currentBuffer() { return current_; }
    std::vector<std::uint8_t>& lookAheadBuffer() { return lookAhead_; }

private:
    platform::DiskServices* disks_ = nullptr;
    int driveIndex_ = 0;
    platform::AbsoluteForm form_ = platform::AbsoluteForm::Small;
    VolumeParameters parameters_;
    AllocationTable table_;
    std::vector<std::uint8_t> current_;
    std::vector<std::uint8_t> lookAhead_;
};

}  // namespace yal::fat
