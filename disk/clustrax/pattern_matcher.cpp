#include "disk/clustrax/pattern_matcher.hpp"

#include <array>
#include <cstring>
#include <utility>

namespace yal::clustrax {
namespace {

// A byte that comes no more often than once in this many is skipped to with memchr; a
// commoner one would stop memchr too often.
constexpr std::size_t kSparseGap = 256;

}  // namespace

PatternMatcher::PatternMatcher(std::string_view pattern)
    : length_(pattern.size()), transitions_((pattern.size() + 1) * 256, 0) {
    if (pattern.empty()) return;
    auto byteAt = [&](std::size_t i) { return static_cast<std::uint8_t>(pattern[i]); };
    pattern_ = std::string(pattern);
    rare_ = second_ = byteAt(0);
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
    auto countAt = [&](std::size_t i) { return counts[static_cast<std::uint8_t>(pattern_[i])]; };
    rareAt_ = 0;
    for (std::size_t i = 1; i < length_; ++i)
        if (countAt(i) < countAt(rareAt_)) rareAt_ = i;
    // The second is another byte value where the pattern has one: the same byte twice says
    // little more than once.
    auto secondKey = [&](std::size_t i) { return std::pair(pattern_[i] == pattern_[rareAt_], countAt(i)); };
    secondAt_ = rareAt_;
    for (std::size_t i = 0; i < length_; ++i)
        if (i != rareAt_ && (secondAt_ == rareAt_ || secondKey(i) < secondKey(secondAt_))) secondAt_ = i;
    rare_ = static_cast<std::uint8_t>(pattern_[rareAt_]);
    second_ = static_cast<std::uint8_t>(pattern_[secondAt_]);
    sparse_ = countAt(rareAt_) * kSparseGap <= sample.size();
}

}  // namespace yal::clustrax
