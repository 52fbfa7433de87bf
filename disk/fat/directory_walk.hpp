#pragma once

#include <cstdint>
#include <string>

#include "disk/fat/directory_map.hpp"
#include "disk/fat/volume.hpp"
#include "disk/fat/working_memory.hpp"
#include "platform/result.hpp"

namespace yal::fat {

enum class WalkEntryKind { Directory, File, Deleted };

// One directory entry the walk took into the map, for the cluster list.
struct WalkEntry {
    WalkEntryKind kind = WalkEntryKind::File;
    std::string name;  // a directory's with its leading backslash
    std::uint32_t size = 0;
    // For the root the sector offset of the piece within the root directory, for a
    // subdirectory the cluster being read.
    std::uint32_t foundIn = 0;
    std::uint32_t entryNumber = 0;  // 1 … entries per cluster, within the piece
    std::uint16_t firstCluster = 0;
};

class WalkObserver {
public:
    virtual ~WalkObserver() = default;
    virtual void EntryFound(const WalkEntry& entry) = 0;
    // After every directory piece, read or not.
    virtual void PieceDone() = 0;
};

// Builds the map from the root down, depth first. The clusters of every subdirectory read
// are cleared in the volume's table, so that afterwards they count as free and belong to
// no file. A damaged volume cannot make the walk run away: a subdirectory's chain ends at
// any entry that names no cluster (0, 1, reserved, bad, beyond the last cluster) and at a
// cluster already read as a directory, which also ends loops and directories that contain
// their own ancestors. A piece that cannot be read is passed over.
Result<DirectoryMap> BuildMap(Volume& volume, WorkingMemory& memory, WalkObserver& observer);

}  // namespace yal::fat
