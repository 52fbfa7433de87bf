/*
 * Finds the host executable for a DOS program name. The name is split into directory, base and
 * stem, a list of directories is built in order of precedence, and the first directory holding a
 * match decides. Directories that are missing or unreadable are passed over without an error.
 */
#include "platform/process/program_search.hpp"

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "platform/files/dos_path.hpp"

namespace fs = std::filesystem;

namespace yal::platform {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
    // The strict comparison wants something before the suffix, so a file named just ".EXE" keeps
    // its whole name as its stem.
    return text.size() > suffix.size() && SameIgnoringCase(text.substr(text.size() - suffix.size()), suffix);
}

struct ProgramName {
    std::string directory;  // DOS form, empty when the name gives none
    std::string base;       // as given, e.g. "MARKOLAN.EXE"
    std::string stem;       // without ".EXE" / ".COM", e.g. "MARKOLAN"
};

// "C:\YAL\SEKTORIX.EXE" splits into "C:\YAL\", "SEKTORIX.EXE" and "SEKTORIX". The separator stays
// with the directory, so "C:X.EXE" gives the directory "C:".
ProgramName SplitProgramName(std::string_view dosName) {
    ProgramName name;
    std::size_t split = dosName.find_last_of("\\/:");
    if (split != std::string_view::npos) {
        name.directory = std::string(dosName.substr(0, split + 1));
        dosName.remove_prefix(split + 1);
    }
    name.base = std::string(dosName);
    name.stem = name.base;
    if (EndsWithIgnoringCase(name.base, ".EXE") || EndsWithIgnoringCase(name.base, ".COM"))
        name.stem.resize(name.base.size() - 4);
    return name;
}

bool IsExecutableFile(const fs::path& path) {
    // Directories can carry the execute bit too, so access alone would accept them.
    std::error_code error;
    return fs::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

// The executable for the name in one directory: the lower-case stem first, as the suite
// builds its programs, then any entry that matches the stem or the whole name.
std::optional<fs::path> FindIn(const fs::path& directory, const ProgramName& name) {
    std::string lowerStem;
    for (char c : name.stem) lowerStem += Lower(c);
    if (fs::path exact = directory / DosNameToHost(lowerStem); IsExecutableFile(exact)) return exact;
    // Reached when the lower-case name is not there, e.g. for a host file "Markolan". Entries are
    // turned into DOS form first, so that both sides compare in the same form; an error while
    // reading the directory ends the loop.
    std::error_code error;
    for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
        std::string entry = HostNameToDos(it->path().filename().string());
        if ((SameIgnoringCase(entry, name.stem) || SameIgnoringCase(entry, name.base)) && IsExecutableFile(it->path()))
            return it->path();
    }
    return std::nullopt;
}

std::vector<fs::path> SearchDirectories(const ProgramName& name) {
    std::vector<fs::path> directories;
    if (!name.directory.empty()) directories.push_back(HostPath(name.directory));
    directories.push_back(RunningProgramDirectory());
    if (const char* path = std::getenv("PATH")) {
        std::string_view rest = path;
        while (!rest.empty()) {
            std::size_t colon = rest.find(':');
            std::string_view part = rest.substr(0, colon);
            // An empty part of PATH traditionally means the current directory; dropping it keeps
            // that directory out of the search.
            if (!part.empty()) directories.emplace_back(std::string(part));
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
    }
    return directories;
}

}  // namespace

fs::path RunningProgramDirectory() {
    std::error_code error;
    fs::path executable = fs::read_symlink("/proc/self/exe", error);
    // Empty when the link cannot be read; ResolveProgram skips empty directories.
    return error ? fs::path() : executable.parent_path();
}

std::optional<fs::path> ResolveProgram(std::string_view dosName) {
    ProgramName name = SplitProgramName(dosName);
    // A name that ends in a separator, such as "C:\YAL\", leaves no stem to look for.
    if (name.stem.empty()) return std::nullopt;
    for (const fs::path& directory : SearchDirectories(name)) {
        if (directory.empty()) continue;
        if (auto found = FindIn(directory, name)) return found;
    }
    return std::nullopt;
}

}  // namespace yal::platform
