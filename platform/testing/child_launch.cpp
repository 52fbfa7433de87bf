/*
 * Builds the argument list before the fork, so that the child only sets up its surroundings and
 * executes the program.
 */
#include "platform/testing/child_launch.hpp"

#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace yal::testing {

int LaunchChild(const ProgramCall& call, const std::function<void()>& setUpStreams) {
    std::string path = BuiltProgram(call.program);
    // argv points into these copies and into path, so both must stay alive and unchanged until
    // execv.
    std::vector<std::string> arguments = call.arguments;
    std::vector<char*> argv{path.data()};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork");
    if (child == 0) {
        setUpStreams();
        // _exit leaves without flushing stdio buffers or running exit handlers inherited from the
        // parent.
        if (!call.directory.empty() && ::chdir(call.directory.c_str()) != 0) ::_exit(126);
        for (const auto& [name, value] : call.environment) ::setenv(name.c_str(), value.c_str(), 1);
        ::execv(path.c_str(), argv.data());
        ::_exit(127);
    }
    return child;
}

}  // namespace yal::testing
