#pragma once

#include <string>
#include <vector>

#include "disk/sektorix/run_settings.hpp"
#include "platform/result.hpp"

namespace yal::sektorix {

// The parameters joined into one text, each after one blank, as DOS handed over its
// command tail (at most 255 characters).
std::string JoinParameters(const std::vector<std::string>& parameters);

// Free words, options with "/" or "-" in either case, ranges after /r and /w and the target
// of /i:. Stops at the first error with its message; /? sets settings.help and stops.
Status ScanCommandLine(std::string_view text, RunSettings& settings);

// The /i: target: a drive letter (with or without ":") or a BIOS drive number sets the
// drive; the word is also kept as the file name.
void TakeInformationTarget(const std::string& word, RunSettings& settings);

}  // namespace yal::sektorix
