/*
 * Records which file holds a cluster, so that a position on the disk can be turned into a path and
 * a file offset. Build collects the files from the directory tree, then follows their chains, live
 * files first, and the first to reach a cluster keeps its slot. Find answers from these slots. The
 * volume and the map are held by pointer and must outlive the object.
 */
#include "disk/fat/cluster_owners.hpp"

#include <algorithm>

namespace yal::fat {
namespace {

constexpr char kDeletedMark = '\xE5';
constexpr std::uint64_t kBytesPerSlot = sizeof(std::int64_t) * 3 + sizeof(std::int32_t);

}  // namespace

Result<ClusterOwners> ClusterOwners::Build(const Volume& volume, const DirectoryMap& map, WorkingMemory& memory) {
    // Taken before the tables are allocated, so a refusal ends here with nothing built.
    if (!memory.Take(kBytesPerSlot * volume.ClusterLimit() + sizeof(std::int32_t) * map.NodeCount()))
        return OutOfMemory();
    ClusterOwners owners;
    owners.volume_ = &volume;
    owners.map_ = &map;
    owners.slots_.assign(volume.ClusterLimit(), Slot{});
    owners.parents_.assign(map.NodeCount(), kNone);
    // The most remaining bytes with which a walk has entered each cluster; -1 lets even a file of
    // size 0 in once.
    std::vector<std::int64_t> furthest(volume.ClusterLimit(), -1);

    struct Visit {
        std::int32_t file;
        std::int32_t node;
    };
    std::vector<Visit> files;  // in visit order
    std::vector<std::int32_t> pending{DirectoryMap::kRoot};
    while (!pending.empty()) {
        std::int32_t node = pending.back();
        pending.pop_back();
        for (std::int32_t file = map.node(node).firstFile; file != kNone; file = map.file(file).next)
            files.push_back({file, node});
        std::size_t mark = pending.size();
        for (std::int32_t child = map.node(node).firstSubdirectory; child != kNone; child = map.node(child).nextSibling) {
            owners.parents_[static_cast<std::size_t>(child)] = node;
            pending.push_back(child);
        }
        // The stack hands out its last entry first; reversing keeps subdirectories in their listed
        // order, which helps decide who claims a shared cluster.
        std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(mark), pending.end());
    }
    // A deleted entry may still name a cluster that a live file uses now; the live file's
    // claim wins wherever the two entries stand.
    std::vector<Visit> deleted;
    for (const Visit& visit : files) {
        if (owners.IsDeleted(visit.node, visit.file))
            deleted.push_back(visit);
        else
            owners.WalkFile(visit.file, visit.node, furthest);
    }
    for (const Visit& visit : deleted) owners.WalkFile(visit.file, visit.node, furthest);
    return owners;
}

// Searches the whole path, so a file below a deleted directory counts as deleted too.
bool ClusterOwners::IsDeleted(std::int32_t node, std::int32_t file) const {
    return PathOf(node, file).find(kDeletedMark) != std::string::npos;
}

void ClusterOwners::WalkFile(std::int32_t file, std::int32_t node, std::vector<std::int64_t>& furthest) {
    const FileRecord& record = map_->file(file);
    const std::int64_t bytesPerCluster = volume_->parameters().BytesPerCluster();
    std::uint32_t cluster = record.firstCluster;
    std::int64_t remaining = record.size;
    std::uint32_t offset = 0;
    while (volume_->IsCluster(cluster) && remaining >= 0) {
        // Ends a chain that loops, since remaining shrinks with each step. A later file with more
        // bytes left goes on, because it may get beyond the point where the earlier one stopped.
        if (remaining <= furthest[cluster]) return;
        furthest[cluster] = remaining;
        Slot& slot = slots_[cluster];
        if (slot.file == kNone) slot = Slot{file, node, offset, remaining};
        remaining -= bytesPerCluster;
        offset += static_cast<std::uint32_t>(bytesPerCluster);
        cluster = volume_->NextInChain(cluster);
    }
}

std::string ClusterOwners::PathOf(std::int32_t node, std::int32_t file) const {
    std::vector<std::int32_t> line;
    for (std::int32_t n = node; n != kNone; n = parents_[static_cast<std::size_t>(n)]) line.push_back(n);
    std::string path;
    for (auto n = line.rbegin(); n != line.rend(); ++n) path += map_->node(*n).name;
    return path + "\\" + map_->file(file).name;
}

ClusterOwner ClusterOwners::Find(std::uint32_t cluster, std::uint32_t endOffset) const {
    ClusterOwner owner;
    if (cluster >= slots_.size() || slots_[cluster].file == kNone) return owner;
    const Slot& slot = slots_[cluster];
    std::string path = PathOf(slot.node, slot.file);
    owner.deleted = IsDeleted(slot.node, slot.file);
    // With 904 bytes remaining in the last cluster, a hit ending at 904 is inside the file and one
    // ending at 905 is not. A freed entry reads 0 and never meets this test.
    if (volume_->table().Entry(cluster) >= entry::FirstEndOfChain && endOffset > slot.remaining) {
        owner.kind = OwnerKind::BeyondEndOfFile;
        return owner;
    }
    owner.kind = OwnerKind::InFile;
    owner.path = std::move(path);
    owner.offset = slot.offset;
    return owner;
}

}  // namespace yal::fat
