#include "platform/file_links.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dos_path.hpp"
#include "platform/host_error.hpp"

namespace yal::platform {

Status LinkFile(std::string_view existingDosName, std::string_view newDosName) {
    // A symbolic link is followed: the second name is for the file, not for the link.
    if (::linkat(AT_FDCWD, HostPath(existingDosName).c_str(), AT_FDCWD, HostPath(newDosName).c_str(), AT_SYMLINK_FOLLOW) != 0)
        return HostError(errno);
    return {};
}

bool SameFile(std::string_view firstDosName, std::string_view secondDosName) {
    struct stat first {}, second {};
    if (::stat(HostPath(firstDosName).c_str(), &first) != 0) return false;
    if (::stat(HostPath(secondDosName).c_str(), &second) != 0) return false;
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace yal::platform
