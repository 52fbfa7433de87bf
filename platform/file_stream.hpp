#pragma once

#include <cstddef>
#include <string_view>

#include "platform/result.hpp"

namespace yal::platform {

// A file read from start to end in pieces of the caller's choosing, by DOS name.
class FileReader {
public:
    // A directory or a missing file is an error with its DOS error number.
    static Result<FileReader> Open(std::string_view dosName);
    FileReader(FileReader&& other) noexcept;
    FileReader& operator=(FileReader&& other) noexcept;
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;
    ~FileReader();

    // Reads up to capacity bytes; 0 at the end of the file.
    Result<std::size_t> Read(char* into, std::size_t capacity);

private:
    explicit FileReader(int descriptor) : descriptor_(descriptor) {}
    int descriptor_ = -1;
};

// A file created anew (as DOS Rewrite does) and written from start to end.
class FileWriter {
public:
    static Result<FileWriter> Create(std::string_view dosName);
    FileWriter(FileWriter&& other) noexcept;
    FileWriter& operator=(FileWriter&& other) noexcept;
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    // Closes the file if Close() was not called; a failure then goes unreported.
    ~FileWriter();

    Status Write(std::string_view bytes);
    Status Close();

private:
    explicit FileWriter(int descriptor) : descriptor_(descriptor) {}
    int descriptor_ = -1;
};

}  // namespace yal::platform
