/*
 * Looks up with stat, and so through symbolic links, what stands behind a DOS name; when stat
 * fails there is no stamp, and IsNonRegularFile answers false.
 */
#include "platform/files/file_stamp.hpp"

#include <sys/stat.h>

#include "platform/files/dos_path.hpp"

namespace yal::platform {

std::optional<FileStamp> FileStampOf(std::string_view dosName) {
    struct stat info {};
    if (::stat(HostPath(dosName).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    FileStamp stamp;
    stamp.identity = IdentityOf(info);
    stamp.size = static_cast<std::uint64_t>(info.st_size);
    // Seconds are widened before multiplying: 2 s and 5 ns give 2000000005.
    stamp.modifiedNanoseconds =
        static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    return stamp;
}

bool IsNonRegularFile(std::string_view dosName) {
    struct stat info {};
    return ::stat(HostPath(dosName).c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

}  // namespace yal::platform
