#include "platform/files/byte_stream.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

#include "platform/cp437.hpp"
#include "platform/files/descriptor_io.hpp"
#include "platform/files/dos_path.hpp"
#include "platform/files/file_replacement.hpp"
#include "platform/host_error.hpp"
#include "platform/files/input_file.hpp"
#include "platform/files/output_name.hpp"

namespace yal::platform {
namespace {

constexpr std::size_t kWriteBuffer = 1 << 20;

}  // namespace

Result<std::unique_ptr<ByteReader>> ByteReader::Open(std::string_view dosName, InputKind kind) {
    YAL_TRY_ASSIGN(auto fd, OpenInput(HostPath(dosName), kind));
    return std::unique_ptr<ByteReader>(new ByteReader(fd.release()));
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

Result<std::unique_ptr<ByteWriter>> ByteWriter::CreateReplacing(std::string_view dosName, Durability durability) {
    return CreateReplacingHostPath(HostPath(dosName).string(), durability);
}

Result<std::unique_ptr<ByteWriter>> ByteWriter::CreateReplacingHostPath(const std::string& hostPath, Durability durability) {
    YAL_TRY_ASSIGN(std::string target, OutputPath(hostPath, OutputWrite::Replacing));
    int error = 0;
    std::optional<ReplacementDirectory> directory = ReplacementDirectory::Of(target, error);
    if (!directory) return HostError(error);
    struct stat old {};
    bool exists = directory->Stat(directory->name(), FollowLink::No, old) && S_ISREG(old.st_mode);
    std::optional<TemporaryFile> temporary = directory->CreateTemporary(exists ? &old : nullptr, error);
    if (!temporary) return HostError(error);
    std::unique_ptr<ByteWriter> writer(new ByteWriter(temporary->fd.release(), true));
    writer->temporary_ = std::move(temporary->name);
    writer->synced_ = durability == Durability::Synced;
    writer->directory_ = std::make_unique<ReplacementDirectory>(std::move(*directory));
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

ByteWriter::ByteWriter(int fd, bool owned) : fd_(fd), owned_(owned) {}

ByteWriter::~ByteWriter() {
    if (directory_) {
        // Never completed: the old file stays.
        if (fd_ >= 0) ::close(fd_);
        directory_->Remove(temporary_);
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
        YAL_TRY(Drain());
        // A piece as large as the buffer goes out as it is, without a copy.
        if (bytes.size() >= kWriteBuffer) {
            Status written = WriteAll(bytes);
            if (written.ok()) StartWriteback(bytes.size());
            return written;
        }
    }
    buffer_.append(bytes);
    return {};
}

Status ByteWriter::WriteAll(std::string_view bytes) {
    if (int error = WriteAllToDescriptor(fd_, bytes)) return HostError(error);
    return {};
}

// A synced replacement is synced before it is renamed into place. Its pages are sent to
// the disk while the writing goes on, so that the sync at the end waits only for the last
// of them, not for a whole file of hundreds of megabytes.
void ByteWriter::StartWriteback(std::size_t bytes) {
    if (!directory_ || !synced_) return;
    (void)::sync_file_range(fd_, static_cast<off_t>(written_), static_cast<off_t>(bytes), SYNC_FILE_RANGE_WRITE);
    written_ += bytes;
}

Status ByteWriter::Drain() {
    Status written = WriteAll(buffer_);
    if (written.ok()) StartWriteback(buffer_.size());
    buffer_.clear();
    return written;
}

Status ByteWriter::Close() {
    if (fd_ < 0) return {};
    Status drained = Drain();
    int fd = fd_;
    fd_ = -1;
    if (directory_) {
        // A synced replacement reaches the disk before its name does, so that a crash
        // leaves the old file or the whole new one. It stays open until it is in place (an
        // unnamed one would be gone when closed); its closing then tells nothing more.
        if (drained.ok() && synced_ && ::fsync(fd) != 0) drained = HostError(errno);
        Status placed = PutInPlace(fd, drained);
        ::close(fd);
        return placed;
    }
    if (owned_ && ::close(fd) != 0 && drained.ok()) drained = HostError(errno);
    return drained;
}

Status ByteWriter::PutInPlace(int fd, Status written) {
    std::unique_ptr<ReplacementDirectory> directory = std::move(directory_);
    std::string temporary = std::move(temporary_);
    if (written.ok()) {
        int error = synced_ ? directory->PutInPlace(fd, temporary) : directory->SwapInPlace(fd, temporary);
        if (error != 0) written = HostError(error);
    }
    if (!written.ok()) {
        directory->Remove(temporary);
        return written;
    }
    if (synced_) directory->Sync();
    return written;
}

}  // namespace yal::platform
