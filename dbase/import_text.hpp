#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dbase/text_buffer.hpp"

namespace yal::dbase {

// The first line of every import text file; the label printer refuses a file without it.
inline constexpr std::string_view kIdentificationLine = "TABLEXOR TEXT EXPORT  FORMAT A 12/1992";
inline constexpr std::string_view kLineEnd = "\r\n";

// The text file that belongs to a table: its name up to and including the first ".",
// then "TXT" (KUNDEN.DBF gives KUNDEN.TXT, a name without a point gives TXT).
std::string TextFileNameFor(std::string_view dbaseName);

// value in at least width columns, blanks in front, as Pascal's Write(value:width).
std::string RightAligned(std::uint64_t value, int width);

// Identification line, "CONVERT <table> TO <text file>" and "BEGIN <table>".
void AppendHeadLines(TextBuffer& out, std::string_view dbaseName, std::string_view textName);
// The empty line and "END IMPORT <table>".
void AppendEndLines(TextBuffer& out, std::string_view dbaseName);

// The empty line before a data set and its "DATA SET  #     m /  count" line, without the
// deletion flag that ends it. The numbers take six columns, longer ones their own width.
class DataSetStart {
public:
    explicit DataSetStart(std::uint32_t rowCount);
    void Append(TextBuffer& out, std::uint32_t number) const;

private:
    std::string rowCountPart_;  // " / " and the row count
};

}  // namespace yal::dbase
