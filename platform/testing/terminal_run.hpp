#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "platform/testing/program_run.hpp"

namespace yal::testing {

// A program started on a pseudo terminal of its own (the kind of device tmux gives each of
// its panes), for as long as it takes to show something.
struct TerminalCall {
    ProgramCall program;
    int columns = 80;
    int rows = 25;
    std::string_view awaited;  // what its output must hold
    std::chrono::milliseconds patience{5000};
};

// The time from just before the program is started until its output on the terminal holds
// the awaited text; nullopt if it did not within the patience. The program is then ended
// with SIGTERM (what it writes meanwhile is read, so that it never waits on a full
// terminal) and waited for.
std::optional<std::chrono::nanoseconds> TimeUntilShown(const TerminalCall& call);

}  // namespace yal::testing
