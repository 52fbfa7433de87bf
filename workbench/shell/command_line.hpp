#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace yal::workbench {

// What one command-line argument asks for at start-up: an editor window on a file, or an
// untitled one where the argument is a wildcard or a directory.
struct StartupFile {
    std::string name;  // CP437, at most 79 characters; "*.*" added to a directory
    bool untitled = false;
    friend bool operator==(const StartupFile&, const StartupFile&) = default;
};

inline constexpr std::size_t MaxFileNameLength = 79;

StartupFile StartupFileFor(std::string_view argument);
// The arguments as the host passes them (UTF-8), in their order.
std::vector<StartupFile> StartupFilesFor(const std::vector<std::string>& hostArguments);

}  // namespace yal::workbench
