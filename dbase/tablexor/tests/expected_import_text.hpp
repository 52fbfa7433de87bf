#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace yal::dbase::testing {

// The import text a table must give, written out here independently of the converter so
// that the tests compare against the format itself.
struct ExpectedRow {
    char flag = ' ';
    std::vector<std::string> contents;  // each field's stored bytes, padding included
};

inline std::string ExpectedImportText(std::string_view dbaseName, std::string_view textName,
                                      const std::vector<std::string>& fieldNames, const std::vector<ExpectedRow>& rows,
                                      bool complete = true, std::size_t rowCount = 0) {
    if (complete || rowCount == 0) rowCount = rows.size();
    std::string text = "TABLEXOR TEXT EXPORT  FORMAT A 12/1992\r\n";
    text += "CONVERT " + std::string(dbaseName) + " TO " + std::string(textName) + "\r\n";
    text += "BEGIN " + std::string(dbaseName) + "\r\n";
    for (std::size_t m = 0; m < rows.size(); ++m) {
        char line[64];
        std::snprintf(line, sizeof line, "\r\nDATA SET  #%6zu / %6zu", m + 1, rowCount);
        text += line;
        text += rows[m].flag;
        text += "\r\n";
        for (std::size_t f = 0; f < fieldNames.size(); ++f) {
            std::string name = fieldNames[f];
            name.resize(10, '\0');
            text += name + ": " + rows[m].contents.at(f) + "\r\n";
        }
    }
    // An unfinished file ends after its last row, without a line end.
    if (!complete) text.erase(text.size() - 2);
    if (complete) text += "\r\nEND IMPORT " + std::string(dbaseName) + "\r\n";
    return text;
}

// A character field's bytes: the text, then blanks to the field length.
inline std::string Padded(std::string_view text, std::size_t length) {
    std::string bytes(text);
    bytes.resize(length, ' ');
    return bytes;
}

// A numeric field's bytes: the number right-aligned in the field length.
inline std::string RightAligned(std::string_view text, std::size_t length) {
    return std::string(length - text.size(), ' ') + std::string(text);
}

}  // namespace yal::dbase::testing
