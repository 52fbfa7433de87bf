/*
 * Gives programs file access by DOS name: HostPath turns the name into a host path, a POSIX call
 * does the work, and HostError turns errno into a DOS error. Writing, appending and creating share
 * WriteWithFlags and differ in a single open flag. WriteFileBytes truncates the file in place,
 * whereas ReplaceFileSafely leaves the old content until the new is complete.
 */
#include "platform/host_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/descriptor_io.hpp"
#include "platform/dos_path.hpp"
#include "platform/host_error.hpp"
#include "platform/safe_file_save.hpp"

namespace yal::platform {
namespace {

// Owns one descriptor and closes it at the end of the scope; copying is deleted because two owners
// would close it twice. A negative value from a failed open may be held and is not closed.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    int release() {
        int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

Status WriteAll(int fd, std::string_view bytes) {
    if (int error = WriteAllToDescriptor(fd, bytes)) return HostError(error);
    return {};
}

Status WriteWithFlags(const std::string& path, std::string_view bytes, int flags) {
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0666));
    if (fd.get() < 0) return HostError(errno);
    if (auto written = WriteAll(fd.get(), bytes); !written) return written;
    // close() can report a write error that was delayed until then, which the destructor would
    // drop. release() comes first so that the descriptor is not closed a second time.
    if (::close(fd.release()) != 0) return HostError(errno);
    return {};
}

}  // namespace

Result<std::string> ReadFileBytes(std::string_view dosName) {
    FileDescriptor fd(::open(HostPath(dosName).c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) return HostError(errno);
    struct stat info {};
    // A directory can be opened for reading without an error, so it is refused here with DOS error
    // 5.
    if (::fstat(fd.get(), &info) == 0 && S_ISDIR(info.st_mode)) return HostError(EACCES);
    std::string bytes;
    char buffer[65536];
    for (;;) {
        // A short read is not the end, only 0 is: with full reads, 70000 bytes arrive as 65536,
        // 4464 and then 0.
        ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return HostError(errno);
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

Status WriteFileBytes(std::string_view dosName, std::string_view bytes) {
    return WriteWithFlags(HostPath(dosName).string(), bytes, O_TRUNC);
}

Status AppendFileBytes(std::string_view dosName, std::string_view bytes) {
    return WriteWithFlags(HostPath(dosName).string(), bytes, O_APPEND);
}

Status CreateNewFile(std::string_view dosName) {
    // With O_EXCL an existing name, even a dangling link, fails with EEXIST, which becomes DOS
    // error 5.
    return WriteWithFlags(HostPath(dosName).string(), {}, O_EXCL);
}

Status ReplaceFileSafely(std::string_view dosName, std::string_view bytes) {
    if (auto failure = SaveFileSafely(dosName, bytes)) return failure->error;
    return {};
}

Status RemoveFile(std::string_view dosName) {
    if (::unlink(HostPath(dosName).c_str()) != 0) return HostError(errno);
    return {};
}

Status RenameFile(std::string_view fromDosName, std::string_view toDosName) {
    std::string to = HostPath(toDosName).string();
    // DOS refuses to rename onto an existing name.
    if (::access(to.c_str(), F_OK) == 0) return HostError(EEXIST);
    // rename() would silently replace an existing file, hence the check before it. A move to
    // another file system fails with EXDEV, DOS error 17.
    if (::rename(HostPath(fromDosName).c_str(), to.c_str()) != 0) return HostError(errno);
    return {};
}

// Links are followed, and a failing stat() also gives false, so false does not prove that the name
// is free.
bool IsExistingFile(std::string_view dosName) {
    struct stat info {};
    return ::stat(HostPath(dosName).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool IsExistingDirectory(std::string_view dosName) {
    struct stat info {};
    return ::stat(HostPath(dosName).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace yal::platform
