#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/files/file_descriptor.hpp"
#include "platform/host_error.hpp"
#include "platform/result.hpp"

namespace yal::platform {


// How long a replacement of a file waits for another holder of its lock: long enough for
// another save to end, far shorter than a serial print, which holds it for its whole run.
inline constexpr std::chrono::milliseconds kReplacementPatience{1000};

// An advisory lock on a whole file, held for as long as the object lives: an open file
// description lock, which other opens and closes of the file in the same program leave
// alone, and which reaches the server on NFS and SMB/CIFS shares, so that programs on two
// computers exclude each other. Programs that do not ask for it are not stopped.
//
// The lock belongs to the file's name, not to one file: it is always taken on the file the
// name leads to once it is granted, and every replacement of a file in the suite takes it
// before it renames its new file over the name (see LockForReplacement). So a file replaced
// while a lock is waited for is locked anew under its name, and no file is put under a
// name while another holds the name's lock.
class FileLock {
public:
    ~FileLock();  // closing the descriptor gives the lock back
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Locks the file a DOS name leads to. While another holds the lock, whileWaiting is
    // called once and the lock is asked for again until patience runs out (kLockViolation).
    static Result<std::unique_ptr<FileLock>> Acquire(std::string_view dosName, std::chrono::milliseconds patience,
                                                     const std::function<void()>& whileWaiting = {});
    // The same for a file named by its host path.
    static Result<std::unique_ptr<FileLock>> AcquireHost(const std::string& hostPath,
                                                         std::chrono::milliseconds patience,
                                                         const std::function<void()>& whileWaiting = {});

private:
    explicit FileLock(FileDescriptor fd);
    FileDescriptor fd_;
};

// The lock a replacement of the file at hostPath holds from before its new file is made
// until that file is in place. Nothing to lock gives an empty pointer and the replacement
// goes on: no regular file at the name, a file system that keeps no locks (as before
// locks existed), or a file this program holds the lock of itself (a serial print storing
// its number). A lock another holds past patience gives kLockViolation.
Result<std::unique_ptr<FileLock>> LockForReplacement(const std::string& hostPath,
                                                     std::chrono::milliseconds patience = kReplacementPatience);

}  // namespace yal::platform
