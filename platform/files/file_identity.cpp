/*
 * Reduces a stat result to its device and inode, so that paths and open descriptors can be
 * compared as files; a failed stat gives no identity.
 */
#include "platform/files/file_identity.hpp"

#include <sys/stat.h>

namespace yal::platform {

FileIdentity IdentityOf(const struct ::stat& info) {
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

std::optional<FileIdentity> IdentityOfPath(const std::filesystem::path& hostPath) {
    struct stat info {};
    if (::stat(hostPath.c_str(), &info) != 0) return std::nullopt;
    return IdentityOf(info);
}

std::optional<FileIdentity> IdentityOfOpenFile(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return std::nullopt;
    return IdentityOf(info);
}

bool SameFileAt(const std::filesystem::path& first, const std::filesystem::path& second) {
    std::optional<FileIdentity> a = IdentityOfPath(first);
    // Testing a first matters: two missing paths both give nullopt, and two nullopts compare
    // equal.
    return a && a == IdentityOfPath(second);
}

}  // namespace yal::platform
