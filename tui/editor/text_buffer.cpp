/*
 * Edits a text held as two pieces of one vector with a gap between them. Replace first checks the
 * limit, then grows the storage, brings the gap to the edit and fills it, so edits close together
 * move few bytes.
 */
#include "tui/editor/text_buffer.hpp"

#include <algorithm>
#include <cstring>

namespace yal::tui {

void TextBuffer::MoveGapTo(std::size_t position) {
    if (position < gapStart_) {
        std::size_t count = gapStart_ - position;
        // The ranges can overlap when the gap is shorter than the text moved, hence memmove.
        std::memmove(storage_.data() + gapEnd_ - count, storage_.data() + position, count);
        gapStart_ -= count;
        gapEnd_ -= count;
    } else if (position > gapStart_) {
        std::size_t count = position - gapStart_;
        std::memmove(storage_.data() + gapStart_, storage_.data() + gapEnd_, count);
        gapStart_ += count;
        gapEnd_ += count;
    }
}

void TextBuffer::Reserve(std::size_t textLength) {
    // Rounds up to whole steps: 4097 gives 8192, and 65000 gives the maximum instead of 65536.
    std::size_t wanted = std::min(MaxTextLength, (textLength + GrowthStep - 1) / GrowthStep * GrowthStep);
    if (wanted <= storage_.size()) return;
    std::size_t tail = storage_.size() - gapEnd_;
    std::size_t grownBy = wanted - storage_.size();
    storage_.resize(wanted);
    // The text after the gap moves to the new end; the gap takes the new room.
    if (tail > 0) std::memmove(storage_.data() + gapEnd_ + grownBy, storage_.data() + gapEnd_, tail);
    gapEnd_ += grownBy;
}

bool TextBuffer::Replace(std::size_t from, std::size_t to, std::string_view text) {
    std::size_t total = length();
    to = std::min(to, total);
    from = std::min(from, to);
    std::size_t newLength = total - (to - from) + text.size();
    if (!Fits(newLength)) return false;
    // Must come before the copy: the gap plus the removed bytes then has room for the new text.
    Reserve(newLength);
    MoveGapTo(from);
    gapEnd_ += to - from;  // the removed bytes join the gap
    if (!text.empty()) std::memcpy(storage_.data() + gapStart_, text.data(), text.size());
    gapStart_ += text.size();
    return true;
}

std::string TextBuffer::Slice(std::size_t from, std::size_t to) const {
    to = std::min(to, length());
    from = std::min(from, to);
    std::string out;
    out.reserve(to - from);
    if (from < gapStart_) out.append(storage_.data() + from, std::min(to, gapStart_) - from);
    if (to > gapStart_) {
        std::size_t start = std::max(from, gapStart_);
        // Behind the gap, a text position lies gapLength() further on in the storage.
        out.append(storage_.data() + start + gapLength(), to - start);
    }
    return out;
}

bool TextBuffer::Assign(std::string_view text) {
    // Checked before clearing, so a refused text leaves the old one.
    if (!Fits(text.size())) return false;
    storage_.clear();
    gapStart_ = gapEnd_ = 0;
    return Replace(0, 0, text);
}

}  // namespace yal::tui
