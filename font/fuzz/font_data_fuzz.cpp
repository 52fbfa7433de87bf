// A font data file is a text of byte lines that users write by hand or convert from masks:
// any bytes must send exactly one byte per line ("'" alone sends none) up to the first
// line that is no byte line, and name that line.

#include "common/text_lines.hpp"
#include "font/download.hpp"
#include "platform/testing/fake_printer_ports.hpp"
#include "platform/machine.hpp"
#include "platform/testing/fuzz_driver.hpp"

namespace {

using namespace yal::font;

yal::platform::FakePrinterPorts& Printer() {
    static yal::platform::FakePrinterPorts printer;
    static yal::platform::MachineOverride machine({&printer});
    return printer;
}

void CheckFontData(const std::string& input) {
    Printer().received[0].clear();
    auto badLine = WriteDownloadData(input, "LPT1");
    if (!badLine) yal::fuzz::Finding("the fake printer failed");
    std::vector<std::string> lines = yal::SplitTextLines(input);
    if (*badLine < 0 || static_cast<std::size_t>(*badLine) > lines.size()) yal::fuzz::Finding("a bad line beyond the text");
    std::size_t sent = *badLine == 0 ? lines.size() : static_cast<std::size_t>(*badLine) - 1;
    std::size_t expected = 0;
    for (std::size_t i = 0; i < sent; ++i) {
        if (lines[i].empty() || (lines[i][0] != '#' && lines[i][0] != '$' && lines[i][0] != '\''))
            yal::fuzz::Finding("a line that is no byte line was sent");
        expected += lines[i] != "'";
    }
    if (*badLine != 0) {
        const std::string& bad = lines[static_cast<std::size_t>(*badLine) - 1];
        if (!bad.empty() && (bad[0] == '#' || bad[0] == '$' || bad[0] == '\'')) yal::fuzz::Finding("a byte line was refused");
    }
    if (Printer().received[0].size() != expected) yal::fuzz::Finding("not one byte per byte line");
}

std::vector<std::string> Seeds() {
    return {"#27\r\n#38\r\n#0\r\n#65\r\n#65\r\n$1F\r\n'A\r\n'\r\n#255\r\n", "#99999999999\n$zz\n$\n#-1\n#\nX\n#1\n", ""};
}

std::vector<std::string> Tokens() {
    return {"\r\n", "\n", "\r", "#", "$", "'", "#27", "$FF", "$ff", "-", "99999999999", "2147483648", " ", "\x1a"};
}

}  // namespace

YAL_FUZZ_MAIN(CheckFontData, Seeds, Tokens)
