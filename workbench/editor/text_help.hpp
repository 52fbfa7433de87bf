#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

namespace yal::workbench {

// Help on the word at the cursor: the keys of the label file have topics of their own in
// the help file; every other text gets the general topic.
inline constexpr std::uint16_t kGeneralTextHelpTopic = 94;

// The topic for a search text: upper-cased (a..z only) and compared exactly.
std::uint16_t KeywordHelpTopic(std::string_view searchText);

// The keywords with their topics.
std::span<const std::pair<std::string_view, std::uint16_t>> KeywordHelpTopics();

}  // namespace yal::workbench
