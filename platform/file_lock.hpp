#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/file_descriptor.hpp"
#include "platform/result.hpp"

namespace yal::platform {

// The DOS error number of a lock that was not granted in time (DOS: lock violation).
inline constexpr int kLockViolation = 33;

// An advisory lock on a whole file, held for as long as the object lives: an open file
// description lock, which other opens and closes of the file in the same program leave
// alone, and which reaches the server on NFS and SMB/CIFS shares, so that programs on two
// computers exclude each other. Programs that do not ask for it are not stopped.
class FileLock {
public:
    ~FileLock() = default;  // closing the descriptor gives the lock back
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Locks the file a DOS name leads to. While another holds the lock, whileWaiting is
    // called once and the lock is asked for again until patience runs out (kLockViolation).
    // A file that was replaced under its name while waiting (a safe save renames a new file
    // over it) is locked anew under that name, so the lock is always on the file that the
    // name now stands for.
    static Result<std::unique_ptr<FileLock>> Acquire(std::string_view dosName, std::chrono::milliseconds patience,
                                                     const std::function<void()>& whileWaiting = {});

private:
    explicit FileLock(FileDescriptor fd) : fd_(std::move(fd)) {}
    FileDescriptor fd_;
};

}  // namespace yal::platform
