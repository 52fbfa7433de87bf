#include "platform/files/output_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/host_error.hpp"

namespace yal::platform {
namespace {

// The file as it is once open must still be one OutputPath lets a writer into: the name
// may have been changed between the check and the open.
Status StillAnOutput(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return HostError(errno);
    if (!S_ISREG(info.st_mode)) return HostError(EACCES);
    if (info.st_nlink > 1 && info.st_uid != ::geteuid()) return HostError(EACCES);
    return {};
}

}  // namespace

Result<FileDescriptor> OpenOutput(const std::string& hostPath, int flags) {
    // A file that must be new is made at the name itself: O_EXCL opens nothing that stands
    // there, a link (even one that leads nowhere yet) included.
    YAL_TRY_ASSIGN(std::string path,
                   (flags & O_EXCL) != 0 ? Result<std::string>(hostPath) : OutputPath(hostPath, OutputWrite::InPlace));
    // The path is the end of the links that may be followed, so a link there now is a new one.
    YAL_TRY_ASSIGN(auto fd, OpenPortOutput(path, (flags & ~O_TRUNC) | O_NOFOLLOW));
    YAL_TRY(StillAnOutput(fd.get()));
    if ((flags & O_TRUNC) != 0 && ::ftruncate(fd.get(), 0) != 0) return HostError(errno);
    return fd;
}

Result<FileDescriptor> OpenPortOutput(const std::string& hostPath, int flags) {
    FileDescriptor fd(::open(hostPath.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | flags, 0666));
    if (!fd.valid()) return HostError(errno);
    // Writes wait as they always do once the file is open.
    int mode = ::fcntl(fd.get(), F_GETFL);
    if (mode < 0 || ::fcntl(fd.get(), F_SETFL, mode & ~O_NONBLOCK) != 0) return HostError(errno);
    return fd;
}

}  // namespace yal::platform
