#include "dbase/import_text.hpp"

#include <charconv>

namespace yal::dbase {

std::string TextFileNameFor(std::string_view dbaseName) {
    std::size_t point = dbaseName.find('.');
    std::string name(point == std::string_view::npos ? std::string_view() : dbaseName.substr(0, point + 1));
    name += "TXT";
    return name;
}

void AppendRightAligned(std::string& out, std::uint64_t value, int width) {
    char digits[20];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    (void)error;
    int length = static_cast<int>(end - digits);
    if (length < width) out.append(static_cast<std::size_t>(width - length), ' ');
    out.append(digits, end);
}

void AppendHeadLines(std::string& out, std::string_view dbaseName, std::string_view textName) {
    out.append(kIdentificationLine).append(kLineEnd);
    out.append("CONVERT ").append(dbaseName).append(" TO ").append(textName).append(kLineEnd);
    out.append("BEGIN ").append(dbaseName).append(kLineEnd);
}

void AppendDataSetStart(std::string& out, std::uint32_t number, std::uint32_t rowCount) {
    out.append(kLineEnd).append("DATA SET  #");
    AppendRightAligned(out, number, 6);
    out.append(" / ");
    AppendRightAligned(out, rowCount, 6);
}

void AppendEndLines(std::string& out, std::string_view dbaseName) {
    out.append(kLineEnd).append("END IMPORT ").append(dbaseName).append(kLineEnd);
}

}  // namespace yal::dbase
