#pragma once

#include <string>
#include <vector>

#include "common/console.hpp"

namespace yal::dbase {

// Exit code after Ctrl-Break has ended a paging through the table, as after an interrupt.
inline constexpr int kBreakExitCode = 130;

// A table that is not there (DOS's "file not found").
inline constexpr int kTableNotFound = 2;
// A text file name that leads to the table itself: nothing is written.
inline constexpr int kTextWouldBeTheTable = 1;

// Turns the dBase table named by the first argument into its import text file ("/F" or
// "/f" as the second argument) or pages through it on the console. The exit code is 0 on
// every ordinary end (also Esc and an overwrite the user refused), one of the codes above
// for a run that could not start, and the error number after a read or write failure.
int RunTablexor(const std::vector<std::string>& arguments, Console& console);

}  // namespace yal::dbase
