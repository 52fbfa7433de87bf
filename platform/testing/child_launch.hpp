#pragma once

#include <functional>

#include "platform/testing/program_run.hpp"

namespace yal::testing {

// Starts the call's program in a child process and returns its process id. In the child,
// setUpStreams first gives it its standard streams (pipes, a terminal, /dev/null), then the
// call's working directory and environment are taken and the program is executed: 126 when
// the directory cannot be entered, 127 when the program cannot be run.
int LaunchChild(const ProgramCall& call, const std::function<void()>& setUpStreams);

}  // namespace yal::testing
