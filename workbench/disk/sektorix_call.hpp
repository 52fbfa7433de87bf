#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace yal::workbench {

// The disk edit mode's sector editor and its work file, both in the program directory.
inline constexpr std::string_view kSektorixProgram = "SEKTORIX.EXE";
inline constexpr std::string_view kSektorixWorkFile = "SEKTORIX.DAT";
// Longest parameter line the sector editor is given.
inline constexpr std::size_t kSektorixLineLength = 80;

// A parameter line that can be run, or the reason (CP437 box text) it cannot. A line is
// never cut: a cut could drop the work file's name or the quiet switch and make a write
// go somewhere the user did not see in the warning.
struct SektorixLine {
    std::string parameters;
};
struct SektorixRefusal {
    std::string text;
};
using SektorixCall = std::variant<SektorixLine, SektorixRefusal>;

// "/r:" + input + work file + "/v": read sectors into the work file.
SektorixCall ReadCall(std::string_view input, std::string_view programDir);
// "/W" + input + work file + "/V": write the work file back.
SektorixCall WriteCall(std::string_view input, std::string_view programDir);
// "/i:" + input + "/v": the drive report.
SektorixCall InfoCall(std::string_view input);

std::string WorkFileName(std::string_view programDir);

}  // namespace yal::workbench
