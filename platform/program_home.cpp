#include "platform/program_home.hpp"

#include <cstdlib>
#include <system_error>

#include "platform/program_search.hpp"

namespace fs = std::filesystem;

namespace yal::platform {

fs::path ProgramHomeDirectory() {
    if (const char* home = std::getenv("YAL_HOME"); home && *home) return fs::path(home);
    fs::path running = RunningProgramDirectory();
    if (!running.empty()) return running;
    std::error_code error;
    return fs::current_path(error);
}

}  // namespace yal::platform
