#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/result.hpp"

namespace yal::dbase {

// Where a table's bytes come from: a file, or memory in tests and the fuzz target.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to capacity bytes; 0 only at the end of the data.
    virtual Result<std::size_t> Read(char* into, std::size_t capacity) = 0;
};

class MemorySource : public ByteSource {
public:
    explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
    Result<std::size_t> Read(char* into, std::size_t capacity) override;

private:
    std::string_view bytes_;
};

// Reads a source front to back through one buffer. The table is read in the order of its
// bytes, but in large pieces: a view handed out stays valid until the next call.
class ByteReader {
public:
    static constexpr std::size_t kDefaultBufferSize = 1 << 20;

    explicit ByteReader(ByteSource& source, std::size_t bufferSize = kDefaultBufferSize);

    // The next bytes, at most maxBytes of them and at least one while data is left; an
    // empty view at the end of the data.
    Result<std::string_view> Take(std::size_t maxBytes);
    // Passes over count bytes; the result is how many there were (fewer at the end).
    Result<std::uint64_t> Skip(std::uint64_t count);

private:
    Status Refill();

    ByteSource& source_;
    std::string buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;
};

}  // namespace yal::dbase
