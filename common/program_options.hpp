#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace yal {

// The suite's version, the same for every program, the package and the About box.
std::string_view SuiteVersion();
// Major and minor only ("2.38"), as the workbench's screens show it.
std::string SuiteVersionShort();

// The exit code of a command line that could not be understood.
inline constexpr int kUsageExitCode = 2;

struct ProgramUsage {
    std::string_view name;   // as typed: "markolan"
    std::string_view usage;  // UTF-8, a few lines ending in "\n"
};

// The options every program of a Linux system answers besides its own: --help and -h
// (the usage text on standard output), --version, and any other long option, which is an
// error rather than a file or port name. Only the first `examined` arguments are looked at
// (a program whose later words are free text passes fewer), and none after a "--", which
// is removed so that a name beginning with "-" can still be given. Returns the exit code
// when the run ends here.
std::optional<int> AnswerCommonOptions(const ProgramUsage& program, std::vector<std::string>& arguments,
                                       std::FILE* out, std::FILE* errors,
                                       std::size_t examined = std::string::npos);

}  // namespace yal
