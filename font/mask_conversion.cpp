/*
 * Converts a mask into a font data file in two stages: the whole mask is checked first, and only
 * then is the data built. The lines are taken strictly in order from one reader: header, ruler,
 * then the rows. The first fault ends the conversion and leaves the data empty. Building the data
 * indexes the cells without tests of its own, so it depends on the row checks having passed.
 */
#include "font/mask_conversion.hpp"

#include <vector>

#include "common/text_lines.hpp"
#include "font/mask_file.hpp"

namespace yal::font {
namespace {

constexpr int kAttributeUpperEight = 136;
constexpr int kAttributeLowerEight = 8;

using Kind = MaskFault::Kind;

class MaskLines {
public:
    explicit MaskLines(std::string_view bytes) : reader_(bytes) {}
    // A line the mask does not have reads as an empty one.
    std::string Next() {
        std::string line;
        if (!reader_.Next(line)) line.clear();
        return line;
    }

private:
    TextLineReader reader_;
};

MaskFault Fault(Kind kind, int row = 0, int column = 0, int length = 0) { return {kind, row, column, length}; }

// In "MATRIXEL_24N,CHAR:E#127" the first 18 characters give the printer type, index 18 the style
// letter, and the code starts at index 19. The size is tested before index 18 is read.
MaskFault CheckHeader(const std::string& header, char styleLetter, std::string_view charCode, bool pins24) {
    std::string_view expected = pins24 ? kMaskHeader24 : kMaskHeader9;
    if (std::string_view(header).substr(0, kMaskHeaderLength) != expected) return Fault(Kind::NotAMask);
    if (header.size() <= kMaskHeaderLength || !IsStyleLetter(header[kMaskHeaderLength]) || !IsStyleLetter(styleLetter))
        return Fault(Kind::WrongStyle);
    // A mask copied under another character's name would define the character its header
    // names, not the one asked for.
    if (std::string_view(header).substr(kMaskHeaderLength + 1, kCharCodeLength) != charCode)
        return Fault(Kind::NotAMask);
    return {};
}

bool IsDot(char cell) { return cell != kEmptyCell; }

// The cells of one row line, checked for the tag, the width and the pin rule.
MaskFault CheckRow(const std::string& line, int row, int columns, std::string& cells) {
    // A mask that ends too early also lands here: its missing rows read as empty lines and are
    // reported by their row number.
    if (line.size() <= kRowTagColon || line[kRowTagColon] != ':') return Fault(Kind::MissingColon, row);
    // substr throws when it starts beyond the end, so a shorter line gives no cells and is
    // reported as width 0.
    cells = line.size() > kFirstCell ? line.substr(kFirstCell) : std::string();
    if (static_cast<int>(cells.size()) != columns) return Fault(Kind::WrongWidth, row, 0, static_cast<int>(cells.size()));
    for (int column = 1; column <= columns; ++column) {
        if (!IsDot(cells[column - 1])) continue;
        // The fault names the later column of the pair: dots in columns 3 and 4 report 4.
        if (column > 1 && IsDot(cells[column - 2])) return Fault(Kind::AdjacentDots, row, column);
        // The last column stands next to the first column of the next character.
        if (column == columns && column > 1 && IsDot(cells[0])) return Fault(Kind::DotsAcrossEdge, row, column);
    }
    return {};
}

void AddLine(std::string& data, std::string_view line) {
    data += line;
    data += "\r\n";
}

void AddByte(std::string& data, int value) { AddLine(data, "#" + std::to_string(value)); }

// Writes the command, then the matrix column by column. charCode becomes a data line as it stands,
// so it must be a byte line itself, such as "#65". A 24-pin style D character takes 8 + 3 * 12 =
// 44 lines, a 9-pin one 6 + 11 = 17.
std::string DataBytes(const std::vector<std::string>& rows, int columns, std::string_view charCode, PrintHead head) {
    std::string data;
    AddByte(data, 27);
    AddByte(data, 38);
    AddByte(data, 0);
    AddLine(data, charCode);
    AddLine(data, charCode);
    if (head.pins24) {
        AddByte(data, 0);
        AddByte(data, columns);
        AddByte(data, 0);
    } else {
        AddByte(data, head.upperEight ? kAttributeUpperEight : kAttributeLowerEight);
    }
    for (int column = 0; column < columns; ++column) {
        for (std::size_t group = 0; group < rows.size(); group += 8) {
            int value = 0;
            // The row count must be a multiple of eight, or this would read past the last row.
            // Dots in the first and third row of a group give 0x80 + 0x20 = 160.
            for (std::size_t row = group; row < group + 8; ++row)
                if (IsDot(rows[row][column])) value |= 0x80 >> (row - group);
            AddByte(data, value);
        }
    }
    return data;
}

}  // namespace

ConvertedMask ConvertMask(std::string_view maskBytes, char styleLetter, std::string_view charCode, PrintHead head) {
    ConvertedMask converted;
    MaskLines lines(maskBytes);
    converted.fault = CheckHeader(lines.Next(), styleLetter, charCode, head.pins24);
    if (converted.fault.kind != Kind::None) return converted;
    // Not 0 here, because the header check has already refused a style letter other than D, E or
    // P.
    int columns = ColumnCount(head.pins24, styleLetter);
    (void)lines.Next();  // the ruler
    std::vector<std::string> rows(static_cast<std::size_t>(RowCount(head.pins24)));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        converted.fault = CheckRow(lines.Next(), static_cast<int>(row) + 1, columns, rows[row]);
        if (converted.fault.kind != Kind::None) return converted;
    }
    converted.data = DataBytes(rows, columns, charCode, head);
    return converted;
}

}  // namespace yal::font
