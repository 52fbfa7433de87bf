#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace yal::tui {

// The bytes of one edited text in a gap buffer. The storage grows in steps of 4096 bytes up
// to the largest text an editor holds, 65520 bytes; an edit that would pass it is refused
// and leaves the text unchanged.
class TextBuffer {
public:
    static constexpr std::size_t MaxTextLength = 65520;
    static constexpr std::size_t GrowthStep = 4096;

    std::size_t length() const { return storage_.size() - gapLength(); }
    // The storage size: the text length rounded up to the growth step, at most the maximum.
    std::size_t bufferSize() const { return storage_.size(); }

    char at(std::size_t position) const {
        return position < gapStart_ ? storage_[position] : storage_[position + gapLength()];
    }
    unsigned char byteAt(std::size_t position) const { return static_cast<unsigned char>(at(position)); }

    // Replaces the bytes [from, to) by text; false (nothing changed) when the result would
    // pass the maximum.
    [[nodiscard]] bool Replace(std::size_t from, std::size_t to, std::string_view text);
    // Whether a text of this length still fits.
    static bool Fits(std::size_t textLength) { return textLength <= MaxTextLength; }

    std::string Slice(std::size_t from, std::size_t to) const;
    std::string Text() const { return Slice(0, length()); }
    // Replaces everything; false when the text is too long.
    [[nodiscard]] bool Assign(std::string_view text);

    // The two contiguous halves around the gap, for fast scans.
    std::string_view Front() const { return {storage_.data(), gapStart_}; }
    std::string_view Back() const {
        return {storage_.data() + gapEnd_, storage_.size() - gapEnd_};
    }

private:
    std::size_t gapLength() const { return gapEnd_ - gapStart_; }
    void MoveGapTo(std::size_t position);
    void Reserve(std::size_t textLength);

    std::vector<char> storage_;
    std::size_t gapStart_ = 0;
    std::size_t gapEnd_ = 0;
};

}  // namespace yal::tui
