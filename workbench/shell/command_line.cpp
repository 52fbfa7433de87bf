#include "workbench/shell/command_line.hpp"

#include "platform/cp437.hpp"

namespace yal::workbench {

StartupFile StartupFileFor(std::string_view argument) {
    StartupFile file;
    file.name.assign(argument.substr(0, MaxFileNameLength));
    // A directory stands for all of its files, which is a wildcard name.
    if (!file.name.empty() && file.name.back() == '\\') file.name += "*.*";
    file.untitled = file.name.find_first_of("?*") != std::string::npos;
    return file;
}

std::vector<StartupFile> StartupFilesFor(const std::vector<std::string>& hostArguments) {
    std::vector<StartupFile> files;
    files.reserve(hostArguments.size());
    for (const std::string& argument : hostArguments)
        files.push_back(StartupFileFor(Utf8ToCp437(argument)));
    return files;
}

}  // namespace yal::workbench
