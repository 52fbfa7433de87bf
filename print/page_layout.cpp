#include "print/page_layout.hpp"

#include "common/text_lines.hpp"

namespace yal::print {
namespace {

// Collects the lines the printer receives. A page break's form feed and carriage return
// end a line of their own, and every line end of the top margin gives an empty line.
class LayoutLines {
public:
    explicit LayoutLines(std::string modeCodes) : current_(std::move(modeCodes)) {
        layout_.modeCodeLength = current_.size();
    }
    void EndLine(std::string_view text = {}) {
        current_.append(text);
        layout_.lines.push_back(std::move(current_));
        current_.clear();
    }
    void EmptyLines(int count) {
        for (int i = 0; i < count; ++i) EndLine();
    }
    PrintLayout Finish(bool stopped) {
        // Mode codes with neither margin nor text still go out, as a line of their own.
        if (!current_.empty()) EndLine();
        layout_.stopped = stopped;
        return std::move(layout_);
    }

private:
    PrintLayout layout_;
    std::string current_;
};

void BreakPage(LayoutLines& lines, const PageSettings& settings, int page) {
    if (settings.Has(option::PageNumbers)) lines.EndLine(PageNumberLine(page));
    lines.EndLine("\x0C");
    lines.EmptyLines(settings.topMargin + 1);
}

}  // namespace

std::string ModeCodes(const PageSettings& settings) {
    std::string codes;
    if (settings.topMargin != 0) {
        codes += std::string("\x1B\x43\x00", 3);
        codes += static_cast<char>(settings.pageInches);
    }
    if (settings.leftMargin != 0) {
        codes += "\x1B\x6C";
        codes += static_cast<char>(settings.leftMargin);
    }
    if (settings.Has(option::Condensed)) codes += "\x0F";
    if (settings.Has(option::LetterQuality)) codes += "\x1B\x78\x01";
    if (settings.Has(option::Elite)) codes += "\x1B\x4D";
    if (settings.Has(option::EightLinesPerInch)) codes += "\x1B\x30";
    if (settings.Has(option::Proportional)) codes += "\x1B\x78\x01\x1B\x70\x01";
    if (settings.Has(option::DoubleStrike)) codes += "\x1B\x47";
    return codes;
}

std::string PageNumberLine(int page) { return "* Seite " + std::to_string(page) + " *"; }

PrintLayout LayOutText(std::string_view text, const PageSettings& settings, const std::function<bool()>& shouldStop) {
    LayoutLines lines(ModeCodes(settings));
    lines.EmptyLines(settings.topMargin);
    int linesPerPage = settings.linesPerPage > 0 ? settings.linesPerPage : 66;
    TextLineReader reader(text);
    std::string line;
    int textLines = 0;
    int pages = 0;
    while (reader.Next(line)) {
        lines.EndLine(line);
        ++textLines;
        if (settings.Has(option::FormFeed) && textLines % linesPerPage == 0) BreakPage(lines, settings, ++pages);
        if (shouldStop && shouldStop()) return lines.Finish(true);
    }
    return lines.Finish(false);
}

}  // namespace yal::print
