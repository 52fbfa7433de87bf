#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/result.hpp"
#include "tui/help_topic.hpp"

namespace yal::tui {

// A topic and the help contexts that show it.
struct HelpFileEntry {
    std::vector<std::uint16_t> contexts;
    HelpTopic topic;
};

// The bytes of a help file that the reader takes back as they were given. Refused: a
// paragraph or cross reference longer than 65535 characters, more than 65535 paragraphs or
// cross references in a topic, and a cross reference outside its topic's text.
Result<std::string> WriteHelpFile(const std::vector<HelpFileEntry>& entries);

}  // namespace yal::tui
