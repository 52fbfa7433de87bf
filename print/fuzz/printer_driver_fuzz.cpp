// Printer drivers are text files users write and exchange: any bytes must give at most 100
// pairs of at most 40 bytes each, and translating a line with them must end, within the
// line length.

#include "common/text_lines.hpp"
#include "platform/testing/fuzz_driver.hpp"
#include "print/printer_driver.hpp"
#include "print/translate_line.hpp"

namespace {

using namespace yal::print;

void CheckDriver(const std::string& input) {
    PrinterDriver driver = ParseDriver(input);
    if (driver.pairs.empty() || driver.pairs.size() > kMaxDriverPairs) yal::fuzz::Finding("pair count out of bounds");
    for (const DriverPair& pair : driver.pairs)
        if (pair.search.size() > kMaxDriverText || pair.replacement.size() > kMaxDriverText)
            yal::fuzz::Finding("driver text longer than 40 bytes");
    // Lines come to the driver as they are read, at most 255 characters long.
    for (std::string line : {std::string("Gr\x94\xE1" "e aus K\x94ln: \x84\x94\x81\x8E\x99\x9A"),
                             std::string(250, 'a'), input.substr(0, yal::kDosLineLength)}) {
        TranslateLine(line, driver);
        if (line.size() > yal::kDosLineLength) yal::fuzz::Finding("translated line longer than 255");
    }
}

std::vector<std::string> Seeds() {
    return {"; Umlaute\r\n;\r\n\x84\r\n[hex]1B5202[hex]7B1B5200\r\n\x94\r\n[hex]1B52027C1B5200 ; o\r\n",
            "a\r\naa\r\nb\r\nab\r\n[hex]\r\n[hex]zz\r\n", "x\n", ""};
}

std::vector<std::string> Tokens() {
    return {"\r\n", "\n", ";", "[hex]", "[HEX]", "[hex]1B", "[hex]00", "[hex]FF", "[hex]1b4b", "[hex]z", "1", "a", "aa",
            std::string(41, 'q'), std::string(1, '\0')};
}

}  // namespace

YAL_FUZZ_MAIN(CheckDriver, Seeds, Tokens)
