#include "platform/byte_stream.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "platform/cp437.hpp"
#include "platform/descriptor_io.hpp"
#include "platform/dos_path.hpp"
#include "platform/host_error.hpp"

namespace yal::platform {
namespace {

constexpr std::size_t kWriteBuffer = 1 << 20;

// The file a name stands for; a symbolic link is followed, so that the replacement keeps it.
std::string ReplacedPath(std::string_view dosName) {
    std::filesystem::path path = HostPath(dosName);
    std::error_code error;
    if (std::filesystem::is_symlink(path, error)) {
        std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
        if (!error) return resolved.string();
    }
    return path.string();
}

// A new file beside target under a name nobody else uses, made exclusively and never
// through a link planted there.
Result<std::pair<int, std::string>> CreateBeside(const std::string& target) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = target + ".yal-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) return std::pair{fd, name};
        if (errno != EEXIST) return HostError(errno);
    }
    return HostError(EEXIST);
}

}  // namespace

Result<std::unique_ptr<ByteReader>> ByteReader::Open(std::string_view dosName) {
    int fd = ::open(HostPath(dosName).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return HostError(errno);
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        return HostError(EACCES);
    }
    return std::unique_ptr<ByteReader>(new ByteReader(fd));
}

ByteReader::~ByteReader() { ::close(fd_); }

Result<std::size_t> ByteReader::Read(std::span<std::uint8_t> buffer) {
    std::size_t done = 0;
    while (done < buffer.size()) {
        ssize_t n = ::read(fd_, buffer.data() + done, buffer.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return HostError(errno);
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

Result<std::unique_ptr<ByteWriter>> ByteWriter::Create(std::string_view dosName) {
    int fd = ::open(HostPath(dosName).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return HostError(errno);
    return std::unique_ptr<ByteWriter>(new ByteWriter(fd, true));
}

Result<std::unique_ptr<ByteWriter>> ByteWriter::CreateReplacing(std::string_view dosName) {
    std::string target = ReplacedPath(dosName);
    struct stat old {};
    bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) {
        if (S_ISDIR(old.st_mode)) return HostError(EACCES);
        return Create(dosName);
    }
    // As DOS refuses to rewrite a read-only file, the new file does not take its place either.
    if (exists && ::access(target.c_str(), W_OK) != 0) return HostError(errno);
    Result<std::pair<int, std::string>> created = CreateBeside(target);
    if (!created) return created.error();
    auto [fd, temporary] = *created;
    if (exists) (void)::fchmod(fd, old.st_mode & 07777);
    std::unique_ptr<ByteWriter> writer(new ByteWriter(fd, true));
    writer->temporary_ = std::move(temporary);
    writer->target_ = std::move(target);
    return writer;
}

std::unique_ptr<ByteWriter> ByteWriter::StandardOutput() {
    return std::unique_ptr<ByteWriter>(new ByteWriter(STDOUT_FILENO, false));
}

std::unique_ptr<ByteWriter> ByteWriter::StandardOutputText() {
    std::unique_ptr<ByteWriter> writer = StandardOutput();
    writer->toUtf8_ = ::isatty(STDOUT_FILENO) == 1;
    return writer;
}

ByteWriter::~ByteWriter() {
    if (!temporary_.empty()) {
        // Never completed: the old file stays.
        if (fd_ >= 0) ::close(fd_);
        ::unlink(temporary_.c_str());
        return;
    }
    (void)Close();
}

Status ByteWriter::Write(std::string_view bytes) {
    if (toUtf8_) return Buffer(Cp437ToUtf8(bytes));
    return Buffer(bytes);
}

Status ByteWriter::Buffer(std::string_view bytes) {
    if (fd_ < 0) return HostError(EBADF);
    if (buffer_.size() + bytes.size() > kWriteBuffer) {
        if (auto drained = Drain(); !drained) return drained;
        // A piece as large as the buffer goes out as it is, without a copy.
        if (bytes.size() >= kWriteBuffer) return WriteAll(bytes);
    }
    buffer_.append(bytes);
    return {};
}

Status ByteWriter::WriteAll(std::string_view bytes) {
    if (int error = WriteAllToDescriptor(fd_, bytes)) return HostError(error);
    return {};
}

Status ByteWriter::Drain() {
    Status written = WriteAll(buffer_);
    buffer_.clear();
    return written;
}

Status ByteWriter::Close() {
    if (fd_ < 0) return {};
    Status drained = Drain();
    int fd = fd_;
    fd_ = -1;
    // A replacement reaches the disk before its name does, so that a crash leaves the old
    // file or the whole new one.
    if (!temporary_.empty() && drained.ok() && ::fsync(fd) != 0) drained = HostError(errno);
    if (owned_ && ::close(fd) != 0 && drained.ok()) drained = HostError(errno);
    return PutInPlace(drained);
}

Status ByteWriter::PutInPlace(Status written) {
    if (temporary_.empty()) return written;
    std::string temporary = std::move(temporary_);
    temporary_.clear();
    if (written.ok() && ::rename(temporary.c_str(), target_.c_str()) != 0) written = HostError(errno);
    if (!written.ok()) ::unlink(temporary.c_str());
    return written;
}

}  // namespace yal::platform
