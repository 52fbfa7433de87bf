/*
 * Searches a text buffer forward, byte by byte, for a pattern. Candidates are filtered by their
 * first byte, then compared in full and, if asked for, tested for word boundaries.
 */
#include "tui/editor/search_engine.hpp"

#include "tui/editor/editor_flags.hpp"
#include "tui/editor/word_characters.hpp"

namespace yal::tui {
namespace {

// Bytes outside a to z pass unchanged, so accented letters match only themselves.
std::uint8_t UpperAscii(std::uint8_t c) { return c >= 'a' && c <= 'z' ? static_cast<std::uint8_t>(c - 32) : c; }

// The caller must make sure that the pattern fits between at and the end of the text.
bool MatchesAt(const TextBuffer& text, std::size_t at, std::string_view pattern, bool caseSensitive) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        std::uint8_t have = text.byteAt(at + i);
        std::uint8_t want = static_cast<std::uint8_t>(pattern[i]);
        if (caseSensitive ? have != want : UpperAscii(have) != UpperAscii(want)) return false;
    }
    return true;
}

// The start and the end of the text count as word boundaries.
bool StandsAlone(const TextBuffer& text, std::size_t at, std::size_t length) {
    if (at > 0 && IsWordCharacter(text.byteAt(at - 1))) return false;
    std::size_t after = at + length;
    return after >= text.length() || !IsWordCharacter(text.byteAt(after));
}

}  // namespace

std::optional<std::size_t> FindForward(const TextBuffer& text, std::size_t from, std::string_view pattern,
                                       std::uint16_t flags) {
    std::size_t length = text.length();
    if (pattern.empty() || pattern.size() > length) return std::nullopt;
    bool caseSensitive = (flags & efCaseSensitive) != 0;
    bool wholeWords = (flags & efWholeWordsOnly) != 0;
    std::uint8_t first = static_cast<std::uint8_t>(pattern[0]);
    std::uint8_t firstUpper = caseSensitive ? first : UpperAscii(first);
    // For "zwei" the two candidates are Z and z; for a digit both are the same byte.
    std::uint8_t firstLower = firstUpper >= 'A' && firstUpper <= 'Z' && !caseSensitive
                                  ? static_cast<std::uint8_t>(firstUpper + 32)
                                  : firstUpper;
    for (std::size_t at = from; at + pattern.size() <= length; ++at) {
        std::uint8_t c = text.byteAt(at);
        if (c != firstUpper && c != firstLower) continue;
        if (!MatchesAt(text, at, pattern, caseSensitive)) continue;
        // A rejected match moves the search on by one byte: whole word "in" in "inn in" fails at 0
        // and is found at 4.
        if (wholeWords && !StandsAlone(text, at, pattern.size())) continue;
        return at;
    }
    return std::nullopt;
}

}  // namespace yal::tui
