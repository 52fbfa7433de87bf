#include "platform/files/file_lock.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>

#include "platform/cp437.hpp"
#include "platform/files/dos_path.hpp"
#include "platform/files/file_identity.hpp"
#include "platform/host_error.hpp"
#include "platform/files/input_file.hpp"

namespace yal::platform {
namespace {

constexpr std::chrono::milliseconds kRetryInterval{100};

enum class Attempt { Locked, Busy, Replaced };

// The files this program holds the lock of. An open file description lock keeps out every
// other open of the file, this program's own included, so a program that replaces a file
// it holds the lock of must know that the lock is its own.
class HeldLocks {
public:
    static HeldLocks& Instance() {
        static HeldLocks held;
        return held;
    }
    void Add(const FileIdentity& file) {
        std::lock_guard<std::mutex> guard(mutex_);
        files_.insert(file);
    }
    void Remove(const FileIdentity& file) {
        std::lock_guard<std::mutex> guard(mutex_);
        if (auto found = files_.find(file); found != files_.end()) files_.erase(found);
    }
    bool Holds(const FileIdentity& file) {
        std::lock_guard<std::mutex> guard(mutex_);
        return files_.count(file) != 0;
    }

private:
    std::mutex mutex_;
    std::multiset<FileIdentity> files_;
};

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
    std::optional<FileIdentity> held = IdentityOfOpenFile(fd);
    return held && held == IdentityOfPath(path);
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

bool IsRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool HeldHere(const std::string& path) {
    std::optional<FileIdentity> file = IdentityOfPath(path);
    return file && HeldLocks::Instance().Holds(*file);
}

}  // namespace

FileLock::FileLock(FileDescriptor fd) : fd_(std::move(fd)) {
    if (auto identity = IdentityOfOpenFile(fd_.get())) HeldLocks::Instance().Add(*identity);
}

FileLock::~FileLock() {
    if (auto identity = IdentityOfOpenFile(fd_.get())) HeldLocks::Instance().Remove(*identity);
}

Result<std::unique_ptr<FileLock>> FileLock::Acquire(std::string_view dosName, std::chrono::milliseconds patience,
                                                    const std::function<void()>& whileWaiting) {
    return AcquireHost(HostPath(dosName).string(), patience, whileWaiting);
}

Result<std::unique_ptr<FileLock>> FileLock::AcquireHost(const std::string& path, std::chrono::milliseconds patience,
                                                        const std::function<void()>& whileWaiting) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    bool told = false;
    for (;;) {
        short lockType = F_WRLCK;
        YAL_TRY_ASSIGN(auto fd, OpenForLocking(path, lockType));
        YAL_TRY_ASSIGN(auto attempt, TryLock(fd.get(), lockType, path));
        if (attempt == Attempt::Locked) return std::unique_ptr<FileLock>(new FileLock(std::move(fd)));
        if (attempt == Attempt::Replaced) continue;
        if (std::chrono::steady_clock::now() >= deadline) return NotGrantedInTime();
        if (!told && whileWaiting) whileWaiting();
        told = true;
        std::this_thread::sleep_for(kRetryInterval);
    }
}

Result<std::unique_ptr<FileLock>> LockForReplacement(const std::string& hostPath, std::chrono::milliseconds patience) {
    if (!IsRegularFile(hostPath) || HeldHere(hostPath)) return std::unique_ptr<FileLock>();
    auto lock = FileLock::AcquireHost(hostPath, patience);
    if (!lock && lock.error().code == kLockViolation) return lock.error();
    if (!lock) return std::unique_ptr<FileLock>();
    return std::move(*lock);
}

}  // namespace yal::platform
