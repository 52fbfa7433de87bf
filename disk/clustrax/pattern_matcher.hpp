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
// in one pass over the bytes whatever the pattern: a matching automaton whose state is the
// length of the longest pattern prefix that ends at the current byte. Where no prefix is
// open, it skips ahead with memchr to the next place where the pattern's rarest byte
// could stand: no occurrence can begin before it. Which byte is rarest depends on the
// disk, so the scan shows the matcher a cluster now and then.
class PatternMatcher {
public:
    explicit PatternMatcher(std::string_view pattern);

    std::size_t length() const { return length_; }
    // Picks the pattern byte that is rarest in these bytes for the skip.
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
    // The last bytes, through the automaton alone.
    template <typename OnMatch>
    ScanEnd Finish(std::span<const std::uint8_t> bytes, std::size_t at, OnMatch&& onMatch) const {
        std::uint8_t state = 0;
        while (at < bytes.size()) {
            state = Next(state, bytes[at++]);
            if (state == length_ && !onMatch(at)) return {state, true};
        }
        return {state, false};
    }

    std::uint8_t Next(std::uint8_t state, std::uint8_t byte) const {
        return transitions_[static_cast<std::size_t>(state) * 256 + byte];
    }

    std::size_t length_;
    std::string pattern_;
    std::size_t rareAt_ = 0;  // the place in the pattern of the byte the skip looks for
    std::uint8_t rare_ = 0;
    std::vector<std::uint8_t> transitions_;
};

template <typename OnMatch>
PatternMatcher::ScanEnd PatternMatcher::Scan(std::span<const std::uint8_t> bytes, std::uint8_t state,
                                             OnMatch&& onMatch) const {
    const std::uint8_t* data = bytes.data();
    const std::size_t size = bytes.size();
    std::size_t at = 0;
    while (at < size) {
        if (state == 0) {
            if (at + rareAt_ >= size) return Finish(bytes, at, onMatch);
            const void* found = std::memchr(data + at + rareAt_, rare_, size - at - rareAt_);
            if (found == nullptr) {
                // No occurrence ends here; only a prefix cut off by the end may be open.
                at = std::max(at, size - std::min(size, length_ - 1));
                return Finish(bytes, at, onMatch);
            }
            at = static_cast<std::size_t>(static_cast<const std::uint8_t*>(found) - data) - rareAt_;
        }
        state = Next(state, data[at++]);
        if (state == length_ && !onMatch(at)) return {state, true};
    }
    return {state, false};
}

}  // namespace yal::clustrax
