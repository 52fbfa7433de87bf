#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "platform/result.hpp"

namespace yal::platform {

// A regular file mapped read-only into memory, for a file too large to copy whole: its
// pages are the system's file cache, read when they are looked at and given back when
// memory is short, not memory of the program's own. A file cut short by another program
// while it is mapped reads as zero bytes where it was cut, instead of ending the program.
class MappedFile {
public:
    // Only a regular file is mapped (see OpenInput); one larger than maxBytes is refused
    // with kFileTooLarge before it is mapped. Errors carry the DOS error number.
    static Result<std::unique_ptr<MappedFile>> Open(std::string_view dosName, std::size_t maxBytes);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view bytes() const { return {static_cast<const char*>(address_), size_}; }

private:
    MappedFile(void* address, std::size_t size) : address_(address), size_(size) {}
    void* address_;
    std::size_t size_;
};

}  // namespace yal::platform
