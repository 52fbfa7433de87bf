#pragma once

#include <string>
#include <string_view>

#include "platform/result.hpp"

namespace yal::font {

// The print quality and pitch that go with a font style: D draft, E letter quality elite,
// P letter quality pica. Any other letter has no sequence.
std::string StyleSequence(char styleLetter);

// Reset, the style's sequence and the copy of the built-in characters into the download
// area, sent to the port or file in one step.
Status WriteDownloadPreamble(char styleLetter, std::string_view port);

// Sends the bytes a font data file lists, one per line ("#" decimal, "$" hexadecimal, "'"
// a character). The result is 0 after the whole file, or the number of the first line that
// is not a byte line; nothing after that line is sent. An error means the file could not be
// read or the destination not written.
Result<int> WriteDownloadData(std::string_view dataFile, std::string_view port);

// Reset and the copy of the built-in characters into the download area.
Status InitPrinter(std::string_view port);

}  // namespace yal::font
