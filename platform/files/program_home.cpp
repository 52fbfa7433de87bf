/*
 * Finds the directory the programs work from. A non-empty YAL_HOME comes first; otherwise it is
 * the running program's directory, unless shipped data is found relative to that. In that case a
 * data directory of the user's is made if missing and filled from the shipped files. Whichever is
 * chosen must belong to the effective user and be closed to writing by group and others, and
 * seeding starts only after that check.
 */
#include "platform/files/program_home.hpp"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "platform/cp437.hpp"
#include "platform/process/program_search.hpp"
#include "platform/files/seeded_files.hpp"

namespace fs = std::filesystem;

namespace yal::platform {
namespace {

// An unset, empty or relative value gives an empty path, which sends the caller on to its next
// source.
fs::path AbsoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value != '/') return {};
    return fs::path(value);
}

// The home the password database gives the running user; empty when it gives none.
fs::path HomeOfUser() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it names no limit. The buffer holds the text pw_dir points to, so it
    // must live until the path is copied from it.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    // A user without an entry is no error to getpwuid_r: it returns 0 and leaves found null.
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) return {};
    if (found->pw_dir == nullptr || found->pw_dir[0] != '/') return {};
    return fs::path(found->pw_dir);
}

Error ProgramDirectoryError(const fs::path& directory, const std::string& why) {
    return Error{Cp437("Das Programmverzeichnis ") + HostTextToCp437(directory.string()) + Cp437(why)};
}

// A folder the seeding may fill: a real directory, made if missing, never one reached
// through a link that stands in the user's directory.
bool IsSeedableFolder(const fs::path& folder) {
    std::error_code error;
    // A link that leads nowhere is still a link here, not not_found, so nothing is made through
    // it. The second look decides, also when the creation failed.
    if (fs::symlink_status(folder, error).type() == fs::file_type::not_found) fs::create_directory(folder, error);
    return fs::symlink_status(folder, error).type() == fs::file_type::directory;
}

// The user's own directory, as ssh wants its own: it belongs to the user and no one else
// may write to it, so no one else can change the programs it names.
Status CheckOwnDirectory(const fs::path& directory) {
    struct stat info {};
    if (::stat(directory.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return ProgramDirectoryError(directory, " fehlt oder ist kein Verzeichnis.");
    if (info.st_uid != ::geteuid()) return ProgramDirectoryError(directory, " gehört einem anderen Benutzer.");
    // Mode 0755 passes; 0775 is refused for its group write bit.
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return ProgramDirectoryError(directory, " ist für Gruppe oder andere beschreibbar (chmod go-w hilft).");
    return {};
}

Result<fs::path> OwnDirectory(fs::path directory) {
    YAL_TRY(CheckOwnDirectory(directory));
    return directory;
}

}  // namespace

fs::path InstalledDataDirectory(const fs::path& programDirectory) {
    // Joined to an empty path, the data directory would no longer be tied to the program's place.
    if (programDirectory.empty()) return {};
    fs::path shipped = (programDirectory / YAL_RELATIVE_DATA_DIR).lexically_normal();
    std::error_code error;
    return fs::is_directory(shipped, error) ? shipped : fs::path();
}

Result<fs::path> UserDataDirectory() {
    // XDG_DATA_HOME=/data gives /data/yal, and HOME is not looked at.
    if (fs::path xdg = AbsoluteVariable("XDG_DATA_HOME"); !xdg.empty()) return xdg / "yal";
    fs::path home = AbsoluteVariable("HOME");
    if (home.empty()) home = HomeOfUser();
    if (home.empty())
        return Error{Cp437("HOME ist nicht gesetzt, und die Benutzerdatenbank nennt kein Heimatverzeichnis.")};
    return home / ".local" / "share" / "yal";
}

// The record is read once, handed to each SeedShippedFile call and written back after the walk,
// even when the walk broke off early.
void SeedUserDirectory(const fs::path& shipped, const fs::path& home) {
    SeedRecord record = SeedRecord::Read(home);
    std::vector<std::string> newVersionsBeside;
    std::error_code error;
    // increment sets error afresh, so a failed step of the walk ends the loop, but an error left
    // by the body does not.
    for (auto entry = fs::recursive_directory_iterator(shipped, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        fs::path relative = fs::relative(entry->path(), shipped, error);
        fs::path target = home / relative;
        if (entry->is_directory(error)) {
            // Where the target is a link or a file, the whole shipped folder is passed over.
            if (!IsSeedableFolder(target)) entry.disable_recursion_pending();
        } else if (entry->is_regular_file(error)) {
            SeedShippedFile(entry->path(), target, relative.generic_string(), record, newVersionsBeside);
        }
    }
    record.WriteIfChanged(home);
    NoteNewVersionsBeside(newVersionsBeside);
}

Result<fs::path> ProgramHomeDirectory() {
    if (const char* home = std::getenv("YAL_HOME"); home && *home) return OwnDirectory(fs::path(home));
    fs::path running = RunningProgramDirectory();
    if (running.empty()) return Error{Cp437("Das Verzeichnis des laufenden Programms ist nicht zu finden.")};
    fs::path shipped = InstalledDataDirectory(running);
    if (shipped.empty()) return OwnDirectory(running);
    Result<fs::path> user = UserDataDirectory();
    if (!user) return user;
    // This error is not looked at: if the parents cannot be made, the mkdir below fails and
    // reports it.
    std::error_code error;
    // Made for the user alone; an existing one is checked as it is.
    fs::create_directories(user->parent_path(), error);
    if (::mkdir(user->c_str(), 0700) != 0 && errno != EEXIST)
        return ProgramDirectoryError(*user, " kann nicht angelegt werden.");
    YAL_TRY(CheckOwnDirectory(*user));
    SeedUserDirectory(shipped, *user);
    return user;
}

}  // namespace yal::platform
