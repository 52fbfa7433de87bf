#include "disk/clustrax/pattern_matcher.hpp"

#include <array>

namespace yal::clustrax {

PatternMatcher::PatternMatcher(std::string_view pattern)
    : length_(pattern.size()), transitions_((pattern.size() + 1) * 256, 0) {
    if (pattern.empty()) return;
    auto byteAt = [&](std::size_t i) { return static_cast<std::uint8_t>(pattern[i]); };
    pattern_ = std::string(pattern);
    rare_ = byteAt(0);
    transitions_[byteAt(0)] = 1;
    // fallback: the state the automaton would be in had the first byte not been seen
    std::uint8_t fallback = 0;
    for (std::size_t state = 1; state <= length_; ++state) {
        for (unsigned byte = 0; byte < 256; ++byte)
            transitions_[state * 256 + byte] = Next(fallback, static_cast<std::uint8_t>(byte));
        if (state < length_) {
            transitions_[state * 256 + byteAt(state)] = static_cast<std::uint8_t>(state + 1);
            fallback = Next(fallback, byteAt(state));
        }
    }
}

void PatternMatcher::ChooseRareByte(std::span<const std::uint8_t> sample) {
    if (pattern_.empty()) return;
    std::array<std::size_t, 256> counts{};
    for (std::uint8_t byte : sample) ++counts[byte];
    for (std::size_t i = 0; i < pattern_.size(); ++i)
        if (counts[static_cast<std::uint8_t>(pattern_[i])] < counts[rare_]) {
            rareAt_ = i;
            rare_ = static_cast<std::uint8_t>(pattern_[i]);
        }
}

}  // namespace yal::clustrax
