#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/files/byte_stream.hpp"
#include "platform/files/durability.hpp"
#include "platform/files/file_descriptor.hpp"
#include "platform/result.hpp"

namespace yal::platform {

// Files named by host paths (UTF-8, as a Linux user types them), for programs that are no
// DOS programs and see no drive letters. Errors carry the DOS error number and its text.

// The whole content of a regular file (a FIFO, device or directory is refused).
Result<std::string> ReadHostPath(const std::string& hostPath);
// Everything standard input holds, up to its end.
Result<std::string> ReadStandardInput();
// The file replaced as SaveHostFileSafely replaces it: complete or not at all. A missing
// directory is "path not found".
Status ReplaceHostPath(const std::string& hostPath, std::string_view bytes, Durability durability = Durability::Synced);

// A regular file by host path, or standard input (an empty path), read front to back in
// pieces, for inputs of any length.
class HostInput {
public:
    static Result<std::unique_ptr<HostInput>> Open(const std::string& hostPath);
    // Fills as much of the buffer as the input still holds; 0 at its end.
    Result<std::size_t> Read(char* buffer, std::size_t size);

private:
    explicit HostInput(FileDescriptor fd, bool standardInput) : fd_(std::move(fd)), standardInput_(standardInput) {}
    int Descriptor() const;
    FileDescriptor fd_;
    bool standardInput_;
};

// A file by host path written front to back and put in place of the old one when it is
// closed whole, as ReplaceHostPath replaces it; a missing directory is "path not found".
Result<std::unique_ptr<ByteWriter>> CreateHostPathReplacement(const std::string& hostPath,
                                                              Durability durability = Durability::Synced);

}  // namespace yal::platform
