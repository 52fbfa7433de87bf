#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace yal::punktor {

// Reads a byte stream front to back. A command asks for all of its parameters at once and
// learns whether the stream still held them.
class ByteCursor {
public:
    explicit ByteCursor(std::string_view bytes) : bytes_(bytes) {}

    bool AtEnd() const { return at_ >= bytes_.size(); }
    std::size_t Position() const { return at_; }
    std::size_t Remaining() const { return bytes_.size() - at_; }
    std::uint8_t Next() { return static_cast<std::uint8_t>(bytes_[at_++]); }

    // The next count bytes, or false (nothing taken) when the stream ends before them.
    bool Take(std::size_t count, std::string_view& taken) {
        if (count > Remaining()) return false;
        taken = bytes_.substr(at_, count);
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

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

inline std::uint8_t ByteAt(std::string_view bytes, std::size_t index) { return static_cast<std::uint8_t>(bytes[index]); }

}  // namespace yal::punktor
