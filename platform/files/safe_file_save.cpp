#include "platform/files/safe_file_save.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/files/descriptor_io.hpp"
#include "platform/files/dos_path.hpp"
#include "platform/files/file_descriptor.hpp"
#include "platform/files/file_lock.hpp"
#include "platform/files/file_replacement.hpp"
#include "platform/host_error.hpp"
#include "platform/files/output_name.hpp"

namespace yal::platform {
namespace {

SaveFailure Failed(SaveStep step, int hostErrno) { return {step, HostError(hostErrno)}; }

// Keeps the old file under the backup name: as a second link while the new file is renamed
// over the old name, so the old name never goes missing. The link is made beside the
// backup and renamed over it, so that a kill at any moment leaves the earlier backup or
// the new one, never none. Returns whether the old file was moved (the file system has no
// links) and must come back if the save fails.
bool KeepBackup(const ReplacementDirectory& directory, const ReplacementDirectory& backup) {
    if (std::optional<std::string> linked = directory.LinkBeside(directory.name(), backup)) {
        if (backup.RenameInto(*linked, backup, backup.name()) == 0) return false;
        backup.Remove(*linked);
    }
    return directory.RenameInto(directory.name(), backup, backup.name()) == 0;
}

int WriteAndSync(int fd, std::string_view bytes, Durability durability) {
    if (int error = WriteAllToDescriptor(fd, bytes)) return error;
    if (durability == Durability::Synced && ::fsync(fd) != 0) return errno;
    return 0;
}

// The directory the backup goes into, when there is to be one: none for a file named like
// its own backup, and none when that directory cannot be opened (the backup is best effort).
std::optional<ReplacementDirectory> BackupDirectory(const ReplacementDirectory& directory, const std::string& target,
                                                    std::string_view backupDosName) {
    if (backupDosName.empty()) return std::nullopt;
    std::string backup = HostPath(backupDosName).string();
    if (backup == target) return std::nullopt;
    int error = 0;
    return directory.OfOther(backup, error);
}

std::optional<SaveFailure> SaveTo(const std::string& target, std::string_view bytes, std::string_view backupDosName,
                                  Durability durability) {
    int error = 0;
    std::optional<ReplacementDirectory> directory = ReplacementDirectory::Of(target, error);
    if (!directory) return Failed(SaveStep::Create, error);
    struct stat old {};
    bool present = directory->Stat(directory->name(), FollowLink::No, old);
    // A directory, FIFO or device under the name is never replaced by a file; a link that
    // stands there itself (the name is what is replaced) may be.
    if (present && !S_ISREG(old.st_mode) && !S_ISLNK(old.st_mode)) return Failed(SaveStep::Create, EACCES);
    bool exists = present && S_ISREG(old.st_mode);
    if (exists && IsWriteProtected(old)) return Failed(SaveStep::Create, EACCES);
    // Held until the new file is in place: a file a serial print is printing from is not
    // replaced under it.
    auto lock = exists ? LockForReplacement(target) : Result<std::unique_ptr<FileLock>>(nullptr);
    if (!lock) return SaveFailure{SaveStep::Create, lock.error()};

    std::optional<TemporaryFile> temporary = directory->CreateTemporary(exists ? &old : nullptr, error);
    if (!temporary) return Failed(SaveStep::Create, error);
    // The file stays open until it is in place (an unnamed one would be gone when closed);
    // its closing then tells nothing more, its data being on the disk already.
    if ((error = WriteAndSync(temporary->fd.get(), bytes, durability)) != 0) {
        directory->Remove(temporary->name);
        return Failed(SaveStep::Write, error);
    }

    std::optional<ReplacementDirectory> backup =
        exists ? BackupDirectory(*directory, target, backupDosName) : std::nullopt;
    bool moved = backup && KeepBackup(*directory, *backup);
    if ((error = directory->PutInPlace(temporary->fd.get(), temporary->name)) != 0) {
        if (moved) backup->RenameInto(backup->name(), *directory, directory->name());
        directory->Remove(temporary->name);
        return Failed(SaveStep::Write, error);
    }
    if (durability == Durability::Synced) directory->Sync();
    return std::nullopt;
}

}  // namespace

std::optional<SaveFailure> SaveFileSafely(std::string_view dosName, std::string_view bytes,
                                          std::string_view backupDosName) {
    return SaveHostFileSafely(HostPath(dosName).string(), bytes, backupDosName);
}

std::optional<SaveFailure> SaveHostFileSafely(const std::string& hostPath, std::string_view bytes,
                                              std::string_view backupDosName, Durability durability) {
    Result<std::string> target = OutputPath(hostPath, OutputWrite::Replacing);
    if (!target) return SaveFailure{SaveStep::Create, target.error()};
    return SaveTo(*target, bytes, backupDosName, durability);
}

std::optional<SaveFailure> ReplaceNameSafely(std::string_view dosName, std::string_view bytes) {
    return SaveTo(HostPath(dosName).string(), bytes, {}, Durability::Synced);
}

}  // namespace yal::platform
