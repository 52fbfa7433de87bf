#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace yal::dbase {

// Text being assembled for the output. It keeps kSlack bytes of room behind its end, so
// that the row text may be copied in whole 16-byte blocks that run a little past a piece
// and are overwritten by the next one.
class TextBuffer {
public:
    static constexpr std::size_t kSlack = 16;

    explicit TextBuffer(std::size_t capacity = 4096);

    void Append(std::string_view text);
    void Append(char c) { *Extend(1) = c; }
    // Lengthens the text by count bytes and returns where they begin; the caller fills
    // them and may write up to kSlack bytes beyond.
    char* Extend(std::size_t count);

    std::string_view view() const { return {data_.get(), size_}; }
    std::string str() const { return std::string(view()); }
    std::size_t size() const { return size_; }
    void clear() { size_ = 0; }

private:
    void Grow(std::size_t needed);

    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace yal::dbase
