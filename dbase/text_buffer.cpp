/*
 * Manages the storage of a growing text: appending claims room through Extend, which has Grow move
 * the text to a larger block when the capacity is too small.
 */
#include "dbase/text_buffer.hpp"

#include <algorithm>
#include <cstring>

namespace yal::dbase {

TextBuffer::TextBuffer(std::size_t capacity) { Grow(capacity); }

void TextBuffer::Grow(std::size_t needed) {
    // At least doubles, so a full 4096 becomes 8192 even for one more byte.
    std::size_t capacity = std::max(needed, capacity_ * 2);
    auto data = std::make_unique<char[]>(capacity + kSlack);
    if (size_ > 0) std::memcpy(data.get(), data_.get(), size_);
    data_ = std::move(data);
    capacity_ = capacity;
}

char* TextBuffer::Extend(std::size_t count) {
    if (capacity_ - size_ < count) Grow(size_ + count);
    // Taken after Grow, which replaces the block and invalidates earlier pointers.
    char* start = data_.get() + size_;
    size_ += count;
    return start;
}

void TextBuffer::Append(std::string_view text) {
    if (!text.empty()) std::memcpy(Extend(text.size()), text.data(), text.size());
}

}  // namespace yal::dbase
