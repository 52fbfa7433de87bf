/*
 * Reads and writes files in sequence through raw descriptors, each owned by one movable object.
 * Open and Create turn a DOS name into a descriptor, Read and Write move on through the file, and
 * host failures come back as DOS errors. A descriptor of -1 marks an object that owns nothing, as
 * a move or Close() leaves it.
 */
#include "platform/file_stream.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/dos_path.hpp"
#include "platform/host_error.hpp"

namespace yal::platform {

Result<FileReader> FileReader::Open(std::string_view dosName) {
    int descriptor = ::open(HostPath(dosName).c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return HostError(errno);
    // From here the reader owns the descriptor, so the early return below closes it too.
    FileReader reader(descriptor);
    struct stat info {};
    // open() for reading succeeds on a directory, so it has to be turned away here.
    if (::fstat(descriptor, &info) == 0 && S_ISDIR(info.st_mode)) return HostError(EACCES);
    return reader;
}

FileReader::FileReader(FileReader&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

FileReader& FileReader::operator=(FileReader&& other) noexcept {
    // Without this test a self-move would close the descriptor and keep its dead number.
    if (this != &other) {
        if (descriptor_ >= 0) ::close(descriptor_);
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

FileReader::~FileReader() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

Result<std::size_t> FileReader::Read(char* into, std::size_t capacity) {
    for (;;) {
        ssize_t n = ::read(descriptor_, into, capacity);
        if (n >= 0) return static_cast<std::size_t>(n);
        if (errno != EINTR) return HostError(errno);
    }
}

Result<FileWriter> FileWriter::Create(std::string_view dosName) {
    int descriptor = ::open(HostPath(dosName).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0) return HostError(errno);
    return FileWriter(descriptor);
}

FileWriter::FileWriter(FileWriter&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

FileWriter& FileWriter::operator=(FileWriter&& other) noexcept {
    if (this != &other) {
        if (descriptor_ >= 0) ::close(descriptor_);
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

FileWriter::~FileWriter() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

Status FileWriter::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(descriptor_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return HostError(errno);
        }
        // write() may take less than offered: after 4 of 10 bytes the loop offers the other 6.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
}

Status FileWriter::Close() {
    if (descriptor_ < 0) return {};
    // The member is -1 before the result is known, so even after a failure the destructor does not
    // close a number that may by then belong to another file.
    if (::close(std::exchange(descriptor_, -1)) != 0) return HostError(errno);
    return {};
}

}  // namespace yal::platform
