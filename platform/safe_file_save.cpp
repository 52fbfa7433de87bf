#include "platform/safe_file_save.hpp"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/descriptor_io.hpp"
#include "platform/dos_path.hpp"
#include "platform/file_descriptor.hpp"
#include "platform/host_error.hpp"

namespace yal::platform {
namespace {

// Room left in a file name for the temporary file's ending (".yal-" and six letters).
constexpr std::size_t kMaxStemBytes = 200;

SaveFailure Failed(SaveStep step, int hostErrno) { return {step, HostError(hostErrno)}; }

// The file a name stands for; a symbolic link is followed, so that saving keeps the link.
std::string TargetPath(std::string_view dosName) {
    std::filesystem::path path = HostPath(dosName);
    std::error_code error;
    if (std::filesystem::is_symlink(path, error)) {
        std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
        if (!error) return resolved.string();
    }
    return path.string();
}

bool IsWriteProtected(const struct stat& info) { return (info.st_mode & 0222) == 0; }

// The new file beside the target, created exclusively (mkostemp opens with O_EXCL, so a
// name planted there, a symbolic link included, is never opened) under a name no one else
// uses.
struct Temporary {
    FileDescriptor fd;
    std::string path;
};

std::optional<Temporary> CreateTemporaryBeside(const std::string& target, int& error) {
    std::filesystem::path path(target);
    std::string stem = path.filename().string().substr(0, kMaxStemBytes);
    std::string name = (path.parent_path() / (stem + ".yal-XXXXXX")).string();
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return std::nullopt;
    }
    return Temporary{FileDescriptor(fd), name};
}

// The new name reaches the disk with the data, so that after a power failure the file is
// either the old one or the new one.
void SyncDirectoryOf(const std::string& target) {
    std::string directory = std::filesystem::path(target).parent_path().string();
    FileDescriptor fd(::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid()) (void)::fsync(fd.get());
}

// A second link to the file under a new name beside another: the name is taken with
// mkostemp, so it is one no one else uses, and freed again just before the link is made.
std::optional<std::string> LinkBeside(const std::string& file, const std::string& beside) {
    int error = 0;
    std::optional<Temporary> name = CreateTemporaryBeside(beside, error);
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

Result<PendingReplacement> BeginReplacementOf(const std::string& target) {
    struct stat old {};
    bool present = ::lstat(target.c_str(), &old) == 0;
    // A directory, FIFO or device under the name is never replaced by a file; a link that
    // stands there itself (the name is what is replaced) may be.
    if (present && !S_ISREG(old.st_mode) && !S_ISLNK(old.st_mode)) return HostError(EACCES);
    bool exists = present && S_ISREG(old.st_mode);
    if (exists && IsWriteProtected(old)) return HostError(EACCES);

    int error = 0;
    std::optional<Temporary> temporary = CreateTemporaryBeside(target, error);
    if (!temporary) return HostError(error);
    // mkostemp makes the file for its owner only; a new file gets what a plain creation
    // would have given it.
    mode_t mask = ::umask(0);
    ::umask(mask);
    (void)::fchmod(temporary->fd.get(), exists ? (old.st_mode & 07777) : (0666 & ~mask));
    return PendingReplacement{temporary->fd.release(), temporary->path, target, exists};
}

std::optional<SaveFailure> SaveTo(const std::string& target, std::string_view bytes, std::string_view backupDosName) {
    Result<PendingReplacement> pending = BeginReplacementOf(target);
    if (!pending) return SaveFailure{SaveStep::Create, pending.error()};
    if (int error = WriteAllToDescriptor(pending->fd, bytes)) {
        AbandonReplacement(*pending);
        return Failed(SaveStep::Write, error);
    }
    if (Status finished = FinishReplacement(*pending, backupDosName); !finished)
        return SaveFailure{SaveStep::Write, finished.error()};
    return std::nullopt;
}

}  // namespace

Status FinishReplacement(PendingReplacement& pending, std::string_view backupDosName) {
    int error = ::fsync(pending.fd) != 0 ? errno : 0;
    if (::close(pending.fd) != 0 && error == 0) error = errno;
    pending.fd = -1;
    if (error != 0) {
        ::unlink(pending.temporaryPath.c_str());
        return HostError(error);
    }
    std::string backup = backupDosName.empty() ? std::string() : HostPath(backupDosName).string();
    if (backup == pending.targetPath) backup.clear();  // a file named like its own backup keeps none
    bool moved = pending.targetExisted && !backup.empty() && KeepBackup(pending.targetPath, backup);
    if (::rename(pending.temporaryPath.c_str(), pending.targetPath.c_str()) != 0) {
        error = errno;
        if (moved) ::rename(backup.c_str(), pending.targetPath.c_str());
        ::unlink(pending.temporaryPath.c_str());
        return HostError(error);
    }
    SyncDirectoryOf(pending.targetPath);
    return {};
}

void AbandonReplacement(PendingReplacement& pending) {
    if (pending.fd >= 0) ::close(pending.fd);
    pending.fd = -1;
    ::unlink(pending.temporaryPath.c_str());
}

Result<PendingReplacement> BeginReplacement(std::string_view dosName) { return BeginReplacementOf(TargetPath(dosName)); }

std::optional<SaveFailure> SaveFileSafely(std::string_view dosName, std::string_view bytes,
                                          std::string_view backupDosName) {
    return SaveTo(TargetPath(dosName), bytes, backupDosName);
}

std::optional<SaveFailure> ReplaceNameSafely(std::string_view dosName, std::string_view bytes) {
    return SaveTo(HostPath(dosName).string(), bytes, {});
}

std::optional<SaveFailure> CheckSaveIsPossible(std::string_view dosName) {
    std::string target = TargetPath(dosName);
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode) && IsWriteProtected(old))
        return Failed(SaveStep::Create, EACCES);
    int error = 0;
    std::optional<Temporary> probe = CreateTemporaryBeside(target, error);
    if (!probe) return Failed(SaveStep::Create, error);
    ::unlink(probe->path.c_str());
    return std::nullopt;
}

}  // namespace yal::platform
