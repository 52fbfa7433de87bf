#include "platform/safe_file_save.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/descriptor_io.hpp"
#include "platform/dos_path.hpp"
#include "platform/file_descriptor.hpp"
#include "platform/file_replacement.hpp"
#include "platform/host_error.hpp"

namespace yal::platform {
namespace {

SaveFailure Failed(SaveStep step, int hostErrno) { return {step, HostError(hostErrno)}; }

// A second link to the file under a new name beside another: the name is taken with
// mkostemp, so it is one no one else uses, and freed again just before the link is made.
std::optional<std::string> LinkBeside(const std::string& file, const std::string& beside) {
    int error = 0;
    std::optional<TemporaryFile> name = CreateTemporaryBeside(beside, nullptr, error);
    if (!name) return std::nullopt;
    ::unlink(name->path.c_str());
    if (::link(file.c_str(), name->path.c_str()) != 0) return std::nullopt;
    return name->path;
}

// Keeps the old file under the backup name: as a second link while the new file is renamed
// over the old name, so the old name never goes missing. The link is made beside the
// backup and renamed over it, so that a kill at any moment leaves the earlier backup or
// the new one, never none. Returns whether the old file was moved (the file system has no
// links) and must come back if the save fails.
bool KeepBackup(const std::string& target, const std::string& backup) {
    if (std::optional<std::string> linked = LinkBeside(target, backup)) {
        if (::rename(linked->c_str(), backup.c_str()) == 0) return false;
        ::unlink(linked->c_str());
    }
    return ::rename(target.c_str(), backup.c_str()) == 0;
}

int WriteAndSync(int fd, std::string_view bytes) {
    if (int error = WriteAllToDescriptor(fd, bytes)) return error;
    if (::fsync(fd) != 0) return errno;
    return 0;
}

std::optional<SaveFailure> SaveTo(const std::string& target, std::string_view bytes, std::string_view backupDosName) {
    struct stat old {};
    bool present = ::lstat(target.c_str(), &old) == 0;
    // A directory, FIFO or device under the name is never replaced by a file; a link that
    // stands there itself (the name is what is replaced) may be.
    if (present && !S_ISREG(old.st_mode) && !S_ISLNK(old.st_mode)) return Failed(SaveStep::Create, EACCES);
    bool exists = present && S_ISREG(old.st_mode);
    if (exists && IsWriteProtected(old)) return Failed(SaveStep::Create, EACCES);

    int error = 0;
    std::optional<TemporaryFile> temporary = CreateTemporaryBeside(target, exists ? &old : nullptr, error);
    if (!temporary) return Failed(SaveStep::Create, error);
    error = WriteAndSync(temporary->fd.get(), bytes);
    if (::close(temporary->fd.release()) != 0 && error == 0) error = errno;
    if (error != 0) {
        ::unlink(temporary->path.c_str());
        return Failed(SaveStep::Write, error);
    }

    std::string backup = backupDosName.empty() ? std::string() : HostPath(backupDosName).string();
    if (backup == target) backup.clear();  // a file named like its own backup keeps none
    bool moved = exists && !backup.empty() && KeepBackup(target, backup);
    if (::rename(temporary->path.c_str(), target.c_str()) != 0) {
        error = errno;
        if (moved) ::rename(backup.c_str(), target.c_str());
        ::unlink(temporary->path.c_str());
        return Failed(SaveStep::Write, error);
    }
    SyncDirectoryOf(target);
    return std::nullopt;
}

}  // namespace

std::optional<SaveFailure> SaveFileSafely(std::string_view dosName, std::string_view bytes,
                                          std::string_view backupDosName) {
    return SaveTo(ReplacementTarget(dosName), bytes, backupDosName);
}

std::optional<SaveFailure> SaveHostFileSafely(const std::string& hostPath, std::string_view bytes) {
    return SaveTo(HostReplacementTarget(hostPath), bytes, {});
}

std::optional<SaveFailure> ReplaceNameSafely(std::string_view dosName, std::string_view bytes) {
    return SaveTo(HostPath(dosName).string(), bytes, {});
}

std::optional<SaveFailure> CheckSaveIsPossible(std::string_view dosName) {
    std::string target = ReplacementTarget(dosName);
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode) && IsWriteProtected(old))
        return Failed(SaveStep::Create, EACCES);
    int error = 0;
    std::optional<TemporaryFile> probe = CreateTemporaryBeside(target, nullptr, error);
    if (!probe) return Failed(SaveStep::Create, error);
    ::unlink(probe->path.c_str());
    return std::nullopt;
}

}  // namespace yal::platform
