/*
 * Turns a directory tree into the bytes of its cache file and back. The file is a header of four
 * 16-bit words, then the items in depth-first order, then one byte for the drive. Encoding writes
 * the fields straight out; decoding checks each of them and gives up at the first that does not
 * fit, so a caller gets a complete tree or none. Loading and saving wrap the two with file access,
 * and loading also asks whether the drive exists here.
 */
#include "workbench/tree/tree_cache.hpp"

#include <cstdint>
#include <span>

#include "platform/files/dos_path.hpp"
#include "platform/files/host_file.hpp"
#include "platform/little_endian.hpp"
#include "platform/files/safe_file_save.hpp"

namespace yal::workbench {
namespace {

constexpr std::uint16_t kListType = 201;
constexpr std::uint16_t kItemType = 200;
constexpr std::uint16_t kFirstLimit = 20;
constexpr std::uint16_t kDelta = 5;
constexpr std::size_t kHeaderSize = 8;
constexpr std::size_t kSmallestItem = 7;  // type, length byte, depth, row, connector

// Low byte first: 201 is written as C9 00.
void Put16(std::string& out, std::uint16_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

// The capacity a list of this many items has reached, growing from 20 in steps of 5.
std::uint16_t LimitFor(std::size_t count) {
    if (count <= kFirstLimit) return kFirstLimit;
    // Rounds up to whole steps: 21 items give (1 + 4) / 5 = 1 step and a limit of 25, 26 items
    // give 30. The largest count, 65535, gives exactly 65535, so the cast loses nothing.
    std::size_t steps = (count - kFirstLimit + kDelta - 1) / kDelta;
    return static_cast<std::uint16_t>(kFirstLimit + steps * kDelta);
}

bool IsDirectoryName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The length 4 is given explicitly to keep the NUL in the set; without it the view would end
    // after the colon. A separator inside a name would make the paths joined from names ambiguous.
    return name.find_first_of(std::string_view("\\/:\0", 4)) == std::string_view::npos;
}

// A cursor over bytes it does not own. The reading methods check no bounds, so callers must ask
// Has first; as long as they do, the position stays within the size and the subtractions cannot
// wrap.
class CacheReader {
public:
    explicit CacheReader(std::string_view bytes)
        : bytes_(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()) {}
    bool Has(std::size_t count) const { return bytes_.size() - position_ >= count; }
    std::uint8_t Byte() { return bytes_[position_++]; }
    std::uint16_t Word() {
        std::uint16_t value = Read16(bytes_, position_);
        position_ += 2;
        return value;
    }
    std::string Text(std::size_t length) {
        std::string text(reinterpret_cast<const char*>(bytes_.data()) + position_, length);
        position_ += length;
        return text;
    }
    std::size_t Left() const { return bytes_.size() - position_; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

std::optional<TreeItem> ReadItem(CacheReader& reader, int previousDepth) {
    // Three bytes cover the type word and the length byte; the test must come before Word reads
    // them.
    if (!reader.Has(3) || reader.Word() != kItemType) return std::nullopt;
    std::size_t length = reader.Byte();
    // The 4 bytes after the name are depth, row (two) and connector.
    if (!reader.Has(length + 4)) return std::nullopt;
    TreeItem item;
    item.name = reader.Text(length);
    item.depth = reader.Byte();
    item.row = reader.Word();
    item.connector = reader.Byte();
    // An item may lie at most one level below its predecessor but any number of levels above it.
    // With a previous depth of 0, the first item must have depth 1.
    if (!IsDirectoryName(item.name) || item.depth < 1 || item.depth > previousDepth + 1) return std::nullopt;
    return item;
}

// Rows and connectors follow from the depths; a cache whose stored ones differ is damaged.
bool LayoutFollowsFromDepths(const std::vector<TreeItem>& items) {
    // Works on a copy because both functions write into the items. For DOS, UTIL and UTIL\TEMP the
    // expected rows are 1, 2, 2 and the connectors 194, 192, 196.
    std::vector<TreeItem> expected = items;
    NumberRows(expected);
    SetConnectors(expected);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (expected[i].row != items[i].row || expected[i].connector != items[i].connector) return false;
    return true;
}

}  // namespace

std::string EncodeTreeCache(const DirectoryTree& tree) {
    std::string out;
    Put16(out, kListType);
    Put16(out, static_cast<std::uint16_t>(tree.items.size()));
    Put16(out, LimitFor(tree.items.size()));
    Put16(out, kDelta);
    for (const TreeItem& item : tree.items) {
        Put16(out, kItemType);
        out.push_back(static_cast<char>(item.name.size()));
        out += item.name;
        out.push_back(static_cast<char>(item.depth));
        Put16(out, item.row);
        out.push_back(static_cast<char>(item.connector));
    }
    out.push_back(tree.drive);
    return out;
}

std::optional<DirectoryTree> DecodeTreeCache(std::string_view bytes) {
    CacheReader reader(bytes);
    if (!reader.Has(kHeaderSize)) return std::nullopt;
    std::uint16_t listType = reader.Word();
    std::size_t count = reader.Word();
    std::uint16_t limit = reader.Word();
    std::uint16_t delta = reader.Word();
    if (listType != kListType || delta != kDelta || limit != LimitFor(count)) return std::nullopt;
    // Refuses a count the remaining bytes cannot hold before memory is reserved for it: 3 items
    // need at least 3 * 7 + 1 = 22 bytes.
    if (count * kSmallestItem + 1 > reader.Left()) return std::nullopt;

    DirectoryTree tree;
    tree.items.reserve(count);
    int previousDepth = 0;
    for (std::size_t i = 0; i < count; ++i) {
        std::optional<TreeItem> item = ReadItem(reader, previousDepth);
        if (!item) return std::nullopt;
        previousDepth = item->depth;
        tree.items.push_back(std::move(*item));
    }
    // Exactly the drive byte must remain; a longer file is refused like a shorter one.
    if (reader.Left() != 1) return std::nullopt;
    tree.drive = static_cast<char>(reader.Byte());
    if (tree.drive < 'A' || tree.drive > 'Z') return std::nullopt;
    if (!LayoutFollowsFromDepths(tree.items)) return std::nullopt;
    return tree;
}

// A file that can't be read, a damaged one and one for a drive without a root all give the same
// empty result.
std::optional<DirectoryTree> LoadTreeCache(std::string_view dosName) {
    // Every item with a 255-character name: 8 + 65535 * 262 + 1 = 17170179 bytes, passed on as the
    // bound for reading.
    constexpr std::uint64_t kLargestCache = kHeaderSize + kMaxTreeItems * (kSmallestItem + 255) + 1;
    Result<std::string> bytes = platform::ReadFileBytes(dosName, kLargestCache);
    if (!bytes) return std::nullopt;
    std::optional<DirectoryTree> tree = DecodeTreeCache(*bytes);
    if (tree && platform::DriveRoot(tree->drive).empty()) return std::nullopt;
    return tree;
}

// The tree is encoded completely in memory before the file is touched; a failed replacement comes
// back as its error.
Status SaveTreeCache(std::string_view dosName, const DirectoryTree& tree) {
    // The program's own name: a link put in its place is replaced, never written through.
    if (auto failure = platform::ReplaceNameSafely(dosName, EncodeTreeCache(tree))) return failure->error;
    return {};
}

}  // namespace yal::workbench
