/*
 * Translates between DOS names and host paths. The drive map lives in the YAL_DRIVE_ environment
 * variables and is read afresh on each lookup, so a drive mapped later counts at once; the
 * process's current directory is the other shared state. HostPath goes from DOS to host by
 * choosing a base directory and walking the parts below it. DosNameOf goes back through the
 * canonical path and the drive that holds it. The two functions that reach a path may first map a
 * free letter, which changes the environment.
 */
#include "platform/files/dos_path.hpp"

#include <climits>
#include <cctype>
#include <cstdlib>
#include <system_error>

#include "platform/cp437.hpp"

namespace fs = std::filesystem;

namespace yal::platform {
namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// DOS keeps names in upper case, umlauts included.
char UpperName(char c) {
    // Beyond a to z only these three pairs are folded; any other accented letter equals only its
    // own byte.
    switch (static_cast<unsigned char>(c)) {
        case 0x84: return static_cast<char>(0x8E);
        case 0x94: return static_cast<char>(0x99);
        case 0x81: return static_cast<char>(0x9A);
        default: return Upper(c);
    }
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (UpperName(a[i]) != UpperName(b[i])) return false;
    return true;
}

bool AnyDriveMapped() {
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        std::string variable = std::string("YAL_DRIVE_") + letter;
        if (std::getenv(variable.c_str())) return true;
    }
    return false;
}

// Finds a directory entry whose name equals part ignoring case (CP437 upper case of a..z).
fs::path LookUpIgnoringCase(const fs::path& directory, const std::string& hostPart) {
    fs::path exact = directory / hostPart;
    std::error_code error;
    // An exact spelling wins without a directory scan. The link itself is examined, so a dangling
    // link still counts as present.
    if (fs::exists(fs::symlink_status(exact, error))) return exact;
    std::string wanted = HostNameToDos(hostPart);
    for (fs::directory_iterator it(directory.empty() ? fs::path(".") : directory, error), end;
         !error && it != end; it.increment(error)) {
        std::string candidate = it->path().filename().string();
        // Where several names differ only in case, the first one the directory yields is taken,
        // and that order is not fixed.
        if (SameIgnoringCase(HostNameToDos(candidate), wanted)) return directory / candidate;
    }
    // With no match the given spelling is returned, so that a file about to be created gets that
    // name.
    return exact;
}

bool IsRootOfSomeDrive(const fs::path& directory) {
    std::error_code error;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        fs::path root = DriveRoot(letter);
        // Compares the directories themselves, not their spelling, so a root reached through a
        // link is recognised too.
        if (!root.empty() && fs::equivalent(root, directory, error)) return true;
    }
    return directory == directory.root_path();
}

// ".." as DOS takes it: the parent of a directory, but never above the root of the drive
// it lies on, so that a name on a mapped drive cannot reach outside the drive's directory.
fs::path ParentWithinDrive(const fs::path& directory) {
    std::error_code error;
    fs::path absolute = directory.empty() ? fs::current_path(error) : fs::absolute(directory, error);
    if (IsRootOfSomeDrive(absolute)) return absolute;
    fs::path parent = absolute.lexically_normal();
    // A trailing slash would make parent_path strip only the slash: /data/x/ must first become
    // /data/x before its parent /data can be taken.
    if (!parent.has_filename()) parent = parent.parent_path();
    return parent.parent_path();
}

}  // namespace

std::string HostNameToDos(const std::string& hostName) { return Utf8ToCp437(hostName); }
std::string DosNameToHost(std::string_view dosName) { return Cp437ToUtf8(dosName); }

fs::path DriveRoot(char driveLetter) {
    char letter = Upper(driveLetter);
    std::string variable = std::string("YAL_DRIVE_") + letter;
    if (const char* mapped = std::getenv(variable.c_str()); mapped && *mapped) return fs::path(mapped);
    // C stands for the whole host file system only while no drive variable exists; mapping any
    // drive ends that, and C then needs a variable of its own.
    if (letter == 'C' && !AnyDriveMapped()) return fs::path("/");
    return {};
}

char CurrentDrive() {
    std::error_code error;
    fs::path current = fs::current_path(error);
    char best = 'C';
    std::size_t bestLength = 0;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        fs::path root = DriveRoot(letter);
        if (root.empty()) continue;
        fs::path canonical = fs::weakly_canonical(root, error);
        std::string rootText = canonical.string();
        std::string currentText = current.string();
        bool inside = currentText == rootText ||
                      (currentText.rfind(rootText, 0) == 0 &&
                       (rootText.back() == '/' || currentText[rootText.size()] == '/'));
        // The longest root wins: with C at / and D at /data, the directory /data/x lies on D. If
        // no root holds it, C remains.
        if (inside && rootText.size() >= bestLength) {
            best = letter;
            bestLength = rootText.size();
        }
    }
    return best;
}

namespace {

struct HoldingDrive {
    char letter = 0;
    std::string root;  // canonical, without a trailing "/" unless it is "/"
};

// The mapped drive whose directory holds the canonical path most closely, if any does.
HoldingDrive DriveHolding(const std::string& path) {
    std::error_code error;
    HoldingDrive best;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        fs::path root = DriveRoot(letter);
        if (root.empty()) continue;
        std::string rootText = fs::weakly_canonical(root, error).string();
        if (rootText.size() > 1 && rootText.back() == '/') rootText.pop_back();
        // The character after the prefix must be a slash, so that /data does not hold /database.
        bool inside = path == rootText || rootText == "/" ||
                      (path.rfind(rootText, 0) == 0 && path[rootText.size()] == '/');
        if (inside && (best.letter == 0 || rootText.size() > best.root.size())) best = {letter, rootText};
    }
    return best;
}

