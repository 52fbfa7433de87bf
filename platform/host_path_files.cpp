/*
 * Reads a whole file or standard input into a string, and replaces a file by way of a temporary
 * sibling that is renamed over it. Both readers share one loop that runs to the end of input. The
 * writer follows a symbolic link first, so that the link survives and the file behind it changes.
 * Failed system calls come back as errors made from errno.
 */
#include "platform/host_path_files.hpp"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/descriptor_io.hpp"
#include "platform/host_error.hpp"

namespace yal::platform {
namespace {

Result<std::string> ReadDescriptor(int fd) {
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            // A signal that arrives before any data was read is no failure; the read is repeated.
            if (errno == EINTR) continue;
            return HostError(errno);
        }
        if (n == 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

std::string LinkTarget(const std::string& hostPath) {
    std::error_code error;
    if (std::filesystem::is_symlink(hostPath, error)) {
        std::filesystem::path resolved = std::filesystem::weakly_canonical(hostPath, error);
        if (!error) return resolved.string();
    }
    return hostPath;
}

// mkstemp creates 0600; a new file gets what the user's umask gives any new file.
mode_t NewFileMode() {
    // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives
    // 0644.
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

Result<std::string> ReadHostPath(const std::string& hostPath) {
    int fd = ::open(hostPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return HostError(errno);
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        return HostError(EISDIR);
    }
    Result<std::string> bytes = ReadDescriptor(fd);
    ::close(fd);
    return bytes;
}

Result<std::string> ReadStandardInput() { return ReadDescriptor(STDIN_FILENO); }

Status ReplaceHostPath(const std::string& hostPath, std::string_view bytes) {
    std::string target = LinkTarget(hostPath);
    // The sibling lies in the target's directory because rename cannot cross file systems.
    // mkostemp overwrites the six X in place, so this string then holds the real name.
    std::string temporary = target + ".XXXXXX";
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    // The file is being made, so a missing name can only be a missing directory.
    if (fd < 0) return HostError(errno == ENOENT ? ENOTDIR : errno);
    struct stat old {};
    bool exists = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    (void)::fchmod(fd, exists ? (old.st_mode & 07777) : NewFileMode());
    int error = WriteAllToDescriptor(fd, bytes);
    // The data must be on disk before the rename, or a crash could leave the name on an incomplete
    // file. The first error is the one kept.
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return HostError(error);
    }
    return {};
}

}  // namespace yal::platform
