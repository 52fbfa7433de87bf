#include "platform/output_file.hpp"

#include <fcntl.h>

#include <cerrno>

#include "platform/host_error.hpp"

namespace yal::platform {

Result<FileDescriptor> OpenOutput(const std::string& hostPath, int flags) {
    FileDescriptor fd(::open(hostPath.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | flags, 0666));
    if (!fd.valid()) return HostError(errno);
    // Writes wait as they always do once the file is open.
    int mode = ::fcntl(fd.get(), F_GETFL);
    if (mode < 0 || ::fcntl(fd.get(), F_SETFL, mode & ~O_NONBLOCK) != 0) return HostError(errno);
    return fd;
}

}  // namespace yal::platform
