#include "platform/files/input_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/host_error.hpp"

namespace yal::platform {
namespace {

// errno for a file of the wrong kind, 0 for one the kind allows.
int KindError(mode_t mode, InputKind kind) {
    if (S_ISREG(mode)) return 0;
    if (S_ISBLK(mode) && kind == InputKind::FileOrBlockDevice) return 0;
    if (S_ISDIR(mode)) return EISDIR;
    return ENOENT;
}

}  // namespace

Result<FileDescriptor> OpenInput(const std::filesystem::path& hostPath, InputKind kind) {
    // The kind is looked at before the open, because opening a FIFO waits for a writer; the
    // open itself does not wait either, in case the name was changed in between.
    struct stat info {};
    if (::stat(hostPath.c_str(), &info) != 0) return HostError(errno);
    if (int wrongKind = KindError(info.st_mode, kind)) return HostError(wrongKind);
    FileDescriptor fd(::open(hostPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid()) return HostError(errno);
    if (::fstat(fd.get(), &info) != 0) return HostError(errno);
    if (int wrongKind = KindError(info.st_mode, kind)) return HostError(wrongKind);
    int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) return HostError(errno);
    return fd;
}

}  // namespace yal::platform
