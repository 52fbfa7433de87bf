#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/files/file_identity.hpp"

namespace yal::platform {

// One state of a file on disk: which file it is and when it last changed. Two stamps of a
// name differ when another program wrote the file or renamed a new one into its place.
struct FileStamp {
    FileIdentity identity;
    std::uint64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of the regular file a DOS name leads to (symbolic links followed); none when
// there is no such file.
std::optional<FileStamp> FileStampOf(std::string_view dosName);

// Whether the name leads to something that is there but is no regular file: a directory,
// a FIFO, a device (also through a symbolic link). Such a thing is neither read nor
// replaced as if it were a text.
bool IsNonRegularFile(std::string_view dosName);

}  // namespace yal::platform
