/*
 * Copies a regular file into a temporary file beside the target and renames it over the target
 * only after the data has been written, synced and closed. Until that rename an existing target
 * keeps its old content, and any failure removes the temporary. The helpers leave their error in
 * errno or return it, and the result pairs it with the step that failed.
 */
#include "platform/file_copy.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/descriptor_io.hpp"
#include "platform/dos_path.hpp"
#include "platform/host_error.hpp"

namespace yal::platform {
namespace {

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Gives the caller the result of close, which the destructor drops. Setting -1 keeps the
    // destructor from closing the same number twice.
    int Close() {
        int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

CopyFailure Failed(CopyStep step, int hostErrno) { return {step, HostError(hostErrno)}; }

// O_NONBLOCK so that opening a FIFO without a writer returns at once; the type check then
// refuses it before anything is read.
int OpenRegularSource(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat info {};
    int error = 0;
    if (::fstat(fd, &info) != 0)
        error = errno;
    else if (!S_ISREG(info.st_mode))
        error = S_ISDIR(info.st_mode) ? EACCES : ENOENT;
    else if (::fcntl(fd, F_SETFL, 0) != 0)
        error = errno;
    if (error == 0) return fd;
    ::close(fd);
    // Set after the close, which may change errno; CopyFileSafely reads it from there.
    errno = error;
    return -1;
}

// The permissions a newly created file gets, as an ordinary create would give them.
mode_t NewFileMode() {
    // The mask can only be read by setting it, so the old one is put back at once. A mask of 022
    // gives 0644.
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A symbolic link is followed to its file, because renaming onto the link would replace the link
// itself.
std::string TargetPath(std::string_view dosName) {
    std::filesystem::path path = HostPath(dosName);
    std::error_code error;
    if (std::filesystem::is_symlink(path, error)) {
        std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
        if (!error) return resolved.string();
    }
    return path.string();
}

// A file beside the target under a name nobody had, created exclusively.
int CreateBeside(const std::string& target, std::string& temporary) {
    // The same directory keeps the rename within one file system, where it can replace the target
    // in one step.
    temporary = target + ".yal-copy-XXXXXX";
    std::vector<char> name(temporary.begin(), temporary.end());
    name.push_back('\0');
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd >= 0) {
        temporary.assign(name.data());
        (void)::fchmod(fd, NewFileMode());
    }
    return fd;
}

// Empty on success. blockSize must be above zero, since a read into an empty buffer returns 0 and
// would pass for the end of the file.
std::optional<CopyFailure> CopyBlocks(int from, int to, std::size_t blockSize) {
    std::vector<char> buffer(blockSize);
    for (;;) {
        ssize_t n = ::read(from, buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return Failed(CopyStep::Read, errno);
        }
        if (n == 0) return std::nullopt;
        if (int error = WriteAllToDescriptor(to, std::string_view(buffer.data(), static_cast<std::size_t>(n))))
            return Failed(CopyStep::Write, error);
    }
}

}  // namespace

std::optional<CopyFailure> CopyFileSafely(std::string_view sourceDosName, std::string_view targetDosName,
                                          std::size_t blockSize) {
    Descriptor source(OpenRegularSource(HostPath(sourceDosName).string()));
    if (source.get() < 0) return Failed(CopyStep::OpenSource, errno);
    std::string target = TargetPath(targetDosName);
    std::string temporary;
    Descriptor copy(CreateBeside(target, temporary));
    if (copy.get() < 0) return Failed(CopyStep::CreateTarget, errno);

    std::optional<CopyFailure> failure = CopyBlocks(source.get(), copy.get(), blockSize);
    if (!failure && ::fsync(copy.get()) != 0) failure = Failed(CopyStep::Write, errno);
    // Closes even after an earlier failure, but then keeps the first error. Some file systems
    // report a failed write only here.
    if (copy.Close() != 0 && !failure) failure = Failed(CopyStep::Write, errno);
    if (!failure && ::rename(temporary.c_str(), target.c_str()) != 0) failure = Failed(CopyStep::CreateTarget, errno);
    if (failure) ::unlink(temporary.c_str());
    return failure;
}

}  // namespace yal::platform
