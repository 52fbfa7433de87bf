/*
 * Breaks a topic into screen lines that are offset and length pairs into one joined text, not
 * copies. LayoutTopic splits the paragraphs at CRs and hands each piece to a LineMaker, which adds
 * one or more lines and keeps track of the longest. Lines come out in ascending order of offset,
 * and LineOf's binary search depends on that.
 */
#include "tui/help_layout.hpp"

#include <algorithm>

namespace yal::tui {
namespace {

constexpr char kLineBreak = '\r';

class LineMaker {
public:
    // A width of 0 would keep Wrapped from moving forward at a hard break, hence the minimum of 1.
    LineMaker(HelpLayout& layout, std::size_t width) : layout_(layout), width_(std::max<std::size_t>(width, 1)) {}

    void Unwrapped(std::size_t from, std::size_t to) { Add(from, to - from); }

    void Wrapped(std::size_t from, std::size_t to) {
        const std::string& text = layout_.text;
        while (to - from > width_) {
            std::size_t limit = from + width_;
            // The search includes the character just past the width, so a word that fills the line
            // exactly stays whole: "abcdefg hi" at width 7 finds the blank at 7 and gives
            // "abcdefg" and "hi".
            std::size_t blank = text.find_last_of(' ', limit);
            // A blank before the start belongs to earlier text, and one at the start would leave
            // nothing to show; both mean a hard break.
            if (blank == std::string::npos || blank <= from) {
                Add(from, width_);
                from = limit;
                continue;
            }
            std::size_t end = blank;
            while (end > from && text[end - 1] == ' ') --end;
            Add(from, end - from);
            from = text.find_first_not_of(' ', blank);
            // The search runs over the joined text and may end in a later paragraph. Blanks that
            // reach to the end of the piece give no further line.
            if (from == std::string::npos || from >= to) return;
        }
        // Also runs for an empty piece, which thus becomes an empty line.
        Add(from, to - from);
    }

private:
    void Add(std::size_t offset, std::size_t length) {
        layout_.lines.push_back({static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(length)});
        layout_.longestLine = std::max(layout_.longestLine, static_cast<int>(length));
    }
    HelpLayout& layout_;
    std::size_t width_;
};

}  // namespace

std::size_t HelpLayout::LineOf(std::uint32_t offset) const {
    auto after = std::upper_bound(lines.begin(), lines.end(), offset,
                                  [](std::uint32_t wanted, const HelpLine& line) { return wanted < line.offset; });
    return after == lines.begin() ? 0 : static_cast<std::size_t>(after - lines.begin()) - 1;
}

HelpLayout LayoutTopic(const HelpTopic& topic, int width) {
    HelpLayout layout;
    for (const HelpParagraph& paragraph : topic.paragraphs) layout.text += paragraph.text;
    LineMaker maker(layout, static_cast<std::size_t>(std::max(width, 1)));
    std::size_t start = 0;
    for (const HelpParagraph& paragraph : topic.paragraphs) {
        std::size_t end = start + paragraph.text.size();
        for (std::size_t from = start;;) {
            // The search can run into a later paragraph or find nothing; the minimum confines both
            // to this paragraph.
            std::size_t lineEnd = std::min(layout.text.find(kLineBreak, from), end);
            if (paragraph.wrap)
                maker.Wrapped(from, lineEnd);
            else
                maker.Unwrapped(from, lineEnd);
            // A CR at the very end does not stop the loop yet: "a\r" gives the line "a" and then
            // an empty one.
            if (lineEnd == end) break;
            from = lineEnd + 1;
        }
        start = end;
    }
    return layout;
}

}  // namespace yal::tui
