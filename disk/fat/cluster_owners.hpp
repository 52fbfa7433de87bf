#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "disk/fat/directory_map.hpp"
#include "disk/fat/volume.hpp"
#include "disk/fat/working_memory.hpp"
#include "platform/result.hpp"

namespace yal::fat {

enum class OwnerKind { NotFound, InFile, BeyondEndOfFile };

struct ClusterOwner {
    OwnerKind kind = OwnerKind::NotFound;
    std::string path;             // e.g. \DOS\FORMAT.COM; empty beyond the end of a file
    std::uint32_t offset = 0;     // of the cluster within the file
    bool deleted = false;         // the path holds a deleted entry (E5h)
};

// Which file each cluster belongs to. The files are visited depth first from the root (a
// directory's files in list order, then its subdirectories), each along its chain while its
// size reaches, and the first file that reaches a cluster owns it; live files are walked
// before deleted ones, so a cluster that a deleted entry still names belongs to the live
// file that uses it now. Deleted files own only their first cluster, because their chains
// are free in the table.
//
// The answers are worked out once for all clusters, so that a pattern that hits in every
// cluster costs no more than one walk of every chain; a file whose chain runs into a
// cluster that an earlier walk left with at least as many bytes to go stops there, which
// also ends chains that loop.
class ClusterOwners {
public:
    static Result<ClusterOwners> Build(const Volume& volume, const DirectoryMap& map, WorkingMemory& memory);

    // The file of cluster c for a hit that ends at offset endOffset inside c.
    ClusterOwner Find(std::uint32_t cluster, std::uint32_t endOffset) const;

private:
    struct Slot {
        std::int32_t file = kNone;
        std::int32_t node = kNone;
        std::uint32_t offset = 0;
        std::int64_t remaining = 0;
    };

    void WalkFile(std::int32_t file, std::int32_t node, std::vector<std::int64_t>& furthest);
    std::string PathOf(std::int32_t node, std::int32_t file) const;
    // The path holds a deleted entry (E5h).
    bool IsDeleted(std::int32_t node, std::int32_t file) const;

    const Volume* volume_ = nullptr;
    const DirectoryMap* map_ = nullptr;
    std::vector<Slot> slots_;
    std::vector<std::int32_t> parents_;
};

}  // namespace yal::fat
