#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace yal::punktor {

// One call of the preview: the arguments (UTF-8, file names as the host spells them), the
// text view to out, messages to errors. Returns the exit code: 0 when the preview was
// written, whatever the stream held; 1 when the call was wrong or a file could not be read
// or written.
int RunPunktor(const std::vector<std::string>& arguments, std::FILE* out, std::FILE* errors);

// The name of picture number (from 1) of several: "lauf.png" gives "lauf-2.png".
std::string NumberedName(const std::string& name, std::size_t number);

}  // namespace yal::punktor
