// A part-number list (SACHNUMM.ER) is a text file anyone may edit: any bytes must answer
// every part number with the line that follows its first line, or with none.

#include "common/text_lines.hpp"
#include "platform/testing/fuzz_driver.hpp"
#include "workbench/label/part_number_list.hpp"

namespace {

using namespace yal::workbench;

void CheckPartNumberList(const std::string& input) {
    std::vector<std::string> lines = yal::SplitTextLines(input);
    for (std::size_t i = 0; i < lines.size() && i < 40; ++i) {
        std::optional<std::string> label = FindLabelForPartNumber(input, lines[i]);
        if (!label) yal::fuzz::Finding("a part number the list holds was not found");
        std::size_t first = 0;
        while (lines[first] != lines[i]) ++first;
        std::string expected = first + 1 < lines.size() ? lines[first + 1] : std::string();
        if (*label != expected) yal::fuzz::Finding("not the line after the first match");
    }
    if (FindLabelForPartNumber(input, std::string(300, 'x'))) yal::fuzz::Finding("a number longer than any line");
}

std::vector<std::string> Seeds() {
    return {"4711\r\nSERIE.LAB\r\n0815\r\nC:\\LABELS\\TYP.LAB\r\n4711\r\nANDERE.LAB\r\n", "A\nLF.LAB\nB", "\r\n", ""};
}

std::vector<std::string> Tokens() {
    return {"\r\n", "\n", "\r", "4711", " 4711", "SERIE.LAB", std::string(1, '\0'), std::string(256, 'x')};
}

}  // namespace

YAL_FUZZ_MAIN(CheckPartNumberList, Seeds, Tokens)
