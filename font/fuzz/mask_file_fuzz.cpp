// Masks come from users' editors: any bytes must convert to a fault or to a data file of
// the print head's length, and a data file made from a mask must download whole, byte for
// byte, through the data file reader that glyphner uses.

#include "common/text_lines.hpp"
#include "font/download.hpp"
#include "font/mask_conversion.hpp"
#include "font/mask_file.hpp"
#include "platform/testing/fake_printer_ports.hpp"
#include "platform/machine.hpp"
#include "platform/testing/fuzz_driver.hpp"

namespace {

using namespace yal::font;

struct Head {
    bool pins24;
    char style;
    bool upperEight;
};
constexpr Head kHeads[] = {{true, 'D', true}, {true, 'E', true}, {true, 'P', true}, {false, 'D', true}, {false, 'E', false}};

yal::platform::FakePrinterPorts& Printer() {
    static yal::platform::FakePrinterPorts printer;
    static yal::platform::MachineOverride machine({&printer});
    return printer;
}

void CheckMask(const std::string& input) {
    // The first byte picks the print head, so that every kind of mask is reached.
    if (input.empty()) return;
    const Head& head = kHeads[static_cast<unsigned char>(input[0]) % std::size(kHeads)];
    std::string mask = input.substr(1);
    ConvertedMask converted = ConvertMask(mask, head.style, "#65", {head.pins24, head.upperEight});
    if (converted.fault.kind != MaskFault::Kind::None) {
        if (!converted.data.empty()) yal::fuzz::Finding("a fault with a data file");
        return;
    }
    std::size_t columns = static_cast<std::size_t>(ColumnCount(head.pins24, head.style));
    std::size_t lines = yal::SplitTextLines(converted.data).size();
    if (lines != (head.pins24 ? 8 + 3 * columns : 6 + columns)) yal::fuzz::Finding("data file of the wrong length");
    Printer().received[0].clear();
    auto badLine = WriteDownloadData(converted.data, "LPT1");
    if (!badLine || *badLine != 0) yal::fuzz::Finding("a converted mask does not download");
    if (Printer().received[0].size() != lines) yal::fuzz::Finding("not one byte per data line");
    if (Printer().received[0].compare(0, 3, "\x1b&\0", 3) != 0) yal::fuzz::Finding("no download command in front");
}

std::vector<std::string> Seeds() {
    std::vector<std::string> seeds;
    for (std::size_t i = 0; i < std::size(kHeads); ++i) {
        std::string mask = NewMaskBytes(kHeads[i].pins24, kHeads[i].style, "#65");
        seeds.push_back(std::string(1, static_cast<char>(i)) + mask);
        // One dot in every other column: a mask that converts.
        std::size_t row = mask.find(":  1 ");
        for (std::size_t at = row + 5; row != std::string::npos && at < mask.size() && mask[at] == '+'; at += 2)
            mask[at] = '\xDB';
        seeds.push_back(std::string(1, static_cast<char>(i)) + mask);
    }
    return seeds;
}

std::vector<std::string> Tokens() {
    return {"\r\n", "\n", "\r", ":", "+", "\xDB", "x", " Zeile:", "      :", "MATRIXEL_24N,CHAR:", "MATRIXEL_09N,CHAR:",
            "MATRIXEL_24N,CHAR:E#65", "EDITENDE", "Spalte___: ", "#65", "D", "E", "P"};
}

}  // namespace

YAL_FUZZ_MAIN(CheckMask, Seeds, Tokens)
