#include "workbench/shell/command_line.hpp"

#include "platform/cp437.hpp"
#include "platform/files/dos_path.hpp"

namespace yal::workbench {

StartupFile StartupFileFor(std::string_view argument) {
    StartupFile file;
    file.name.assign(argument.substr(0, MaxFileNameLength));
    // A directory stands for all of its files, which is a wildcard name.
    if (!file.name.empty() && file.name.back() == '\\') file.name += "*.*";
    file.untitled = file.name.find_first_of("?*") != std::string::npos;
    return file;
}

namespace {

// An argument that begins with "/" is a path of the host (as the shell completes it), not
// a DOS name: it is given the DOS name that reaches that file through the drives.
std::string DosNameOfArgument(const std::string& argument) {
    if (argument.empty() || argument.front() != '/') return Utf8ToCp437(argument);
    std::string name = platform::DosNameReaching(argument);
    if (argument.back() == '/' && name.back() != '\\') name += '\\';
    return name;
}

}  // namespace

std::vector<StartupFile> StartupFilesFor(const std::vector<std::string>& hostArguments) {
    std::vector<StartupFile> files;
    files.reserve(hostArguments.size());
    for (const std::string& argument : hostArguments) files.push_back(StartupFileFor(DosNameOfArgument(argument)));
    return files;
}

}  // namespace yal::workbench
