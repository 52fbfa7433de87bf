#include "platform/file_replacement.hpp"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/dos_path.hpp"

namespace yal::platform {
namespace {

// Room left in a file name for the temporary file's ending (".yal-" and six letters).
constexpr std::size_t kMaxStemBytes = 200;

}  // namespace

std::string ReplacementTarget(std::string_view dosName) { return HostReplacementTarget(HostPath(dosName).string()); }

std::string HostReplacementTarget(const std::string& hostPath) {
    std::filesystem::path path = hostPath;
    std::error_code error;
    if (std::filesystem::is_symlink(path, error)) {
        std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
        if (!error) return resolved.string();
    }
    return path.string();
}

std::optional<TemporaryFile> CreateTemporaryBeside(const std::string& target, const struct stat* old, int& error) {
    std::filesystem::path path(target);
    std::string stem = path.filename().string().substr(0, kMaxStemBytes);
    std::string name = (path.parent_path() / (stem + ".yal-XXXXXX")).string();
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return std::nullopt;
    }
    // mkostemp makes the file for its owner only; a new file gets what a plain creation
    // would have given it.
    mode_t mask = ::umask(0);
    ::umask(mask);
    (void)::fchmod(fd, old ? (old->st_mode & 07777) : (0666 & ~mask));
    return TemporaryFile{FileDescriptor(fd), name};
}

void SyncDirectoryOf(const std::string& target) {
    std::string directory = std::filesystem::path(target).parent_path().string();
    FileDescriptor fd(::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid()) (void)::fsync(fd.get());
}

}  // namespace yal::platform
