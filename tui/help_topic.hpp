#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace yal::tui {

// One paragraph of a help topic (CP437). A CR (13) in its text always starts a new line;
// a wrapped paragraph is also broken at blanks to fit the view, an unwrapped one is shown
// line by line as it stands.
struct HelpParagraph {
    bool wrap = true;
    std::string text;
};

// A cross reference: the stretch [offset, offset + length) of the topic's text (its
// paragraphs one after another) that leads to the topic of another help context.
struct HelpCrossRef {
    std::uint16_t target = 0;
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
};

struct HelpTopic {
    std::vector<HelpParagraph> paragraphs;
    std::vector<HelpCrossRef> crossRefs;
};

// The topic a help context without one of its own gets: an empty line, then the notice.
HelpTopic NoHelpTopic();

}  // namespace yal::tui
