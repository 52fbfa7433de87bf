#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace yal::workbench {

inline constexpr std::string_view kPartNumberList = "SACHNUMM.ER";

// The label file for a part number in a part-number list (a line with the part number,
// then a line with its label file's name): the line after the first line that equals the
// part number exactly, letter case and blanks included; empty when that line was the
// last. None when no line matches.
std::optional<std::string> FindLabelForPartNumber(std::string_view listBytes, std::string_view partNumber);

}  // namespace yal::workbench
