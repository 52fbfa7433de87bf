/*
 * Reads a volume's directories piece by piece and turns their entries into a DirectoryMap, telling
 * an observer of each entry taken. The root is walked first; then a stack of pending nodes takes
 * the place of recursion: a node is popped, its cluster chain is read, and its own subdirectories
 * are pushed. The pieces share the volume's one current buffer, so the entries of a piece are
 * taken before the next read overwrites it. Exhausted working memory ends the walk with an error,
 * while an unreadable piece does not.
 */
#include "disk/fat/directory_walk.hpp"

#include <algorithm>
#include <vector>

#include "platform/little_endian.hpp"

namespace yal::fat {
namespace {

constexpr std::uint8_t kEndOfDirectory = 0x00;
constexpr std::uint8_t kDotEntry = 0x2E;
constexpr std::uint8_t kDeletedEntry = 0xE5;
// This and kDirectory are bit masks for the attribute byte, whereas the three values above are
// compared with the whole first byte of an entry.
constexpr std::uint8_t kVolumeLabel = 0x08;
constexpr std::uint8_t kDirectory = 0x10;

enum class PieceEnd { Continue, EndOfDirectory, OutOfMemory };

class DirectoryWalk {
public:
    // readAsDirectory_ has one flag per cluster number below ClusterLimit, so it is indexed with
    // the cluster itself.
    DirectoryWalk(Volume& volume, WorkingMemory& memory, WalkObserver& observer)
        : volume_(volume), observer_(observer), map_(memory), readAsDirectory_(volume.ClusterLimit(), false) {}

    Result<DirectoryMap> Run() {
        if (!WalkRoot()) return OutOfMemory();
        std::vector<std::int32_t> pending;
        PushSubdirectories(DirectoryMap::kRoot, pending);
        while (!pending.empty()) {
            std::int32_t node = pending.back();
            pending.pop_back();
            if (!WalkSubdirectory(node)) return OutOfMemory();
            PushSubdirectories(node, pending);
        }
        // map_ is a member, so only the explicit move avoids a copy. It leaves the walk without
        // its map, so Run serves once per object.
        return std::move(map_);
    }

private:
    // The subdirectories are walked in list order, so the first of the list goes on top.
    void PushSubdirectories(std::int32_t node, std::vector<std::int32_t>& pending) const {
        std::size_t mark = pending.size();
        for (std::int32_t child = map_.node(node).firstSubdirectory; child != kNone; child = map_.node(child).nextSibling)
            pending.push_back(child);
        // Only the part just added is turned round. With the list B, A the stack gets A, B on top
        // of the older nodes, and B is popped first.
        std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(mark), pending.end());
    }

    bool WalkRoot() {
        const VolumeParameters& p = volume_.parameters();
        std::vector<std::uint8_t>& buffer = volume_.currentBuffer();
        std::uint32_t rootSectors = p.RootSectors();
        for (std::uint32_t offset = 0; offset < rootSectors; offset += p.sectorsPerCluster) {
            // The last piece may be shorter: nothing beyond the root's own sectors counts.
            auto count = static_cast<std::uint16_t>(std::min<std::uint32_t>(p.sectorsPerCluster, rootSectors - offset));
            bool read = volume_.ReadSectors(p.RootStart() + offset, count, buffer);
            PieceEnd end = PieceEnd::Continue;
            if (read) {
                // Example: with 4 sectors per cluster and 14 root sectors of 512 bytes, the last
                // piece has 2 sectors and so 2 * 512 / 32 = 32 entries, not the 64 of a full
                // cluster.
                std::uint32_t entries = std::min(p.EntriesPerCluster(), static_cast<std::uint32_t>(count) * p.bytesPerSector / 32);
                end = TakeEntries(DirectoryMap::kRoot, buffer, entries, offset);
            }
            observer_.PieceDone();
            if (end == PieceEnd::OutOfMemory) return false;
            if (end == PieceEnd::EndOfDirectory) break;
        }
        return true;
    }

    bool WalkSubdirectory(std::int32_t node) {
        std::vector<std::uint8_t>& buffer = volume_.currentBuffer();
        std::uint32_t cluster = map_.node(node).firstCluster;
        // The range test must come first, since it guards the index into readAsDirectory_.
        while (volume_.IsCluster(cluster) && !readAsDirectory_[cluster]) {
            // Set before the read, so a cluster that cannot be read is not tried again either.
            readAsDirectory_[cluster] = true;
            PieceEnd end = PieceEnd::Continue;
            if (volume_.ReadCluster(cluster, buffer))
                end = TakeEntries(node, buffer, volume_.parameters().EntriesPerCluster(), cluster);
            // The successor has to be fetched before Clear wipes the entry, or the chain would be
            // lost after its first cluster.
            std::uint16_t next = volume_.table().Entry(cluster);
            volume_.table().Clear(cluster);
            observer_.PieceDone();
            if (end == PieceEnd::OutOfMemory) return false;
            // Other values that name no cluster need no test here; the loop condition stops at
            // them.
            if (end == PieceEnd::EndOfDirectory || next >= entry::FirstEndOfChain) break;
            cluster = next;
        }
        return true;
    }

    PieceEnd TakeEntries(std::int32_t node, std::span<const std::uint8_t> piece, std::uint32_t entries,
                         std::uint32_t foundIn) {
        // Numbers count from 1 and include the skipped entries, so they give the position within
        // the piece.
        for (std::uint32_t number = 1; number <= entries; ++number) {
            std::span<const std::uint8_t> entry = piece.subspan((number - 1) * 32, 32);
            std::uint8_t first = entry[0];
            if (first == kEndOfDirectory) return PieceEnd::EndOfDirectory;
            // Tests the first byte only, which covers both "." and "..".
            if (first == kDotEntry) continue;
            std::uint8_t attribute = entry[11];
            WalkEntry found;
            found.name = EntryName(entry);
            found.size = Read32(entry, 28);
            found.firstCluster = Read16(entry, 26);
            found.foundIn = foundIn;
            found.entryNumber = number;
            std::int32_t added;
            // Tested before the attribute, so a deleted directory becomes a file record and its
            // clusters are never walked.
            if (first == kDeletedEntry) {
                found.kind = WalkEntryKind::Deleted;
                added = map_.AddFile(node, found.name, found.size, found.firstCluster);
            } else if (attribute & kVolumeLabel) {
                // Long-name entries go the same way, as their attribute 0Fh includes this bit.
                continue;
            } else if (attribute & kDirectory) {
                found.kind = WalkEntryKind::Directory;
                found.name.insert(0, 1, '\\');
                found.size = 0;
                added = map_.AddDirectory(node, found.name, found.firstCluster);
            } else {
                found.kind = WalkEntryKind::File;
                added = map_.AddFile(node, found.name, found.size, found.firstCluster);
            }
            // The observer is told only of entries that made it into the map.
            if (added == kNone) return PieceEnd::OutOfMemory;
            observer_.EntryFound(found);
        }
        return PieceEnd::Continue;
    }

    Volume& volume_;
    WalkObserver& observer_;
    DirectoryMap map_;
    std::vector<bool> readAsDirectory_;
};

}  // namespace

Result<DirectoryMap> BuildMap(Volume& volume, WorkingMemory& memory, WalkObserver& observer) {
    return DirectoryWalk(volume, memory, observer).Run();
}

}  // namespace yal::fat
