#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tui/help_topic.hpp"

namespace yal::tui {

// One screen line of a laid-out topic: a stretch of the topic's text.
struct HelpLine {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
};

// A topic laid out for a view width: its text (the paragraphs one after another, so that
// cross-reference offsets hold) and the lines in order. Every paragraph starts a line; a
// CR starts one; a wrapped paragraph breaks at the last blank that fits, the blanks at the
// break are not shown, and a word longer than the width is broken hard.
struct HelpLayout {
    std::string text;
    std::vector<HelpLine> lines;
    int longestLine = 0;

    std::string_view LineText(std::size_t line) const {
        return std::string_view(text).substr(lines[line].offset, lines[line].length);
    }
    // The line that holds a text offset (for an offset in the blanks of a break, the line
    // before them).
    std::size_t LineOf(std::uint32_t offset) const;
};

HelpLayout LayoutTopic(const HelpTopic& topic, int width);

}  // namespace yal::tui
