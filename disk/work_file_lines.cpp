#include "disk/work_file_lines.hpp"

#include <algorithm>
#include <cstring>

namespace yal::sektorix {
namespace {

constexpr std::size_t kChunk = 1 << 17;

}  // namespace

// Replaces the buffer, which has been used up, with the next chunk of the file.
bool WorkFileLines::Refill() {
    if (!file_ || ended_) return false;
    if (!chunk_) chunk_ = std::make_unique_for_overwrite<char[]>(kChunk);
    auto got = file_->Read(std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(chunk_.get()), kChunk));
    std::size_t n = got ? *got : 0;
    if (!got) readStatus_ = got.status();
    data_ = chunk_.get();
    size_ = n;
    position_ = 0;
    if (n == 0) ended_ = true;
    return n > 0;
}

bool WorkFileLines::Next(std::string_view& line) {
    if (position_ >= size_ && !Refill()) return false;
    const char* begin = data_ + position_;
    std::size_t available = size_ - position_;
    const char* lf = static_cast<const char*>(std::memchr(begin, '\n', available));
    if (lf) {  // the usual case: the whole line lies in the buffer
        std::size_t length = static_cast<std::size_t>(lf - begin);
        position_ += length + 1;
        if (length > 0 && begin[length - 1] == '\r') --length;
        line = std::string_view(begin, std::min(length, kLineLimit));
        ++lineNumber_;
        return true;
    }
    // The line goes on in the next chunk: gather it, keeping no more than the limit.
    longLine_.clear();
    for (;;) {
        begin = data_ + position_;
        available = size_ - position_;
        lf = static_cast<const char*>(std::memchr(begin, '\n', available));
        std::size_t length = lf ? static_cast<std::size_t>(lf - begin) : available;
        std::size_t room = kLineLimit + 1 - std::min(longLine_.size(), kLineLimit + 1);
        longLine_.append(begin, std::min(length, room));
        position_ += lf ? length + 1 : length;
        if (lf || !Refill()) break;
    }
    if (!longLine_.empty() && longLine_.back() == '\r') longLine_.pop_back();
    if (longLine_.size() > kLineLimit) longLine_.resize(kLineLimit);
    line = longLine_;
    ++lineNumber_;
    return true;
}

}  // namespace yal::sektorix
