/*
 * Maps DOS names through HostPath to ask the host about links.
 */
#include "platform/files/file_links.hpp"

#include <sys/stat.h>

#include "platform/files/dos_path.hpp"
#include "platform/files/file_identity.hpp"

namespace yal::platform {

bool SameFile(std::string_view firstDosName, std::string_view secondDosName) {
    return SameFileAt(HostPath(firstDosName), HostPath(secondDosName));
}

std::uint64_t NameCount(std::string_view dosName) {
    struct stat info {};
    // Any failure gives 0, a directory that may not be searched included.
    if (::stat(HostPath(dosName).c_str(), &info) != 0) return 0;
    return info.st_nlink;
}

}  // namespace yal::platform
