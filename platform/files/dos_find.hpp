#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace yal::platform {

// DOS file attribute bits.
namespace attribute {
inline constexpr std::uint8_t ReadOnly = 0x01;
inline constexpr std::uint8_t Hidden = 0x02;
inline constexpr std::uint8_t System = 0x04;
inline constexpr std::uint8_t VolumeLabel = 0x08;
inline constexpr std::uint8_t Directory = 0x10;
inline constexpr std::uint8_t Archive = 0x20;
inline constexpr std::uint8_t Any = 0x3F;
}  // namespace attribute

struct DirectoryEntry {
    std::string name;  // CP437, as DOS would show it
    std::uint8_t attributes = 0;
    std::uint64_t size = 0;
    std::time_t modified = 0;
};

// DOS attributes of a host file: a directory is 10h, a regular file 20h; no write
// permission adds read-only, a name beginning with "." adds hidden.
std::uint8_t AttributesOfHostFile(const std::string& hostPath);

// The entry of one existing file or directory under the name its last part gives, or
// nothing when the name leads nowhere.
std::optional<DirectoryEntry> EntryOf(std::string_view dosName);

// Whether a name matches a DOS pattern with "*" and "?", ignoring letter case; a pattern
// ending in ".*" also matches names without an extension, so "*.*" matches every name.
bool MatchesDosPattern(std::string_view name, std::string_view pattern);

// DOS find first/next: the entries of the pattern's directory that match its last part.
// Hidden, system and directory entries are found only when the mask asks for them;
// ordinary files are always found. Sorted by name.
std::vector<DirectoryEntry> FindEntries(std::string_view dosPattern, std::uint8_t attributeMask);

}  // namespace yal::platform