std::string BackslashSeparated(std::string name) {
    for (char& c : name)
        if (c == '/') c = '\\';
    return name;
}

// A directory that vanishes while it is resolved (or a current directory that is gone)
// leaves the name as it is written, made absolute where that still works, so that every
// name has a DOS name.
std::string CanonicalText(const fs::path& hostPath) {
    std::error_code error;
    fs::path absolute = fs::absolute(hostPath, error);
    if (error) absolute = hostPath;
    fs::path canonical = fs::weakly_canonical(absolute, error);
    if (error || canonical.empty()) return absolute.lexically_normal().string();
    return canonical.string();
}

}  // namespace

std::string DosNameOf(const fs::path& hostPath) {
    std::string text = CanonicalText(hostPath);
    // Without an absolute form (the current directory is gone) the name stays relative, as
    // it was given, so that it still means the current directory and never the root.
    if (!text.starts_with('/')) return HostNameToDos(BackslashSeparated(text));
    HoldingDrive drive = DriveHolding(text);
    // A path outside every mapped drive is shown whole under C:, a name that HostPath need not
    // lead back to the same file.
    if (drive.letter == 0) drive = {'C', "/"};
    std::string rest = BackslashSeparated(drive.root == "/" ? text.substr(1)
                                                            : text.substr(std::min(text.size(), drive.root.size() + 1)));
    std::string dosName(1, drive.letter);
    dosName += ":\\";
    dosName += HostNameToDos(rest);
    return dosName;
}

namespace {

// Maps the last letter from Z: down that no one maps to the host directory.
void MapFreeDrive(const std::string& hostDirectory) {
    // Letters stop at D, so A to C are never taken. If all are in use, nothing is mapped. The
    // change is to the process environment, so child processes started later inherit it.
    for (char letter = 'Z'; letter >= 'D'; --letter) {
        if (!DriveRoot(letter).empty()) continue;
        std::string variable = std::string("YAL_DRIVE_") + letter;
        ::setenv(variable.c_str(), hostDirectory.c_str(), 1);
        return;
    }
}

}  // namespace

std::string DosNameReaching(const fs::path& hostPath) {
    // Mapping / makes any absolute path nameable: with Z free, /srv/x becomes Z:\srv\x.
    if (DriveHolding(CanonicalText(hostPath)).letter == 0) MapFreeDrive("/");
    return DosNameOf(hostPath);
}

std::string DosNameOfDirectoryReaching(const fs::path& hostDirectory) {
    std::string directory = CanonicalText(hostDirectory);
    if (directory.starts_with('/') && DriveHolding(directory).letter == 0) MapFreeDrive(directory);
    return DosNameOf(hostDirectory);
}

std::string CurrentDosDirectory() {
    std::error_code error;
    return DosNameOf(fs::current_path(error));
}

bool FitsHostNameLimits(std::string_view dosName) {
    std::size_t start = dosName.size() >= 2 && dosName[1] == ':' ? 2 : 0;
    while (start < dosName.size()) {
        std::size_t end = dosName.find_first_of("\\/", start);
        if (end == std::string_view::npos) end = dosName.size();
        // The limit is in bytes of the UTF-8 name, where a CP437 character can take several: 200
        // umlauts are 400 bytes, above the 255 Linux allows.
        if (DosNameToHost(dosName.substr(start, end - start)).size() > NAME_MAX) return false;
        start = end + 1;
    }
    // PATH_MAX includes the terminating null, hence less than.
    return HostPath(dosName).string().size() < PATH_MAX;
}

fs::path HostPath(std::string_view dosName) {
    std::string name(dosName);
    fs::path base;
    if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]))) {
        char letter = Upper(name[0]);
        name.erase(0, 2);
        fs::path root = DriveRoot(letter);
        if (root.empty()) root = fs::path("/nonexistent-drive-") += std::string(1, letter);
        bool absolute = !name.empty() && (name[0] == '\\' || name[0] == '/');
        // No current directory is kept per drive: D:NAME is relative to the current directory only
        // if D is the current drive, and otherwise starts at D's root.
        if (absolute || letter != CurrentDrive()) {
            base = root;
        } else {
            std::error_code error;
            base = fs::current_path(error);
        }
    } else if (!name.empty() && (name[0] == '\\' || name[0] == '/')) {
        fs::path root = DriveRoot(CurrentDrive());
        base = root.empty() ? fs::path("/") : root;
    }

    fs::path result = base;
    std::size_t partsBelowBase = 0;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find_first_of("\\/", start);
        if (end == std::string::npos) end = name.size();
        std::string part = name.substr(start, end - start);
        if (part == "..") {
            // Parts added by this name are simply dropped again; at the base the drive's root is
            // the limit. With D at /data, D:\..\X gives /data/X.
            if (partsBelowBase > 0) {
                result = result.parent_path();
                --partsBelowBase;
            } else {
                result = ParentWithinDrive(result);
            }
        } else if (!part.empty() && part != ".") {
            result = LookUpIgnoringCase(result, DosNameToHost(part));
            ++partsBelowBase;
        }
        start = end + 1;
    }
    // An empty name, or one like A\.. without a base, ends up empty and means the current
    // directory.
    if (result.empty()) result = ".";
    return result;
}

}  // namespace yal::platform
