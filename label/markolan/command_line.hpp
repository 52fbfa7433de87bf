#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace yal::label {

// What the command line of the label printer asks for.
struct CommandLine {
    std::string labelName;  // at most 64 characters kept
    std::string countText;
    std::int32_t startOffset = 0;  // the first data set to import minus 1
    bool startOffsetValid = true;  // false when a "/d" number does not convert
    bool testPrint = false;
    bool reprint = false;
    bool SerialPrint() const { return !testPrint && !reprint; }
};

// "/n" and "/p" count only when there are more than two arguments, in any position; every
// argument after the label file name that begins with "/d" is a start data set, and the last
// one counts.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

}  // namespace yal::label
