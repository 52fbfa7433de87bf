/*
 * Expands DOS names from the current directory and replaces extensions by looking at the text of
 * the name.
 */
#include "tui/editor/full_file_name.hpp"

#include "platform/files/dos_path.hpp"
#include "tui/file_names.hpp"

namespace yal::tui {

std::string FullFileName(std::string_view name) { return ExpandFileName(name, platform::CurrentDosDirectory()); }

std::string WithExtension(std::string_view fileName, std::string_view extension) {
    std::size_t lastSeparator = fileName.find_last_of("\\:");
    std::size_t dot = fileName.rfind('.');
    // A dot before the last separator belongs to a directory: "C:\A.B\TEXT" becomes
    // "C:\A.B\TEXT.BAK".
    std::string_view stem =
        dot != std::string_view::npos && (lastSeparator == std::string_view::npos || dot > lastSeparator)
            ? fileName.substr(0, dot)
            : fileName;
    return std::string(stem) + std::string(extension);
}

}  // namespace yal::tui
