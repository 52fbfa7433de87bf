/*
 * Holds the layout of a mask: its size by printer type and style, its file names and the text of a
 * fresh one. The conversion takes the row and column counts from here as well, so a change to them
 * alters both what is written and what is accepted.
 */
#include "font/mask_file.hpp"

#include <string>
#include <vector>

#include "common/text_lines.hpp"

namespace yal::font {
namespace {

constexpr std::string_view kRuler24 = "Spalte___: 123456789012345678901234567890123456789012";
constexpr std::string_view kRuler9 = "Spalte___: 12345678901";
// Both tags are seven characters with the colon at index 6. With three for the row number and one
// blank, the cells start at index 11, under the ruler's first digit.
constexpr std::string_view kFirstRowTag = " Zeile:";
constexpr std::string_view kRowTag = "      :";

// Pads to three characters, 8 to "  8"; a number of four digits would make the subtraction wrap
// around.
std::string RowNumber(int row) {
    std::string number = std::to_string(row);
    return std::string(3 - number.size(), ' ') + number;
}

}  // namespace

bool IsStyleLetter(char styleLetter) { return styleLetter == 'D' || styleLetter == 'E' || styleLetter == 'P'; }

int RowCount(bool pins24) { return pins24 ? 24 : 8; }

int ColumnCount(bool pins24, char styleLetter) {
    if (!pins24) return 11;
    switch (styleLetter) {
        case 'D': return 12;
        case 'E': return 30;
        case 'P': return 36;
        default: return 0;
    }
}

std::string MaskFileName(std::string_view styleAndCode) { return "FNT" + std::string(styleAndCode) + ".FNT"; }

std::string DataFileName(std::string_view styleAndCode) { return "FNT" + std::string(styleAndCode) + ".DAT"; }

std::string NewMaskBytes(bool pins24, char styleLetter, std::string_view charCode) {
    std::vector<std::string> lines;
    lines.push_back(std::string(pins24 ? kMaskHeader24 : kMaskHeader9) + styleLetter + std::string(charCode));
    lines.emplace_back(pins24 ? kRuler24 : kRuler9);
    std::string cells(static_cast<std::size_t>(ColumnCount(pins24, styleLetter)), kEmptyCell);
    for (int row = 1; row <= RowCount(pins24); ++row)
        lines.push_back(std::string(row == 1 ? kFirstRowTag : kRowTag) + RowNumber(row) + " " + cells);
    lines.emplace_back("EDITENDE");
    return JoinTextLines(lines);
}

}  // namespace yal::font
