#include "utilities/punktor/byte_cursor.hpp"

#include <algorithm>

namespace yal::punktor {
namespace {

constexpr std::size_t kPiece = 1 << 16;

}  // namespace

bool ByteCursor::Fill(std::size_t count) {
    // What was read goes, so that the buffer holds only the command being read.
    buffer_.erase(0, at_);
    dropped_ += at_;
    at_ = 0;
    while (buffer_.size() < count && !ended_) {
        const std::size_t had = buffer_.size();
        buffer_.resize(had + std::max(kPiece, count - had));
        const std::size_t got = source_.Read(buffer_.data() + had, buffer_.size() - had);
        buffer_.resize(had + got);
        ended_ = got == 0;
    }
    return buffer_.size() >= count;
}

std::size_t ByteCursor::SkipRest() {
    std::size_t rest = buffer_.size() - at_;
    at_ = buffer_.size();
    while (Fill(1)) {
        rest += buffer_.size();
        at_ = buffer_.size();
    }
    return rest;
}

}  // namespace yal::punktor
