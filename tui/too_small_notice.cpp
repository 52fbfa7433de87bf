#include "tui/too_small_notice.hpp"

#include <algorithm>
#include <string_view>

#include "platform/cp437.hpp"

namespace yal::tui {
namespace {

// Code page 437's non-breaking blank keeps "80 x 25" on one line; it is shown as a blank.
constexpr char kNoBreak = '\xFF';

// The forms of the notice, longest first; each is paragraphs of words.
const std::vector<std::vector<std::string>>& NoticeForms() {
    static const std::vector<std::vector<std::string>> forms = {
        {Utf8ToCp437("Das Terminal ist zu klein."),
         Utf8ToCp437("Bitte auf mindestens 80\xC2\xA0x\xC2\xA0" "25 Zeichen"), Utf8ToCp437("vergrößern.")},
        {Utf8ToCp437("Terminal zu klein: mindestens 80x25")},
        {"Zu klein: 80x25"},
        {"80x25"},
    };
    return forms;
}

// The paragraphs wrapped at blanks into lines of at most `columns` characters; nothing when
// a word is longer than that.
std::vector<std::string> Wrapped(const std::vector<std::string>& paragraphs, int columns) {
    std::vector<std::string> lines;
    const auto width = static_cast<std::size_t>(columns);
    for (std::string_view rest : paragraphs) {
        std::string line;
        while (!rest.empty()) {
            std::size_t end = std::min(rest.find(' '), rest.size());
            std::string_view word = rest.substr(0, end);
            rest.remove_prefix(std::min(end + 1, rest.size()));
            if (word.size() > width) return {};
            if (!line.empty() && line.size() + 1 + word.size() > width) {
                lines.push_back(std::move(line));
                line.clear();
            }
            if (!line.empty()) line += ' ';
            line += word;
        }
        lines.push_back(std::move(line));
    }
    for (std::string& line : lines) std::replace(line.begin(), line.end(), kNoBreak, ' ');
    return lines;
}

}  // namespace

std::vector<std::string> TooSmallNotice(int columns, int rows) {
    if (columns < 1 || rows < 1) return {};
    for (const std::vector<std::string>& form : NoticeForms()) {
        std::vector<std::string> lines = Wrapped(form, columns);
        if (!lines.empty() && static_cast<int>(lines.size()) <= rows) return lines;
    }
    return {NoticeForms().back().front().substr(0, static_cast<std::size_t>(columns))};
}

}  // namespace yal::tui
