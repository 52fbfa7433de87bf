#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

namespace yal::clustrax {

// Finds every occurrence of a byte pattern (1 to 255 bytes), overlapping ones included,
// in one pass over the bytes whatever the pattern: a matching automaton whose state is the
// length of the longest pattern prefix that ends at the current byte. Where no prefix is
// open, it skips ahead to the next first byte of the pattern.
class PatternMatcher {
public:
    explicit PatternMatcher(std::string_view pattern);

    std::size_t length() const { return length_; }

    struct ScanEnd {
        std::uint8_t state = 0;  // 0: no prefix of the pattern is open at the end
        bool stopped = false;
    };

    // Feeds bytes to the automaton from state on. onMatch(end) gets the index just past
    // each occurrence's last byte and returns false to stop.
    template <typename OnMatch>
    ScanEnd Scan(std::span<const std::uint8_t> bytes, std::uint8_t state, OnMatch&& onMatch) const;

private:
    std::uint8_t Next(std::uint8_t state, std::uint8_t byte) const {
        return transitions_[static_cast<std::size_t>(state) * 256 + byte];
    }

    std::size_t length_;
    std::uint8_t first_;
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
            const void* found = std::memchr(data + at, first_, size - at);
            if (found == nullptr) return {0, false};
            at = static_cast<std::size_t>(static_cast<const std::uint8_t*>(found) - data);
        }
        state = Next(state, data[at++]);
        if (state == length_ && !onMatch(at)) return {state, true};
    }
    return {state, false};
}

}  // namespace yal::clustrax
