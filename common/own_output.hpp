#pragma once

#include <cstddef>
#include <string_view>

namespace yal {

// A program that writes a file under a name the user typed replaces an existing file only
// when it holds nothing or the program's own kind of output: a name given in the wrong place
// (a letter instead of a port or a work file) must never cost the user that file.
// isOwnStart sees at most startBytes bytes from the file's beginning (fewer when the file is
// shorter). A name that leads to no regular file is left to the writer, which refuses what
// it cannot write; a file that cannot be read counts as foreign.
bool MayReplaceWithOutput(std::string_view dosName, std::size_t startBytes, bool (*isOwnStart)(std::string_view start));

}  // namespace yal
