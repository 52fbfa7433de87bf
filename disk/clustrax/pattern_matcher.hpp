#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace yal::clustrax {

// Finds every occurrence of a byte pattern (1 to 255 bytes), overlapping ones included,
// in one pass over the bytes whatever the pattern. Inside the bytes, where the pattern's
// rarest byte is rare (text), memchr skips from one of them to the next; where it is not
// (base64, where every pattern byte is as common as the others), sixteen places at a time
// are tested for the two rarest bytes at their distances. Only where they stand is the
// whole pattern compared. Across the ends of the bytes a matching
// automaton carries the state, the length of the longest pattern prefix that ends at the
// last byte. Which bytes are rarest depends on the disk, so the scan shows the matcher a
// cluster now and then.
class PatternMatcher {
public:
    explicit PatternMatcher(std::string_view pattern);

    std::size_t length() const { return length_; }
    // Picks the two pattern bytes that are rarest in these bytes for the test.
    void ChooseRareByte(std::span<const std::uint8_t> sample);

    struct ScanEnd {
        std::uint8_t state = 0;  // 0: no prefix of the pattern is open at the end
        bool stopped = false;
    };

    // Feeds bytes to the automaton from state on. onMatch(end) gets the index just past
    // each occurrence's last byte and returns false to stop.
    template <typename OnMatch>
    ScanEnd Scan(std::span<const std::uint8_t> bytes, std::uint8_t state, OnMatch&& onMatch) const;

private:
    // Bytes through the automaton alone, from state on, reporting what ends in them.
    template <typename OnMatch>
    ScanEnd Automaton(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t end, std::uint8_t state,
                      OnMatch&& onMatch) const {
        while (at < end) {
            state = Next(state, bytes[at++]);
            if (state == length_ && !onMatch(at)) return {state, true};
        }
        return {state, false};
    }

    // The occurrences that begin at first to last (each lies wholly in the bytes), in order.
    template <typename OnMatch>
    bool FindInside(const std::uint8_t* data, std::size_t first, std::size_t last, OnMatch&& onMatch) const;
    // The same, by memchr from one rarest byte to the next: where it is rare, that is faster.
    template <typename OnMatch>
    bool SkipToRareByte(const std::uint8_t* data, std::size_t first, std::size_t last, OnMatch&& onMatch) const;

    bool OccursAt(const std::uint8_t* at) const {
        return at[rareAt_] == rare_ && at[secondAt_] == second_ && std::memcmp(at, pattern_.data(), length_) == 0;
    }

    std::uint8_t Next(std::uint8_t state, std::uint8_t byte) const {
        return transitions_[static_cast<std::size_t>(state) * 256 + byte];
    }

    std::size_t length_;
    std::string pattern_;
    std::size_t rareAt_ = 0;  // the places in the pattern of the two rarest bytes
    std::uint8_t rare_ = 0;
    std::size_t secondAt_ = 0;
    std::uint8_t second_ = 0;
    bool sparse_ = true;  // the rarest byte is rare enough for memchr to skip to it
    std::vector<std::uint8_t> transitions_;
};

namespace detail {

using Bytes16 = std::uint8_t __attribute__((vector_size(16)));

inline Bytes16 Load16(const std::uint8_t* at) {
    Bytes16 bytes;
    std::memcpy(&bytes, at, 16);
    return bytes;
}

inline bool AnySet(Bytes16 bytes) {
    std::uint64_t halves[2];
    std::memcpy(halves, &bytes, 16);
    return (halves[0] | halves[1]) != 0;
}

}  // namespace detail

template <typename OnMatch>
bool PatternMatcher::FindInside(const std::uint8_t* data, std::size_t first, std::size_t last, OnMatch&& onMatch) const {
    if (sparse_) return SkipToRareByte(data, first, last, onMatch);
    using detail::Bytes16;
    const std::uint8_t* rareBytes = data + rareAt_;
    const std::uint8_t* secondBytes = data + secondAt_;
    const Bytes16 rare = Bytes16{} + rare_;
    const Bytes16 second = Bytes16{} + second_;
    std::size_t at = first;
    for (; at + 15 <= last; at += 16) {  // sixteen places, each the start of a candidate
        Bytes16 both = (detail::Load16(rareBytes + at) == rare) & (detail::Load16(secondBytes + at) == second);
        if (!detail::AnySet(both)) [[likely]]
            continue;
        for (std::size_t i = 0; i < 16; ++i)
            if (both[i] && std::memcmp(data + at + i, pattern_.data(), length_) == 0 && !onMatch(at + i + length_))
                return false;
    }
    for (; at <= last; ++at)
        if (OccursAt(data + at) && !onMatch(at + length_)) return false;
    return true;
}

template <typename OnMatch>
bool PatternMatcher::SkipToRareByte(const std::uint8_t* data, std::size_t first, std::size_t last,
                                    OnMatch&& onMatch) const {
    for (std::size_t at = first; at <= last;) {
        const void* found = std::memchr(data + at + rareAt_, rare_, last - at + 1);
        if (found == nullptr) return true;
        std::size_t start = static_cast<std::size_t>(static_cast<const std::uint8_t*>(found) - data) - rareAt_;
        if (OccursAt(data + start) && !onMatch(start + length_)) return false;
        at = start + 1;
    }
    return true;
}

template <typename OnMatch>
PatternMatcher::ScanEnd PatternMatcher::Scan(std::span<const std::uint8_t> bytes, std::uint8_t state,
                                             OnMatch&& onMatch) const {
    const std::size_t size = bytes.size();
    const std::size_t open = length_ - 1;  // the longest prefix that can stay open
    // Too few bytes for the inside to be worth it: the automaton alone.
    if (length_ == 0 || size < 2 * length_ + 16) return Automaton(bytes, 0, size, state, onMatch);
    // What began before these bytes ends within their first length − 1.
    if (state != 0) {
        ScanEnd head = Automaton(bytes, 0, open, state, onMatch);
        if (head.stopped) return head;
    }
    if (!FindInside(bytes.data(), 0, size - length_, onMatch)) return {static_cast<std::uint8_t>(length_), true};
    // The prefix open at the end lies within the last length − 1 bytes, which hold no
    // whole occurrence.
    return Automaton(bytes, size - open, size, 0, [](std::size_t) { return true; });
}

}  // namespace yal::clustrax
