#include "platform/files/subdirectories.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace yal::platform {
namespace {

bool IsDotOrDotDot(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

}  // namespace

std::optional<DirectoryIdentity> IdentityOfDirectory(const std::string& hostPath) {
    struct stat info {};
    if (::stat(hostPath.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return std::nullopt;
    return IdentityOf(info);
}

std::vector<Subdirectory> ReadSubdirectories(const std::string& hostPath) {
    std::vector<Subdirectory> found;
    int fd = ::open(hostPath.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return found;
    DIR* directory = ::fdopendir(fd);
    if (directory == nullptr) {
        ::close(fd);
        return found;
    }
    while (const dirent* entry = ::readdir(directory)) {
        if (IsDotOrDotDot(entry->d_name)) continue;
        // The entry's type spares a status call for every file; only directories, and
        // entries whose type the file system does not tell, are looked at.
        if (entry->d_type != DT_DIR && entry->d_type != DT_UNKNOWN) continue;
        struct stat info {};
        if (::fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(info.st_mode)) continue;
        found.push_back({entry->d_name, IdentityOf(info)});
    }
    ::closedir(directory);
    return found;
}

}  // namespace yal::platform
