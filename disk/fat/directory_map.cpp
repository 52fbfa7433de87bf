/*
 * Stores a volume's directory tree in two growing arrays whose elements refer to each other by
 * index, and turns raw directory entries into printable names. Each addition first charges the
 * shared working memory, then links the new element in at the head of its parent's list. The
 * parent passed in must be the index of a node already in the map; it is not checked.
 */
#include "disk/fat/directory_map.hpp"

#include <string_view>

namespace yal::fat {
namespace {

// What the DOS program's map took per entry, name fields included.
constexpr std::uint64_t kBytesPerDirectory = 28;
constexpr std::uint64_t kBytesPerFile = 23;

// The casts matter where char is signed: E5h would otherwise be negative, count as 32 or below,
// and be cut off the front of a deleted entry's name.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= 32) text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= 32) text.remove_suffix(1);
    return text;
}

}  // namespace

DirectoryMap::DirectoryMap(WorkingMemory& memory) : memory_(&memory) { nodes_.emplace_back(); }

std::int32_t DirectoryMap::AddDirectory(std::int32_t parent, std::string name, std::uint16_t firstCluster) {
    // Charged before anything changes, so a refusal leaves the map as it was.
    if (!memory_->Take(kBytesPerDirectory)) return kNone;
    auto index = static_cast<std::int32_t>(nodes_.size());
    DirectoryNode node;
    node.name = std::move(name);
    node.firstCluster = firstCluster;
    node.nextSibling = nodes_[static_cast<std::size_t>(parent)].firstSubdirectory;
    nodes_.push_back(std::move(node));
    // Looked up by index once more, because push_back may have moved the nodes.
    nodes_[static_cast<std::size_t>(parent)].firstSubdirectory = index;
    return index;
}

std::int32_t DirectoryMap::AddFile(std::int32_t parent, std::string name, std::uint32_t size,
                                   std::uint16_t firstCluster) {
    if (!memory_->Take(kBytesPerFile)) return kNone;
    auto index = static_cast<std::int32_t>(files_.size());
    FileRecord record;
    record.name = std::move(name);
    record.size = size;
    record.firstCluster = firstCluster;
    record.next = nodes_[static_cast<std::size_t>(parent)].firstFile;
    files_.push_back(std::move(record));
    nodes_[static_cast<std::size_t>(parent)].firstFile = index;
    return index;
}

std::string EntryName(std::span<const std::uint8_t> entry) {
    std::string_view raw(reinterpret_cast<const char*>(entry.data()), 11);
    std::string name(Trimmed(raw.substr(0, 8)));
    std::string_view extension = Trimmed(raw.substr(8, 3));
    // An all-blank extension adds no dot: README with five blanks after it gives README.
    if (!extension.empty()) {
        name.push_back('.');
        name.append(extension);
    }
    return name;
}

}  // namespace yal::fat
