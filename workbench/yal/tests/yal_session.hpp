#pragma once

#include <filesystem>
#include <string>

#include "platform/testing/program_run.hpp"
#include "platform/testing/tmux_session.hpp"

namespace yal::workbench::testing {

using yal::testing::WaitForFile;

// The real yal in a real terminal of 80 × 25, started in home (its program directory and
// drive C:) with the given arguments, on a tmux server named after home and the suffix. When
// yal ends, its exit code goes to exit.txt in home, which appears only with its content (a
// test waiting for the file never reads it half written). The shell runs `before` ahead of
// yal and `after` once exit.txt is written.
class YalSession : public yal::testing::TmuxSession {
public:
    explicit YalSession(const std::filesystem::path& home, const std::string& arguments = {},
                       const std::string& socketSuffix = {}, const std::string& before = {},
                       const std::string& after = {})
        : TmuxSession("yal-test-" + home.filename().string() + socketSuffix,
                      "cd '" + home.string() + "' && " + before + " YAL_HOME='" + home.string() + "/' YAL_DRIVE_C='" +
                          home.string() + "' '" + yal::testing::BuiltProgram("yal") + "' " + arguments +
                          "; echo \"EXIT:$?\" > exit.part; mv exit.part exit.txt" + after) {}

    // The process id of yal.
    std::string WorkbenchPid() { return ProgramPid(); }
};

}  // namespace yal::workbench::testing
