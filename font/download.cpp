/*
 * Builds the control sequences and character data for the printer's download area and sends them
 * to a port or file. The preamble resets the printer, selects the style and copies the built-in
 * characters; data from a font file can then follow, turned from text lines into bytes. The
 * printer ports come from the current machine at each call.
 */
#include "font/download.hpp"

#include <cstdint>

#include "common/hex_text.hpp"
#include "common/number_text.hpp"
#include "common/text_lines.hpp"
#include "platform/files/host_file.hpp"
#include "platform/machine.hpp"

namespace yal::font {
namespace {

constexpr std::string_view kReset = "\x1b@";
// The length is given because the sequence ends in zero bytes, at which a plain literal would be
// cut off.
constexpr std::string_view kCopyToDownloadArea{"\x1b:\x00\x00\x00", 5};

platform::PrinterPorts& Printers() { return *platform::CurrentMachine().printers; }

// The byte a data line stands for; false when the line is not a byte line. A line that is
// only an apostrophe stands for no byte at all.
bool AppendLineBytes(std::string_view line, std::string& bytes) {
    // An empty line is not a byte line, so it ends the data like any unknown first character.
    if (line.empty()) return false;
    std::string_view rest = line.substr(1);
    switch (line.front()) {
        case '#': {
            std::int32_t value = 0;
            (void)ParseNumber32(rest, value);  // a number that does not convert sends 0
            // Only the low eight bits are sent: 300 becomes 44.
            bytes.push_back(static_cast<char>(value & 0xFF));
            return true;
        }
        case '$':
            bytes.push_back(static_cast<char>(HexByte(UpperCase(rest))));
            return true;
        case '\'':
            // Further characters on the line are ignored.
            if (!rest.empty()) bytes.push_back(rest.front());
            return true;
        default:
            return false;
    }
}

}  // namespace

std::string StyleSequence(char styleLetter) {
    switch (styleLetter) {
        // This sequence ends in a zero byte and needs its length; the two below contain none.
        case 'D': return std::string("\x1bx\x00", 3);
        case 'E': return "\x1bx\x01\x1bM";
        case 'P': return "\x1bx\x01\x1bP";
        default: return {};
    }
}

std::string DownloadPreamble(char styleLetter) {
    // The reset goes first, since it would undo a style chosen before it.
    std::string bytes(kReset);
    bytes += StyleSequence(styleLetter);
    bytes += kCopyToDownloadArea;
    return bytes;
}

Status WriteDownloadPreamble(char styleLetter, std::string_view port) {
    return Printers().Send(port, DownloadPreamble(styleLetter));
}

Result<std::string> ReadDownloadData(std::string_view dataFile) {
    return platform::ReadFileBytes(dataFile, kMaxDataFileBytes);
}

Result<int> WriteDownloadData(std::string_view dataText, std::string_view port) {
    // Opened before the text is looked at, so a destination that cannot be opened is reported even
    // when the first line is bad.
    YAL_TRY_ASSIGN(auto output, Printers().Open(port));
    std::string bytes;
    int badLine = 0;
    TextLineReader reader(dataText);
    std::string line;
    while (reader.Next(line)) {
        if (!AppendLineBytes(line, bytes)) {
            badLine = reader.lineNumber();
            break;
        }
    }
    YAL_TRY(output->Write(bytes));
    // Closing is checked as well, so an error that shows only then is not lost.
    YAL_TRY(output->Close());
    return badLine;
}

Status InitPrinter(std::string_view port) {
    std::string bytes(kReset);
    bytes += kCopyToDownloadArea;
    return Printers().Send(port, bytes);
}

}  // namespace yal::font
