/*
 * Takes DOS paths apart and builds full ones purely as text; only the current drive and directory
 * are asked of the platform. ExpandFileName chooses the drive, puts a starting directory before a
 * relative name and has PathParts resolve the dots. The fitting functions shorten names for
 * display, so their results must not be used as paths.
 */
#include "tui/file_names.hpp"

#include <algorithm>
#include <vector>

#include "platform/files/dos_path.hpp"

namespace yal::tui {
namespace {

char UpperLetter(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

bool HasDrive(std::string_view name) {
    return name.size() >= 2 && name[1] == ':' && UpperLetter(name[0]) >= 'A' && UpperLetter(name[0]) <= 'Z';
}

// Empty parts are skipped, so doubled and trailing "\" vanish, and ".." at the root has no effect:
// "\TEXTE\..\..\ALT\" gives just "ALT".
std::vector<std::string> PathParts(std::string_view path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('\\', start);
        if (end == std::string_view::npos) end = path.size();
        std::string part(path.substr(start, end - start));
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    return parts;
}

// The directory a relative name on a drive starts from, without its drive.
std::string StartDirectory(char drive, std::string_view baseDirectory) {
    // Stays empty for a drive that is neither the base's nor the current one, which makes the name
    // start at that drive's root.
    std::string start;
    if (HasDrive(baseDirectory) && UpperLetter(baseDirectory[0]) == drive)
        start = baseDirectory.substr(2);
    else if (drive == platform::CurrentDrive())
        start = platform::CurrentDosDirectory().substr(2);
    return start;
}

}  // namespace

std::string ExpandFileName(std::string_view name, std::string_view baseDirectory) {
    if (name.empty()) return {};
    std::string text(name);
    for (char& c : text)
        if (c == '/') c = '\\';
    char drive = HasDrive(text)                ? UpperLetter(text[0])
                 : HasDrive(baseDirectory)     ? UpperLetter(baseDirectory[0])
                                               : platform::CurrentDrive();
    std::string rest = HasDrive(text) ? text.substr(2) : text;
    // A base that ends in "\" yields a doubled one here, which PathParts drops. "A.TXT" against
    // "C:\TEXTE\" becomes "\TEXTE\\A.TXT" and in the end "C:\TEXTE\A.TXT".
    std::string path = !rest.empty() && rest[0] == '\\' ? rest : StartDirectory(drive, baseDirectory) + "\\" + rest;
    std::string full = std::string(1, drive) + ":";
    std::vector<std::string> parts = PathParts(path);
    // Only a root keeps its final "\", so NamePart of an expanded name is empty for a root and for
    // nothing else.
    if (parts.empty()) return full + "\\";
    for (const std::string& part : parts) full += "\\" + part;
    return full;
}

bool HasWildcards(std::string_view name) { return name.find_first_of("*?") != std::string_view::npos; }

bool IsValidFileName(std::string_view name) {
    if (NamePart(name).empty()) return false;
    for (char c : name) {
        // Without the cast, umlauts could be negative where char is signed and count as control
        // characters. "*" and "?" pass; callers test for them with HasWildcards.
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || c == '"' || c == '<' || c == '>' || c == '|') return false;
    }
    return true;
}

std::string DirectoryPart(std::string_view name) {
    std::size_t split = name.find_last_of('\\');
    // "C:BRIEF" splits after the colon into "C:" and "BRIEF"; a bare "BRIEF" has an empty
    // directory part.
    if (split == std::string_view::npos) split = HasDrive(name) ? 1 : std::string_view::npos;
    return split == std::string_view::npos ? std::string() : std::string(name.substr(0, split + 1));
}

std::string NamePart(std::string_view name) { return std::string(name.substr(DirectoryPart(name).size())); }

bool IsDriveRoot(std::string_view directory) { return directory.size() == 3 && HasDrive(directory) && directory[2] == '\\'; }

std::string FittedName(std::string_view name, int width) {
    if (width <= 0) return {};
    if (static_cast<int>(name.size()) <= width) return std::string(name);
    bool directory = name.ends_with('\\');
    // Room is set aside for the mark and a directory's "\": "LANGERNAME\" in 8 cells keeps 6
    // letters, "LANGER". In a single cell only the mark is left.
    std::size_t kept = static_cast<std::size_t>(std::max(0, width - 1 - (directory ? 1 : 0)));
    std::string fitted(name.substr(0, kept));
    fitted += kCutAtEnd;
    if (directory && width > 1) fitted += '\\';
    return fitted;
}

std::string FittedPath(std::string_view path, int width) {
    if (width <= 0) return {};
    if (static_cast<int>(path.size()) <= width) return std::string(path);
    // The mark takes one cell: "C:\TEXTE\ALT" in 8 cells keeps its last 7 characters, "XTE\ALT".
    return kCutAtFront + std::string(path.substr(path.size() - static_cast<std::size_t>(width - 1)));
}

}  // namespace yal::tui
