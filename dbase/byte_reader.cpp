/*
 * Hands out bytes of a source through one buffer, where begin_ to end_ marks what is still unread.
 * Take, Peek and Skip call Refill only when that range is empty, because a refill overwrites the
 * buffer from its start.
 */
#include "dbase/byte_reader.hpp"

#include <algorithm>
#include <cstring>

namespace yal::dbase {

Result<std::size_t> MemorySource::Read(char* into, std::size_t capacity) {
    std::size_t count = std::min(capacity, bytes_.size());
    std::memcpy(into, bytes_.data(), count);
    bytes_.remove_prefix(count);
    return count;
}

ByteReader::ByteReader(ByteSource& source, std::size_t bufferSize)
    : source_(source), buffer_(std::max<std::size_t>(bufferSize, 1) + kSlack, '\0') {}

Status ByteReader::Refill() {
    begin_ = end_ = 0;
    // Once the source has reported its end it is not asked again, and the range stays empty.
    if (ended_) return {};
    YAL_TRY_ASSIGN(end_, source_.Read(buffer_.data(), buffer_.size() - kSlack));
    if (end_ == 0) ended_ = true;
    return {};
}

Result<std::string_view> ByteReader::Take(std::size_t maxBytes) {
    if (begin_ == end_) {
        YAL_TRY(Refill());
    }
    // A piece never spans two refills: with 5 bytes left, Take(20) gives 5, so callers that need
    // more must loop.
    std::size_t count = std::min(maxBytes, end_ - begin_);
    std::string_view piece(buffer_.data() + begin_, count);
    begin_ += count;
    return piece;
}

Result<std::optional<char>> ByteReader::Peek() {
    if (begin_ == end_) {
        YAL_TRY(Refill());
        if (begin_ == end_) return std::optional<char>();
    }
    return std::optional<char>(buffer_[begin_]);
}

Result<std::uint64_t> ByteReader::Skip(std::uint64_t count) {
    std::uint64_t skipped = 0;
    while (skipped < count) {
        if (begin_ == end_) {
            YAL_TRY(Refill());
            // Without this exit the loop would go round forever at the end of the data, with steps
            // of 0 bytes.
            if (ended_) break;
        }
        std::uint64_t step = std::min<std::uint64_t>(count - skipped, end_ - begin_);
        begin_ += static_cast<std::size_t>(step);
        skipped += step;
    }
    return skipped;
}

}  // namespace yal::dbase
