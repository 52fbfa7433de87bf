#include "platform/program_home.hpp"

#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

namespace yal::platform {

fs::path ProgramHomeDirectory() {
    if (const char* home = std::getenv("YAL_HOME"); home && *home) return fs::path(home);
    std::error_code error;
    fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error) return fs::current_path(error);
    return executable.parent_path();
}

}  // namespace yal::platform
