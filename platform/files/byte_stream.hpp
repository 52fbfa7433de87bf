#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/files/durability.hpp"
#include "platform/files/input_file.hpp"
#include "platform/result.hpp"

namespace yal::platform {

class ReplacementDirectory;

// A file read from front to back by DOS name, for files too large to hold whole. Errors
// carry the DOS error number; only an input of the kind given is opened (see OpenInput).
class ByteReader {
public:
    static Result<std::unique_ptr<ByteReader>> Open(std::string_view dosName, InputKind kind = InputKind::File);
    ~ByteReader();
    ByteReader(const ByteReader&) = delete;
    ByteReader& operator=(const ByteReader&) = delete;

    // Fills as much of buffer as the file still holds; 0 at its end.
    Result<std::size_t> Read(std::span<std::uint8_t> buffer);

private:
    explicit ByteReader(int fd) : fd_(fd) {}
    int fd_;
};

// A file written through a buffer.
class ByteWriter {
public:
    // A file that takes the place of the one of that name only when it is complete, for a
    // file whose old content must survive a run that fails half-way: it is written beside
    // it (unnamed where the file system allows, else under a unique name) and renamed over
    // it by Close. Dropped without Close, or when
    // Close fails, it leaves the old file as it was and removes the new one. The name is
    // taken as OutputPath takes it: only a regular file, never a device or a pipe, reached
    // by no other user's link.
    static Result<std::unique_ptr<ByteWriter>> CreateReplacing(std::string_view dosName,
                                                               Durability durability = Durability::Synced);
    // The same for a file named by its host path.
    static Result<std::unique_ptr<ByteWriter>> CreateReplacingHostPath(const std::string& hostPath,
                                                                       Durability durability = Durability::Synced);
    // Standard output, for text that goes to the console or a pipe.
    static std::unique_ptr<ByteWriter> StandardOutput();
    // Standard output for code page 437 text: on a terminal it is converted to UTF-8 as
    // every console text is; into a file or pipe its bytes go as they are.
    static std::unique_ptr<ByteWriter> StandardOutputText();
    ~ByteWriter();
    ByteWriter(const ByteWriter&) = delete;
    ByteWriter& operator=(const ByteWriter&) = delete;

    Status Write(std::string_view bytes);
    // Writes what is buffered and closes the file (standard output stays open); a replacing
    // writer's file then takes its place.
    Status Close();

private:
    ByteWriter(int fd, bool owned);
    Status Buffer(std::string_view bytes);
    Status Drain();
    Status WriteAll(std::string_view bytes);
    void StartWriteback(std::size_t bytes);
    Status PutInPlace(int fd, Status written);

    int fd_;
    bool owned_;
    std::string buffer_;
    bool toUtf8_ = false;
    // A replacing writer's directory until Close puts its file in place, and that file's
    // name there (none while it is written, where the file system has unnamed files).
    std::unique_ptr<ReplacementDirectory> directory_;
    std::string temporary_;
    bool synced_ = false;      // a replacement that reaches the disk before its name does
    std::size_t written_ = 0;  // what reached the file, for the early writeback
};

}  // namespace yal::platform
