/*
 * Splits a safe save into Prepare, which writes and syncs a temporary file in the target's
 * directory, and Commit, which takes the lock and puts that file in place. file_ has a value only
 * while the new file waits; Commit refuses to run without it, and the destructor removes what is
 * left.
 */
#include "platform/files/prepared_replacement.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/files/descriptor_io.hpp"
#include "platform/files/dos_path.hpp"
#include "platform/files/file_lock.hpp"
#include "platform/host_error.hpp"
#include "platform/files/output_name.hpp"

namespace yal::platform {

Result<std::unique_ptr<PreparedReplacement>> PreparedReplacement::Prepare(std::string_view dosName,
                                                                          std::string_view bytes) {
    YAL_TRY_ASSIGN(std::string target, OutputPath(HostPath(dosName).string(), OutputWrite::Replacing));
    int error = 0;
    std::optional<ReplacementDirectory> directory = ReplacementDirectory::Of(target, error);
    if (!directory) return HostError(error);
    // OutputPath has refused whatever is no regular file or is write-protected.
    struct stat old {};
    bool present = directory->Stat(directory->name(), FollowLink::No, old);
    std::optional<TemporaryFile> file = directory->CreateTemporary(present ? &old : nullptr, error);
    if (!file) return HostError(error);
    error = WriteAllToDescriptor(file->fd.get(), bytes);
    // The content must be on the disk before the rename, or a crash could leave the name on an
    // incomplete file.
    if (error == 0 && ::fsync(file->fd.get()) != 0) error = errno;
    if (error != 0) {
        // No PreparedReplacement exists yet whose destructor would remove the file.
        directory->Remove(file->name);
        return HostError(error);
    }
    return std::unique_ptr<PreparedReplacement>(new PreparedReplacement(std::move(target), std::move(*directory), std::move(*file)));
}

PreparedReplacement::~PreparedReplacement() {
    if (file_) directory_.Remove(file_->name);
}

Status PreparedReplacement::Commit() {
    if (!file_) return HostError(EBADF);
    // Without the lock Commit returns with file_ still set, so it can be tried again.
    YAL_TRY_ASSIGN(auto lock, LockForReplacement(target_));
    if (int error = directory_.PutInPlace(file_->fd.get(), file_->name)) {
        directory_.Remove(file_->name);
        file_.reset();
        return HostError(error);
    }
    file_.reset();
    directory_.Sync();
    return {};
}

}  // namespace yal::platform
