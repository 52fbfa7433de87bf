#pragma once

#include <string>
#include <string_view>

namespace yal::tui {

// A DOS file name expanded to its full form: drive, path from the root, "." and ".."
// resolved, "/" turned into "\". Relative names start at the current directory of their
// drive (the root of a drive other than the current one). An empty name stays empty.
std::string FullFileName(std::string_view name);

// The name with its extension replaced: "C:\A\TEXT.TXT" and ".BAK" give "C:\A\TEXT.BAK".
std::string WithExtension(std::string_view fileName, std::string_view extension);

}  // namespace yal::tui
