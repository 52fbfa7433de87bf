/*
 * Turns the argument list into a CommandLine, taking name and count by position and the switches
 * in two passes; the count stays text for its users to convert.
 */
#include "label/markolan/command_line.hpp"

#include "common/number_text.hpp"

namespace yal::label {
namespace {

constexpr std::size_t kNameLength = 64;

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    if (!arguments.empty()) line.labelName = arguments[0].substr(0, kNameLength);
    if (arguments.size() > 1) line.countText = arguments[1];
    // The label file name is never the switch: on the host it may be a path like /daten/K.LAB.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument.size() < 2 || argument[0] != '/' || (argument[1] != 'd' && argument[1] != 'D')) continue;
        std::int32_t first = 0;
        line.startOffsetValid = ParseNumber32(std::string_view(argument).substr(2), first) == 0;
        // Leaves before the mode switches are read, so after a bad number testPrint and reprint
        // are both still false.
        if (!line.startOffsetValid) return line;
        // "/d5" gives 4. The subtraction is unsigned because the lowest 32-bit number would
        // overflow a signed one.
        line.startOffset = static_cast<std::int32_t>(static_cast<std::uint32_t>(first) - 1u);
    }
    if (arguments.size() > 2) {
        for (const std::string& argument : arguments) {
            if (argument == "/p" || argument == "/P") line.testPrint = true;
            if (argument == "/n" || argument == "/N") line.reprint = true;
        }
    }
    return line;
}

}  // namespace yal::label
