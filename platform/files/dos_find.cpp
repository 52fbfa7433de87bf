/*
 * Matches DOS name patterns and turns host files into DOS directory entries. FindEntries splits
 * its pattern at the last separator, resolves the directory with HostPath, and takes each host
 * entry through name conversion, pattern match, stat and attribute filter in that order, so that a
 * name that does not match costs no stat. EntryOf and the search share one helper, so both
 * describe a link by the file it points to.
 */
#include "platform/files/dos_find.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/files/dos_path.hpp"

namespace fs = std::filesystem;

namespace yal::platform {
namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

bool Match(std::string_view name, std::string_view pattern) {
    // starP is the last star seen and starN the name position its match ends at. On a mismatch the
    // star takes one more character and matching resumes behind it: for AAB against *AB, the B
    // fails at the second A, the star takes the first A, and AB then fits.
    std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || Upper(pattern[p]) == Upper(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Trailing stars may stand for nothing, but a question mark needs a character: A? does not
    // match A.
    return p == pattern.size();
}

}  // namespace

bool MatchesDosPattern(std::string_view name, std::string_view pattern) {
    if (Match(name, pattern)) return true;
    if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" &&
        name.find('.') == std::string_view::npos)
        return Match(name, pattern.substr(0, pattern.size() - 2));
    return false;
}

namespace {

std::uint8_t AttributesOf(const struct stat& info, const std::string& hostName) {
    std::uint8_t attributes = S_ISDIR(info.st_mode) ? attribute::Directory : attribute::Archive;
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) attributes |= attribute::ReadOnly;
    if (!hostName.empty() && hostName[0] == '.') attributes |= attribute::Hidden;
    return attributes;
}

// One stat for attributes, size and time: listing a large directory costs a call per entry.
std::optional<DirectoryEntry> EntryOfHostFile(const std::string& hostPath, const std::string& hostName,
                                              std::string dosName) {
    struct stat info {};
    if (::stat(hostPath.c_str(), &info) != 0) return std::nullopt;
    DirectoryEntry entry;
    entry.name = std::move(dosName);
    entry.attributes = AttributesOf(info, hostName);
    entry.size = S_ISDIR(info.st_mode) ? 0 : static_cast<std::uint64_t>(info.st_size);
    entry.modified = info.st_mtime;
    return entry;
}

}  // namespace

std::uint8_t AttributesOfHostFile(const std::string& hostPath) {
    struct stat info {};
    // An existing file has at least the directory or the archive bit, so 0 is distinct from any
    // real result.
    if (::stat(hostPath.c_str(), &info) != 0) return 0;
    return AttributesOf(info, fs::path(hostPath).filename().string());
}

std::optional<DirectoryEntry> EntryOf(std::string_view dosName) {
    fs::path host = HostPath(dosName);
    // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, which takes the whole
    // name.
    std::string lastPart(dosName.substr(std::min(dosName.size(), dosName.find_last_of("\\/:") + 1)));
    return EntryOfHostFile(host.string(), DosNameToHost(lastPart), lastPart);
}

std::vector<DirectoryEntry> FindEntries(std::string_view dosPattern, std::uint8_t attributeMask) {
    std::string pattern(dosPattern);
    std::size_t split = pattern.find_last_of("\\/:");
    // The separator stays with the directory part, so D:*.TXT searches D: and \*.TXT searches the
    // root.
    std::string directoryPart = split == std::string::npos ? "" : pattern.substr(0, split + 1);
    std::string namePart = split == std::string::npos ? pattern : pattern.substr(split + 1);
    if (namePart.empty()) return {};
    fs::path directory = directoryPart.empty() ? fs::path(".") : HostPath(directoryPart);

    std::vector<DirectoryEntry> found;
    std::error_code error;
    // A directory that cannot be opened gives an empty list; an error on the way ends the search
    // with what was found so far.
    for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
        std::string hostName = it->path().filename().string();
        std::string name = HostNameToDos(hostName);
        if (!MatchesDosPattern(name, namePart)) continue;
        // A dangling link or an entry that vanished is no entry.
        std::optional<DirectoryEntry> entry = EntryOfHostFile(it->path().string(), hostName, std::move(name));
        if (!entry) continue;
        std::uint8_t special = entry->attributes & (attribute::Hidden | attribute::System | attribute::Directory);
        // A hidden directory has 12h here; a mask of 10h leaves 02h uncovered, so it is skipped.
        // Read-only is not tested.
        if ((special & ~attributeMask) != 0) continue;
        found.push_back(std::move(*entry));
    }
    std::sort(found.begin(), found.end(),
              [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
    return found;
}

}  // namespace yal::platform
