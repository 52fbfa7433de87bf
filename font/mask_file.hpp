#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace yal::font {

// A character is designed as a dot matrix in a mask file (text, CP437, CR LF):
//   MATRIXEL_24N,CHAR:E#127        header: printer type, style letter, character code
//   Spalte___: 1234567890...       ruler, as wide as the widest matrix
//    Zeile:  1 ++++++...           one line per row: tag, row number, blank, the cells
//         :  2 ++++++...
//   ...
//   EDITENDE
// "+" is an empty cell, any other character a dot. A 24-pin matrix has 24 rows, a 9-pin
// matrix 8; the row tag's colon is always character 7 and the cells start at character 12.
inline constexpr std::string_view kMaskHeader24 = "MATRIXEL_24N,CHAR:";
inline constexpr std::string_view kMaskHeader9 = "MATRIXEL_09N,CHAR:";
inline constexpr std::size_t kMaskHeaderLength = 18;
inline constexpr std::size_t kRowTagColon = 6;   // 0-based: character 7
inline constexpr std::size_t kFirstCell = 11;    // 0-based: character 12
inline constexpr std::size_t kCharCodeLength = 4;
inline constexpr char kEmptyCell = '+';
inline constexpr char kPaintedCell = '\xDB';     // the full block the font editing mode writes

// D draft, E elite, P pica: the three styles a mask and its download know.
bool IsStyleLetter(char styleLetter);

int RowCount(bool pins24);
// The matrix width the printer type and style give: 24 pins D 12, E 30, P 36; 9 pins 11
// whatever the style. 0 for a 24-pin style that is none of the three.
int ColumnCount(bool pins24, char styleLetter);

// "FNT" + style letter + character code + ".FNT" / ".DAT", the code exactly as typed.
std::string MaskFileName(std::string_view styleAndCode);
std::string DataFileName(std::string_view styleAndCode);

// A fresh mask: every cell "+", the ruler of its printer type.
std::string NewMaskBytes(bool pins24, char styleLetter, std::string_view charCode);

}  // namespace yal::font
