#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/input_file.hpp"
#include "platform/result.hpp"
#include "platform/safe_file_save.hpp"

namespace yal::platform {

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

// A file created anew (as DOS Rewrite does) and written through a buffer.
class ByteWriter {
public:
    static Result<std::unique_ptr<ByteWriter>> Create(std::string_view dosName);
    // A file that takes the place of dosName only when the writer is closed: until then the
    // bytes go into a new file beside it (see BeginReplacement), so a run that is killed, or
    // a disk that fills up, leaves the old file whole. A write that failed makes the close
    // drop the new file and report the error. A device or FIFO under the name is written
    // directly, as Create does.
    static Result<std::unique_ptr<ByteWriter>> Replace(std::string_view dosName);
    // Standard output, for text that goes to the console or a pipe.
    static std::unique_ptr<ByteWriter> StandardOutput();
    ~ByteWriter();
    ByteWriter(const ByteWriter&) = delete;
    ByteWriter& operator=(const ByteWriter&) = delete;

    Status Write(std::string_view bytes);
    // Writes what is buffered and closes the file (standard output stays open).
    Status Close();

private:
    ByteWriter(int fd, bool owned) : fd_(fd), owned_(owned) {}
    Status Drain();
    Status WriteAll(std::string_view bytes);
    Status CloseReplacement();

    int fd_;
    bool owned_;
    std::string buffer_;
    std::optional<PendingReplacement> replacement_;
    Status failure_;  // the first write that failed
};

}  // namespace yal::platform
