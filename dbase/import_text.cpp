/*
 * Builds the fixed lines of the import text and the numbers in them. The head lines open the text,
 * a DataSetStart line goes before each row's text, and the end lines close it. DataSetStart
 * formats the row count once in its constructor, as it is the same for every row, and Append
 * formats only the row's own number.
 */
#include "dbase/import_text.hpp"

#include <cstring>

namespace yal::dbase {
namespace {

constexpr std::string_view kDataSetPrefix = "\r\nDATA SET  #";

// The decimal digits of value, written backwards from end; returns where they begin.
char* DigitsBefore(char* end, std::uint64_t value) {
    // Runs at least once, so that 0 gives the digit 0 and not an empty text.
    do {
        *--end = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    return end;
}

}  // namespace

std::string TextFileNameFor(std::string_view dbaseName) {
    std::size_t point = dbaseName.find('.');
    std::string name(point == std::string_view::npos ? std::string_view() : dbaseName.substr(0, point + 1));
    name += "TXT";
    return name;
}

std::string RightAligned(std::uint64_t value, int width) {
    // Enough for the largest 64-bit value, 18446744073709551615, which has 20 digits.
    char digits[20];
    char* first = DigitsBefore(digits + sizeof digits, value);
    std::string text(first, digits + sizeof digits);
    // Compared as signed numbers, so a width of zero or less adds no blanks.
    if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

void AppendHeadLines(TextBuffer& out, std::string_view dbaseName, std::string_view textName) {
    out.Append(kIdentificationLine);
    out.Append(kLineEnd);
    out.Append("CONVERT ");
    out.Append(dbaseName);
    out.Append(" TO ");
    out.Append(textName);
    out.Append(kLineEnd);
    out.Append("BEGIN ");
    out.Append(dbaseName);
    out.Append(kLineEnd);
}

void AppendEndLines(TextBuffer& out, std::string_view dbaseName) {
    out.Append(kLineEnd);
    out.Append("END IMPORT ");
    out.Append(dbaseName);
    out.Append(kLineEnd);
}

DataSetStart::DataSetStart(std::uint32_t rowCount) : rowCountPart_(" / " + RightAligned(rowCount, 6)) {}

void DataSetStart::Append(TextBuffer& out, std::uint32_t number) const {
    // A 32-bit number has at most 10 digits and the blanks fill up to 6 places only, so 16 bytes
    // are enough; 42 becomes four blanks and 42.
    char digits[16];
    char* end = digits + sizeof digits;
    char* first = DigitsBefore(end, number);
    while (end - first < 6) *--first = ' ';
    std::size_t numberLength = static_cast<std::size_t>(end - first);
    // One Extend covers the three copies below, so its size must stay the sum of theirs.
    char* to = out.Extend(kDataSetPrefix.size() + numberLength + rowCountPart_.size());
    std::memcpy(to, kDataSetPrefix.data(), kDataSetPrefix.size());
    to += kDataSetPrefix.size();
    std::memcpy(to, first, numberLength);
    std::memcpy(to + numberLength, rowCountPart_.data(), rowCountPart_.size());
}

}  // namespace yal::dbase
