/*
 * Reads and writes files by DOS name over plain descriptors, with errors turned into results by
 * HostError. Writes collect in a buffer that goes out when it would overflow and on Close. A
 * writer made by Replace fills a pending file, and Close decides whether that takes the old one's
 * place.
 */
#include "platform/byte_stream.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/descriptor_io.hpp"
#include "platform/dos_path.hpp"
#include "platform/host_error.hpp"
#include "platform/input_file.hpp"
#include "platform/file_stamp.hpp"
#include "platform/output_file.hpp"

namespace yal::platform {
namespace {

constexpr std::size_t kWriteBuffer = 1 << 20;

}  // namespace

Result<std::unique_ptr<ByteReader>> ByteReader::Open(std::string_view dosName, InputKind kind) {
    auto fd = OpenInput(HostPath(dosName), kind);
    if (!fd) return fd.error();
    return std::unique_ptr<ByteReader>(new ByteReader(fd->release()));
}

ByteReader::~ByteReader() { ::close(fd_); }

// A read may return less than asked, so it repeats until the buffer is full. Fewer bytes than the
// buffer's size mean the end of the file.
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
    auto fd = OpenOutput(HostPath(dosName).string(), O_TRUNC);
    if (!fd) return fd.error();
    return std::unique_ptr<ByteWriter>(new ByteWriter(fd->release(), true));
}

Result<std::unique_ptr<ByteWriter>> ByteWriter::Replace(std::string_view dosName) {
    // A device, for instance, cannot be exchanged for a new file, so it is opened and written
    // directly.
    if (IsNonRegularFile(dosName)) return Create(dosName);
    Result<PendingReplacement> pending = BeginReplacement(dosName);
    if (!pending) return pending.error();
    // Not owned: the descriptor belongs to the pending replacement, which finishes or abandons it.
    std::unique_ptr<ByteWriter> writer(new ByteWriter(pending->fd, false));
    writer->replacement_ = std::move(*pending);
    return writer;
}

std::unique_ptr<ByteWriter> ByteWriter::StandardOutput() {
    return std::unique_ptr<ByteWriter>(new ByteWriter(STDOUT_FILENO, false));
}

// The status is lost here, so whoever needs it calls Close first.
ByteWriter::~ByteWriter() { (void)Close(); }

Status ByteWriter::Write(std::string_view bytes) {
    if (fd_ < 0) return HostError(EBADF);
    // With 1,000,000 bytes waiting, 100,000 more would pass 1,048,576: the old ones go out first,
    // the new ones wait.
    if (buffer_.size() + bytes.size() > kWriteBuffer) {
        if (auto drained = Drain(); !drained) return drained;
        // A piece as large as the buffer goes out as it is, without a copy.
        if (bytes.size() >= kWriteBuffer) return WriteAll(bytes);
    }
    buffer_.append(bytes);
    return {};
}

Status ByteWriter::WriteAll(std::string_view bytes) {
    if (int error = WriteAllToDescriptor(fd_, bytes)) {
        // The first failure is kept, so a later successful write cannot let an incomplete
        // replacement through.
        if (failure_.ok()) failure_ = HostError(error);
        return HostError(error);
    }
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
    // Makes a second Close harmless and lets a later Write fail with EBADF.
    fd_ = -1;
    if (replacement_) return CloseReplacement();
    if (owned_ && ::close(fd) != 0 && drained.ok()) return HostError(errno);
    return drained;
}

Status ByteWriter::CloseReplacement() {
    PendingReplacement pending = std::move(*replacement_);
    replacement_.reset();
    if (!failure_.ok()) {
        AbandonReplacement(pending);
        return failure_;
    }
    return FinishReplacement(pending);
}

}  // namespace yal::platform
