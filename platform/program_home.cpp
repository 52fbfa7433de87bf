#include "platform/program_home.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/program_search.hpp"

namespace fs = std::filesystem;

namespace yal::platform {
namespace {

fs::path CurrentDirectory() {
    std::error_code error;
    return fs::current_path(error);
}

fs::path AbsoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    // A relative value such as "data" counts as unset, and so does an empty one, whose first
    // character is the terminator.
    if (value == nullptr || *value != '/') return {};
    return fs::path(value);
}

// The copy goes to a name of its own first; link() then gives it the real name only if
// that name is still free, so neither a half copy nor a file of the user's is ever seen
// under it.
void SeedFile(const fs::path& source, const fs::path& target) {
    std::error_code error;
    if (fs::symlink_status(target, error).type() != fs::file_type::not_found) return;
    std::string temporary = target.string() + ".yal-seed-XXXXXX";
    int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) return;
    close(descriptor);
    if (fs::copy_file(source, temporary, fs::copy_options::overwrite_existing, error)) {
        // A link() that fails found the name taken meanwhile: the user's file stays.
        [[maybe_unused]] int linked = link(temporary.c_str(), target.c_str());
    }
    unlink(temporary.c_str());
}

}  // namespace

fs::path InstalledDataDirectory(const fs::path& programDirectory) {
    if (programDirectory.empty()) return {};
    // With "../share/yal" as the relative part, /opt/yal/bin gives /opt/yal/share/yal.
    fs::path shipped = (programDirectory / YAL_RELATIVE_DATA_DIR).lexically_normal();
    std::error_code error;
    return fs::is_directory(shipped, error) ? shipped : fs::path();
}

fs::path UserDataDirectory() {
    if (fs::path xdg = AbsoluteVariable("XDG_DATA_HOME"); !xdg.empty()) return xdg / "yal";
    if (fs::path home = AbsoluteVariable("HOME"); !home.empty()) return home / ".local" / "share" / "yal";
    return CurrentDirectory() / ".yal";
}

void SeedUserDirectory(const fs::path& shipped, const fs::path& home) {
    std::error_code error;
    fs::create_directories(home, error);
    // A folder is visited before its contents, so it exists in home by the time its files are
    // copied.
    for (auto entry = fs::recursive_directory_iterator(shipped, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        fs::path target = home / fs::relative(entry->path(), shipped, error);
        if (entry->is_directory(error)) fs::create_directory(target, error);
        else if (entry->is_regular_file(error)) SeedFile(entry->path(), target);
    }
}

fs::path ProgramHomeDirectory() {
    // Taken as it stands, even when relative, and never seeded.
    if (const char* home = std::getenv("YAL_HOME"); home && *home) return fs::path(home);
    fs::path running = RunningProgramDirectory();
    if (running.empty()) return CurrentDirectory();
    fs::path shipped = InstalledDataDirectory(running);
    if (shipped.empty()) return running;
    fs::path user = UserDataDirectory();
    // Runs on every such call, so a shipped file the user has deleted comes back.
    SeedUserDirectory(shipped, user);
    return user;
}

}  // namespace yal::platform
