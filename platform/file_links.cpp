#include "platform/file_links.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/dos_path.hpp"

namespace yal::platform {

bool SameFile(std::string_view firstDosName, std::string_view secondDosName) {
    struct stat first {}, second {};
    if (::stat(HostPath(firstDosName).c_str(), &first) != 0) return false;
    if (::stat(HostPath(secondDosName).c_str(), &second) != 0) return false;
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

std::uint64_t NameCount(std::string_view dosName) {
    struct stat info {};
    if (::stat(HostPath(dosName).c_str(), &info) != 0) return 0;
    return info.st_nlink;
}

}  // namespace yal::platform
