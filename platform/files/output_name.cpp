#include "platform/files/output_name.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include "platform/cp437.hpp"
#include "platform/files/file_replacement.hpp"
#include "platform/host_error.hpp"

namespace yal::platform {
namespace {

// As many links in a row as the kernel follows before it gives up (ELOOP).
constexpr int kMaxLinks = 40;

std::string DirectoryOf(const std::string& path) {
    std::string directory = std::filesystem::path(path).parent_path().string();
    return directory.empty() ? "." : directory;
}

Error Refused(const std::string& path, const char* why) {
    return Error{Cp437("Zugriff verweigert: ") + HostTextToCp437(path) + Cp437(why), DosErrorFromErrno(EACCES)};
}

// A link its directory's owner or the running user made says where their own files go;
// any other user's link may point anywhere.
bool MayFollow(const std::string& link, const struct stat& linkInfo) {
    if (linkInfo.st_uid == ::geteuid()) return true;
    struct stat directory {};
    return ::stat(DirectoryOf(link).c_str(), &directory) == 0 && directory.st_uid == linkInfo.st_uid;
}

// The path the link at path points to; a relative target counts from the link's directory.
Result<std::string> LinkTarget(const std::string& path, const struct stat& linkInfo) {
    std::vector<char> target(static_cast<std::size_t>(linkInfo.st_size > 0 ? linkInfo.st_size : 255) + 1);
    ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    if (length < 0) return HostError(errno);
    if (static_cast<std::size_t>(length) == target.size()) return HostError(ENAMETOOLONG);  // it grew meanwhile
    std::filesystem::path pointed(std::string(target.data(), static_cast<std::size_t>(length)));
    if (pointed.is_absolute()) return pointed.string();
    return (std::filesystem::path(DirectoryOf(path)) / pointed).string();
}

}  // namespace

Result<std::string> OutputPath(const std::string& hostPath, OutputWrite write) {
    std::string path = hostPath;
    struct stat info {};
    for (int links = 0;; ++links) {
        // Nothing there yet (or a directory on the way that cannot be searched): the
        // writer's own create or open reports what stands in the way.
        if (::lstat(path.c_str(), &info) != 0) return path;
        if (!S_ISLNK(info.st_mode)) break;
        if (links == kMaxLinks) return HostError(ELOOP);
        if (!MayFollow(path, info)) return Refused(path, " ist eine Verknüpfung eines anderen Benutzers");
        YAL_TRY_ASSIGN(path, LinkTarget(path, info));
    }
    if (S_ISDIR(info.st_mode)) return HostError(EISDIR);
    if (!S_ISREG(info.st_mode)) return Refused(hostPath, " ist keine Datei (ein Gerät oder eine Pipe)");
    if (IsWriteProtected(info)) return HostError(EACCES);
    if (write == OutputWrite::InPlace && info.st_nlink > 1 && info.st_uid != ::geteuid())
        return Refused(hostPath, " ist ein weiterer Name der Datei eines anderen Benutzers");
    return path;
}

}  // namespace yal::platform
