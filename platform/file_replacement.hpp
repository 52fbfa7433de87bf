#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/file_descriptor.hpp"

namespace yal::platform {

// The steps every replacement of a file shares: its content goes into a new file beside it,
// which is renamed over it only when complete.

// The file a name stands for; a symbolic link is followed, so that the replacement keeps it.
std::string ReplacementTarget(std::string_view dosName);
std::string HostReplacementTarget(const std::string& hostPath);

// The DOS read-only attribute: no write permission for anyone. Such a file is not replaced.
inline bool IsWriteProtected(const struct stat& info) { return (info.st_mode & 0222) == 0; }

// The new file beside the target, created exclusively (mkostemp opens with O_EXCL, so a
// name planted there, a symbolic link included, is never opened) under a name no one else
// uses, NAME.yal-XXXXXX. It gets the permissions of the file it replaces (old, when there
// is one), else those a plain creation would give. On failure, error holds the errno.
struct TemporaryFile {
    FileDescriptor fd;
    std::string path;
};
std::optional<TemporaryFile> CreateTemporaryBeside(const std::string& target, const struct stat* old, int& error);

// The new name reaches the disk with the data, so that after a power failure the file is
// either the old one or the new one.
void SyncDirectoryOf(const std::string& target);

}  // namespace yal::platform
