#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <optional>

struct stat;

namespace yal::platform {

// Which file on which file system: its device and inode. Two names, or a name and an open
// file, are one file when their identities are equal.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    auto operator<=>(const FileIdentity&) const = default;
};

FileIdentity IdentityOf(const struct ::stat& info);
// The file a host path leads to (symbolic links followed), or nothing where there is none.
std::optional<FileIdentity> IdentityOfPath(const std::filesystem::path& hostPath);
// The file a descriptor has open.
std::optional<FileIdentity> IdentityOfOpenFile(int fd);
// Whether both host paths lead to one file; false where either leads nowhere.
bool SameFileAt(const std::filesystem::path& first, const std::filesystem::path& second);

}  // namespace yal::platform
