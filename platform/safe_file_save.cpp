#include "platform/safe_file_save.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/descriptor_io.hpp"
#include "platform/dos_path.hpp"
#include "platform/host_error.hpp"

namespace yal::platform {
namespace {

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

// Keeps the old file under the backup name: as a second link while the new file is renamed
// over the old name, so the old name never goes missing. Returns whether the old file was
// moved (the link was not possible) and must come back if the save fails.
bool KeepBackup(const std::string& target, const std::string& backup) {
    ::unlink(backup.c_str());
    if (::link(target.c_str(), backup.c_str()) == 0) return false;
    return ::rename(target.c_str(), backup.c_str()) == 0;
}

}  // namespace

std::optional<SaveFailure> SaveFileSafely(std::string_view dosName, std::string_view bytes,
                                          std::string_view backupDosName) {
    std::string target = TargetPath(dosName);
    std::string temporary = target + ".yal-new";
    struct stat old {};
    bool exists = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);

    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return Failed(SaveStep::Create, errno);
    if (exists) (void)::fchmod(fd, old.st_mode & 07777);
    int error = WriteAllToDescriptor(fd, bytes);
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return Failed(SaveStep::Write, error);
    }

    std::string backup = backupDosName.empty() ? std::string() : HostPath(backupDosName).string();
    if (backup == target) backup.clear();  // a file named like its own backup keeps none
    bool moved = exists && !backup.empty() && KeepBackup(target, backup);
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        error = errno;
        if (moved) ::rename(backup.c_str(), target.c_str());
        ::unlink(temporary.c_str());
        return Failed(SaveStep::Write, error);
    }
    return std::nullopt;
}

}  // namespace yal::platform
