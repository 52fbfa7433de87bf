#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/result.hpp"
#include "workbench/tree/directory_tree.hpp"

namespace yal::workbench {

// WUX_TREE.INI: the last built tree, so that the file manager opens without a new scan.
// Binary, 16-bit values little-endian: list type 201, count, limit (20, growing by 5),
// delta 5; per item type 200, the name as a length byte and its characters, depth (8 bits),
// row (16 bits), connector (8 bits); then the drive letter.
inline constexpr std::string_view kTreeCacheName = "WUX_TREE.INI";

std::string EncodeTreeCache(const DirectoryTree& tree);

// The tree a cache holds, or nothing when it is not a whole, consistent one: wrong types,
// a count the file cannot hold or a limit the list cannot have reached, bytes left over, names that could not be directory names,
// depths that jump, rows or connectors that do not follow from the depths, a drive letter
// outside A..Z. A damaged cache only costs a new scan.
std::optional<DirectoryTree> DecodeTreeCache(std::string_view bytes);

// Reads the cache file; nothing when it is missing, damaged or for a drive that is not
// mapped now.
std::optional<DirectoryTree> LoadTreeCache(std::string_view dosName);
// Writes the cache file by safe replacement; a symbolic link in its place is replaced.
Status SaveTreeCache(std::string_view dosName, const DirectoryTree& tree);

}  // namespace yal::workbench
