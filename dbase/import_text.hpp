#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace yal::dbase {

// The first line of every import text file; the label printer refuses a file without it.
inline constexpr std::string_view kIdentificationLine = "TABLEXOR TEXT EXPORT  FORMAT A 12/1992";
inline constexpr std::string_view kLineEnd = "\r\n";

// The text file that belongs to a table: its name up to and including the first ".",
// then "TXT" (KUNDEN.DBF gives KUNDEN.TXT, a name without a point gives TXT).
std::string TextFileNameFor(std::string_view dbaseName);

// value in at least width columns, blanks in front, as Pascal's Write(value:width).
void AppendRightAligned(std::string& out, std::uint64_t value, int width);

// Identification line, "CONVERT <table> TO <text file>" and "BEGIN <table>".
void AppendHeadLines(std::string& out, std::string_view dbaseName, std::string_view textName);
// The empty line before a data set and its "DATA SET  #     m /  count" line, without the
// deletion flag that ends it.
void AppendDataSetStart(std::string& out, std::uint32_t number, std::uint32_t rowCount);
// The empty line and "END IMPORT <table>".
void AppendEndLines(std::string& out, std::string_view dbaseName);

}  // namespace yal::dbase
