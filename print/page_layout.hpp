#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace yal::print {

// The option bits of the printer presets, in the order of their check boxes.
namespace option {
inline constexpr std::uint16_t FormFeed = 1;
inline constexpr std::uint16_t PageNumbers = 2;
inline constexpr std::uint16_t Condensed = 4;
inline constexpr std::uint16_t LetterQuality = 8;
inline constexpr std::uint16_t Elite = 16;
inline constexpr std::uint16_t EightLinesPerInch = 32;
inline constexpr std::uint16_t Proportional = 64;
inline constexpr std::uint16_t DoubleStrike = 128;
inline constexpr std::uint16_t ResetFirst = 256;
inline constexpr std::uint16_t SavePresets = 512;
}  // namespace option

// The page layout of a print job, as the presets give it after their range rules.
struct PageSettings {
    int linesPerPage = 66;  // at least 1
    int topMargin = 0;
    int leftMargin = 0;
    int pageInches = 12;
    std::uint16_t options = option::FormFeed | option::SavePresets;

    bool Has(std::uint16_t bit) const { return (options & bit) != 0; }
};

// The printer mode codes at the start of a job, each under its condition: page length,
// left margin, condensed, letter quality, elite, 8 lines per inch, proportional,
// double-strike. Nothing switches them off at the end.
std::string ModeCodes(const PageSettings& settings);

// "* Seite n *"
std::string PageNumberLine(int page);

// A laid-out job: the lines as they go through the driver to the printer, each of which
// the printer receives with CR LF after it. The mode codes stand at the front of the first
// line and do not count against its length.
struct PrintLayout {
    std::vector<std::string> lines;
    std::size_t modeCodeLength = 0;
    bool stopped = false;  // the user stopped the layout; the lines so far are printed
};

// Lays out a text (CP437, DOS lines, each cut after 255 characters): mode codes, top
// margin, the text lines, and with the form feed option a page break after every
// linesPerPage lines: the page number line (option), form feed, and the top margin of the
// next page. No form feed after the last line. shouldStop is asked after every text line.
PrintLayout LayOutText(std::string_view text, const PageSettings& settings,
                       const std::function<bool()>& shouldStop = {});

}  // namespace yal::print
