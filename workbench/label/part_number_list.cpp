/*
 * Goes through the list line by line, not pair by pair, so a label file's name can match too and
 * yields its successor.
 */
#include "workbench/label/part_number_list.hpp"

#include "common/text_lines.hpp"

namespace yal::workbench {

std::optional<std::string> FindLabelForPartNumber(std::string_view listBytes, std::string_view partNumber) {
    TextLineReader reader(listBytes);
    std::string line;
    while (reader.Next(line)) {
        if (line != partNumber) continue;
        if (!reader.Next(line)) line.clear();
        return line;
    }
    return std::nullopt;
}

}  // namespace yal::workbench
