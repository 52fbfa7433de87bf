#pragma once

#include <memory>

#include "platform/terminal/terminal.hpp"

namespace yal::platform {

// The terminal on standard input and output.
std::unique_ptr<Terminal> MakePosixTerminal();

}  // namespace yal::platform
