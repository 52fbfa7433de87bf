#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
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
    // The next count bytes when the buffer already holds them all, else an empty view and
    // nothing taken. The kSlack bytes behind the view may be read (their content is
    // meaningless), so that they can be copied in whole blocks.
    std::string_view TakeBuffered(std::size_t count) {
        if (count == 0 || end_ - begin_ < count) return {};
        std::string_view piece(buffer_.data() + begin_, count);
        begin_ += count;
        return piece;
    }
    static constexpr std::size_t kSlack = 16;

    // The next byte without taking it; nothing at the end of the data.
    Result<std::optional<char>> Peek();
    // Passes over count bytes; the result is how many there were (fewer at the end).
    Result<std::uint64_t> Skip(std::uint64_t count);

private:
    Status Refill();

    ByteSource& source_;
    std::string buffer_;  // the buffer and kSlack bytes behind it
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;
};

}  // namespace yal::dbase
