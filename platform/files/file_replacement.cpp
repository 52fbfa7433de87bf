#include "platform/files/file_replacement.hpp"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>


namespace yal::platform {
namespace {

// Room left in a file name for the temporary file's ending (".yal-" and six letters).
constexpr std::size_t kMaxStemBytes = 200;
// Names tried before giving up; each is one of 62^6, so a second try is rare already.
constexpr int kNameAttempts = 100;

// Six letters or digits, new for every call (also in a process just forked).
std::string RandomLetters() {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[6];
    if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
        auto now = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
        now ^= static_cast<unsigned long long>(::getpid()) << 40;
        for (unsigned char& byte : bytes) {
            byte = static_cast<unsigned char>(now);
            now = now * 6364136223846793005ULL + 1442695040888963407ULL;
        }
    }
    std::string letters;
    for (unsigned char byte : bytes) letters += kLetters[byte % (sizeof kLetters - 1)];
    return letters;
}

std::string TemporaryNameFor(const std::string& name) {
    return name.substr(0, kMaxStemBytes) + ".yal-" + RandomLetters();
}

// Calls make with fresh temporary names for a file named name until one is free: make
// returns 0 or the errno, and only EEXIST (the name is taken) asks for another.
template <typename Make>
int WithFreeName(const std::string& name, std::string& chosen, Make make) {
    int error = EEXIST;
    for (int attempt = 0; attempt < kNameAttempts && error == EEXIST; ++attempt) {
        chosen = TemporaryNameFor(name);
        error = make(chosen);
    }
    return error;
}

}  // namespace

std::optional<ReplacementDirectory> ReplacementDirectory::Of(const std::string& path, int& error) {
    std::filesystem::path file(path);
    std::string name = file.filename().string();
    // A name that ends in a slash, "." or ".." is a directory, never a file to replace.
    if (name.empty() || name == "." || name == "..") {
        error = EISDIR;
        return std::nullopt;
    }
    std::string directory = file.parent_path().string();
    const char* opened = directory.empty() ? "." : directory.c_str();
    FileDescriptor fd(::open(opened, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A directory one may write into but not list still takes the file; only its sync,
    // which needs it open for reading, is then left out.
    if (!fd.valid() && errno == EACCES) fd = FileDescriptor(::open(opened, O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid()) {
        error = errno;
        return std::nullopt;
    }
    return ReplacementDirectory(std::move(fd), std::move(directory), std::move(name));
}

std::optional<ReplacementDirectory> ReplacementDirectory::OfOther(const std::string& path, int& error) const {
    std::filesystem::path file(path);
    if (file.parent_path().string() != path_) return Of(path, error);
    FileDescriptor fd(::fcntl(fd_.get(), F_DUPFD_CLOEXEC, 0));
    if (!fd.valid()) {
        error = errno;
        return std::nullopt;
    }
    return ReplacementDirectory(std::move(fd), path_, file.filename().string());
}

bool ReplacementDirectory::Stat(const std::string& name, FollowLink follow, struct stat& info) const {
    return ::fstatat(fd_.get(), name.c_str(), &info, follow == FollowLink::Yes ? 0 : AT_SYMLINK_NOFOLLOW) == 0;
}

std::optional<TemporaryFile> ReplacementDirectory::CreateTemporary(const struct stat* old, int& error) const {
    // A new file is made as a plain creation would make it (the umask applies); one that
    // replaces another starts as its owner's only and then gets the old file's permissions.
    const mode_t mode = old ? 0600 : 0666;
    int fd = -1;
    std::string chosen;
    // An unnamed file is linked later through /proc; without /proc it gets its name now.
    if (::access("/proc/self/fd", F_OK) == 0) fd = ::openat(fd_.get(), ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
    if (fd < 0) {  // a file system without unnamed files (vfat, NFS, ...), or no /proc
        error = WithFreeName(name_, chosen, [&](const std::string& candidate) {
            fd = ::openat(fd_.get(), candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            return fd < 0 ? errno : 0;
        });
        if (error != 0) return std::nullopt;
    }
    if (old) (void)::fchmod(fd, old->st_mode & 07777);
    return TemporaryFile{FileDescriptor(fd), chosen};
}

int ReplacementDirectory::NameTemporary(int fd, std::string& name) const {
    if (!name.empty()) return 0;
    const std::string unnamed = "/proc/self/fd/" + std::to_string(fd);
    int error = WithFreeName(name_, name, [&](const std::string& candidate) {
        return ::linkat(AT_FDCWD, unnamed.c_str(), fd_.get(), candidate.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
    });
    if (error != 0) name.clear();  // the last name tried is not ours
    return error;
}

int ReplacementDirectory::PutInPlace(int fd, std::string& name) const {
    if (int error = NameTemporary(fd, name)) return error;
    return RenameInto(name, *this, name_);
}

int ReplacementDirectory::SwapInPlace(int fd, std::string& name) const {
    if (int error = NameTemporary(fd, name)) return error;
    if (::renameat2(fd_.get(), name.c_str(), fd_.get(), name_.c_str(), RENAME_EXCHANGE) != 0)
        return RenameInto(name, *this, name_);  // no old file, or a file system that cannot swap
    // The name now holds the old file, which is no longer wanted.
    (void)::unlinkat(fd_.get(), name.c_str(), 0);
    name.clear();
    return 0;
}

std::optional<std::string> ReplacementDirectory::LinkBeside(const std::string& from,
                                                            const ReplacementDirectory& into) const {
    std::string chosen;
    int error = WithFreeName(into.name_, chosen, [&](const std::string& candidate) {
        return ::linkat(fd_.get(), from.c_str(), into.fd_.get(), candidate.c_str(), 0) == 0 ? 0 : errno;
    });
    if (error != 0) return std::nullopt;
    return chosen;
}

int ReplacementDirectory::RenameInto(const std::string& from, const ReplacementDirectory& into,
                                     const std::string& to) const {
    return ::renameat(fd_.get(), from.c_str(), into.fd_.get(), to.c_str()) == 0 ? 0 : errno;
}

void ReplacementDirectory::Remove(const std::string& name) const {
    if (!name.empty()) (void)::unlinkat(fd_.get(), name.c_str(), 0);
}

void ReplacementDirectory::Sync() const { (void)::fsync(fd_.get()); }

}  // namespace yal::platform
