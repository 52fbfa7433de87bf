#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace yal::workbench {

// Help on the word at the cursor: the keys of the label file have topics of their own in
// the help file; every other text gets the general topic.
inline constexpr std::uint16_t kGeneralTextHelpTopic = 94;

// The topic for a search text: upper-cased (a..z only) and compared exactly.
std::uint16_t KeywordHelpTopic(std::string_view searchText);

// Where the search text starts: back from the cursor over characters that are not word
// characters, then over word characters. The search text runs from there to the cursor,
// so blanks just before the cursor belong to it.
template <typename Text>
std::size_t HelpSearchStart(const Text& text, std::size_t cursor, bool (*isWordCharacter)(std::uint8_t)) {
    std::size_t start = cursor;
    while (start > 0 && !isWordCharacter(text.byteAt(start - 1))) --start;
    while (start > 0 && isWordCharacter(text.byteAt(start - 1))) --start;
    return start;
}

}  // namespace yal::workbench
