#include "platform/file_lock.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>
#include <thread>

#include "platform/cp437.hpp"
#include "platform/dos_path.hpp"
#include "platform/host_error.hpp"
#include "platform/input_file.hpp"

namespace yal::platform {
namespace {

constexpr std::chrono::milliseconds kRetryInterval{100};

enum class Attempt { Locked, Busy, Replaced };

// A file that may be written to is locked for writing; one that may only be read (the
// serial number will not be stored then) for reading, which still keeps writers out.
Result<FileDescriptor> OpenForLocking(const std::string& path, short& lockType) {
    auto checked = OpenInput(path);  // a FIFO or device is no file to lock
    if (!checked) return checked.error();
    FileDescriptor fd(::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC));
    lockType = F_WRLCK;
    if (fd.valid()) return fd;
    lockType = F_RDLCK;
    return std::move(*checked);
}

bool StillUnderItsName(int fd, const std::string& path) {
    struct stat held {}, named {};
    return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

Result<Attempt> TryLock(int fd, short lockType, const std::string& path) {
    struct flock lock {};
    lock.l_type = lockType;
    lock.l_whence = SEEK_SET;  // start 0, length 0: the whole file, however it grows
    if (::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
        if (errno == EAGAIN || errno == EACCES) return Attempt::Busy;
        return HostError(errno);
    }
    return StillUnderItsName(fd, path) ? Attempt::Locked : Attempt::Replaced;
}

Error NotGrantedInTime() { return Error{Cp437("Datei ist gesperrt"), kLockViolation}; }

}  // namespace

Result<std::unique_ptr<FileLock>> FileLock::Acquire(std::string_view dosName, std::chrono::milliseconds patience,
                                                    const std::function<void()>& whileWaiting) {
    const std::string path = HostPath(dosName).string();
    const auto deadline = std::chrono::steady_clock::now() + patience;
    bool told = false;
    for (;;) {
        short lockType = F_WRLCK;
        auto fd = OpenForLocking(path, lockType);
        if (!fd) return fd.error();
        auto attempt = TryLock(fd->get(), lockType, path);
        if (!attempt) return attempt.error();
        if (*attempt == Attempt::Locked) return std::unique_ptr<FileLock>(new FileLock(std::move(*fd)));
        if (*attempt == Attempt::Replaced) continue;
        if (std::chrono::steady_clock::now() >= deadline) return NotGrantedInTime();
        if (!told && whileWaiting) whileWaiting();
        told = true;
        std::this_thread::sleep_for(kRetryInterval);
    }
}

}  // namespace yal::platform
