#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace yal::punktor {

// Where a stream's bytes come from, piece by piece, so that a run of any length never has
// to be held whole.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to size bytes into buffer; 0 at the end.
    virtual std::size_t Read(char* buffer, std::size_t size) = 0;
};

// A stream held in memory.
class StringSource : public ByteSource {
public:
    explicit StringSource(std::string_view bytes) : bytes_(bytes) {}
    std::size_t Read(char* buffer, std::size_t size) override {
        std::size_t count = bytes_.copy(buffer, size);
        bytes_.remove_prefix(count);
        return count;
    }

private:
    std::string_view bytes_;
};

// Reads a byte stream front to back. A command asks for all of its parameters at once and
// learns whether the stream still held them; what it was given stays valid until the next
// call.
class ByteCursor {
public:
    explicit ByteCursor(ByteSource& source) : source_(source) {}

    bool AtEnd() { return at_ >= buffer_.size() && !Fill(1); }
    // Bytes read so far, from the stream's start.
    std::size_t Position() const { return dropped_ + at_; }
    // The next byte; only when not AtEnd.
    std::uint8_t Next() { return static_cast<std::uint8_t>(buffer_[at_++]); }

    // The next count bytes, or false (nothing taken) when the stream ends before them.
    bool Take(std::size_t count, std::string_view& taken) {
        if (buffer_.size() - at_ < count && !Fill(count)) return false;
        taken = std::string_view(buffer_).substr(at_, count);
        at_ += count;
        return true;
    }
    bool TakeByte(std::uint8_t& byte) {
        if (AtEnd()) return false;
        byte = Next();
        return true;
    }
    bool TakeWord(int& value) {
        std::string_view two;
        if (!Take(2, two)) return false;
        value = static_cast<std::uint8_t>(two[0]) | static_cast<std::uint8_t>(two[1]) << 8;
        return true;
    }
    // Reads on to the end; how many bytes were left.
    std::size_t SkipRest();

private:
    // Whether count bytes from the reading position can be had.
    bool Fill(std::size_t count);

    ByteSource& source_;
    std::string buffer_;
    std::size_t at_ = 0;
    std::size_t dropped_ = 0;  // bytes before the buffer's start
    bool ended_ = false;
};

inline std::uint8_t ByteAt(std::string_view bytes, std::size_t index) {
    return static_cast<std::uint8_t>(bytes[index]);
}

}  // namespace yal::punktor
