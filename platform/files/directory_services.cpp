/*
 * Carries out DOS directory, drive and attribute requests by system calls on the path that
 * HostPath finds. The current directory belongs to the process, so ChangeDirectory moves the base
 * from which later relative names are resolved. ClearReadOnly and RestoreProtection are a pair
 * built on one helper: the mode the first returns is what the second writes back.
 */
#include "platform/files/directory_services.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/files/dos_find.hpp"
#include "platform/files/dos_path.hpp"
#include "platform/files/file_identity.hpp"
#include "platform/host_error.hpp"

namespace yal::platform {
namespace {

// The callers' temporary path strings live until this has returned, so nothing disturbs errno
// between the failed call and its reading here.
Status Checked(int result) {
    if (result != 0) return HostError(errno);
    return {};
}

bool SameNode(const std::string& first, const std::string& second) { return SameFileAt(first, second); }

// Opened without following a link, so that a link in the file's place cannot pass the
// change on to its target; the change goes through the descriptor's name in /proc, since
// a descriptor opened only as a path takes no fchmod.
template <class NewMode>
Status ChangeModeOfRegularFile(const std::string& path, NewMode newMode) {
    int fd = ::open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return HostError(errno);
    struct stat info {};
    Status status;
    if (::fstat(fd, &info) != 0) {
        status = HostError(errno);
    } else if (!S_ISREG(info.st_mode)) {
        // O_PATH with O_NOFOLLOW opens a link itself instead of failing, so it is this branch that
        // refuses links, along with directories and devices.
        status = HostError(EACCES);
    } else {
        std::string byDescriptor = "/proc/self/fd/" + std::to_string(fd);
        // The mask drops the file type bits: 0100444 made writable is 0100644 and reaches chmod as
        // 0644.
        status = Checked(::chmod(byDescriptor.c_str(), newMode(info.st_mode) & 07777));
    }
    ::close(fd);
    return status;
}

}  // namespace

Status MakeDirectory(std::string_view dosName) { return Checked(::mkdir(HostPath(dosName).c_str(), 0777)); }

Status RemoveDirectory(std::string_view dosName) { return Checked(::rmdir(HostPath(dosName).c_str())); }

Status ChangeDirectory(std::string_view dosName) { return Checked(::chdir(HostPath(dosName).c_str())); }

std::optional<std::uint64_t> FreeDiskSpace(char driveLetter) {
    std::string root = DriveRoot(driveLetter).string();
    if (root.empty()) return std::nullopt;
    struct statvfs info {};
    if (::statvfs(root.c_str(), &info) != 0) return std::nullopt;
    // Counts the blocks open to ordinary users; the cast comes first so that the product is 64
    // bits wide.
    return static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
}

std::optional<std::uint8_t> OwnAttributes(std::string_view dosName) {
    std::string path = HostPath(dosName).string();
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return std::nullopt;
    if (S_ISLNK(info.st_mode)) return attribute::Archive;
    return AttributesOfHostFile(path);
}

Result<FileProtection> ClearReadOnly(std::string_view dosName) {
    FileProtection before;
    // Runs before the chmod and notes the old mode on the way: 0444 is returned while the file
    // becomes 0644.
    Status changed = ChangeModeOfRegularFile(HostPath(dosName).string(), [&](mode_t mode) {
        before.mode = mode & 07777;
        return mode | S_IWUSR;
    });
    if (!changed) return changed.error();
    return before;
}

Status RestoreProtection(std::string_view dosName, FileProtection protection) {
    return ChangeModeOfRegularFile(HostPath(dosName).string(),
                                   [&](mode_t) { return static_cast<mode_t>(protection.mode); });
}

bool IsCurrentDirectory(std::string_view dosName) { return SameNode(HostPath(dosName).string(), "."); }

bool IsDriveRoot(std::string_view dosName) {
    std::string path = HostPath(dosName).string();
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        std::string root = DriveRoot(letter).string();
        if (!root.empty() && SameNode(path, root)) return true;
    }
    return false;
}

}  // namespace yal::platform
