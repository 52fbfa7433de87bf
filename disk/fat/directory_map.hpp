#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "disk/fat/working_memory.hpp"

namespace yal::fat {

// No node or record: the end of a list.
inline constexpr std::int32_t kNone = -1;

struct FileRecord {
    std::string name;  // 8.3 form; a deleted entry keeps its E5h
    std::uint32_t size = 0;
    std::uint16_t firstCluster = 0;
    std::int32_t next = kNone;
};

struct DirectoryNode {
    std::string name;  // a backslash and the entry's name; empty for the root
    std::uint16_t firstCluster = 0;
    std::int32_t firstSubdirectory = kNone;
    std::int32_t nextSibling = kNone;
    std::int32_t firstFile = kNone;
};

// The directories and files of a volume, deleted entries included. Nodes and records are
// put at the front of their lists, so a list holds its entries in the reverse of directory
// order. Node 0 is the root.
class DirectoryMap {
public:
    static constexpr std::int32_t kRoot = 0;

    explicit DirectoryMap(WorkingMemory& memory);

    // Each returns the new index, or kNone when the working memory is used up.
    std::int32_t AddDirectory(std::int32_t parent, std::string name, std::uint16_t firstCluster);
    std::int32_t AddFile(std::int32_t parent, std::string name, std::uint32_t size, std::uint16_t firstCluster);

    const DirectoryNode& node(std::int32_t index) const { return nodes_[static_cast<std::size_t>(index)]; }
    const FileRecord& file(std::int32_t index) const { return files_[static_cast<std::size_t>(index)]; }
    std::size_t NodeCount() const { return nodes_.size(); }
    std::size_t FileCount() const { return files_.size(); }

private:
    WorkingMemory* memory_;
    std::vector<DirectoryNode> nodes_;
    std::vector<FileRecord> files_;
};

// The name of a 32-byte directory entry: the 8 name bytes and, when there is one, "." and
// the 3 extension bytes, each with characters of code 32 and below removed at both ends.
std::string EntryName(std::span<const std::uint8_t> entry);

}  // namespace yal::fat
