#pragma once

#include <string>
#include <string_view>

#include "platform/result.hpp"

namespace yal::font {

// The print quality and pitch that go with a font style: D draft, E letter quality elite,
// P letter quality pica. Any other letter has no sequence.
std::string StyleSequence(char styleLetter);

// Reset, the style's sequence and the copy of the built-in characters into the download
// area: the bytes, and the bytes sent to the port or file in one step.
std::string DownloadPreamble(char styleLetter);
Status WriteDownloadPreamble(char styleLetter, std::string_view port);

// A font data file lists at most a few thousand byte lines; anything far larger is not one.
inline constexpr std::size_t kMaxDataFileBytes = 1 << 20;

// The text of a font data file (a regular file of at most kMaxDataFileBytes, else the error
// of platform::ReadFileBytes), read before anything of it is sent.
Result<std::string> ReadDownloadData(std::string_view dataFile);

// Sends the bytes the text of a font data file lists, one per line ("#" decimal, "$"
// hexadecimal, "'" a character). The result is 0 after the whole text, or the number of
// the first line that is not a byte line; nothing after that line is sent. An error means
// the destination could not be written.
Result<int> WriteDownloadData(std::string_view dataText, std::string_view port);

// Reset and the copy of the built-in characters into the download area.
Status InitPrinter(std::string_view port);

}  // namespace yal::font
