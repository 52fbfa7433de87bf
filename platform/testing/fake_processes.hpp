#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/process/processes.hpp"

namespace yal::platform {

// The processes of the tests: every child is recorded and, unless runChildren is false,
// really run, with standard input from /dev/null and, where the caller did not redirect
// it, its output into captureFile. A child that is not run ends as
// scriptedOutcome says (an exit code, or an Error for one that could not start). Text
// written while stepped aside and every wait for Enter are recorded.
class RecordingProcesses : public Processes {
public:
    Result<int> Run(const ChildProgram& child) override;
    void WriteText(std::string_view cp437) override { written += cp437; }
    void WaitForEnter() override { ++enterWaits; }

    bool runChildren = true;
    Result<int> scriptedOutcome = 0;
    // Called for every child before it runs (or stands in for it): what a test needs to
    // see or change while the workbench has stepped aside.
    std::function<void(const ChildProgram&)> whileRunning;
    std::filesystem::path captureFile;  // empty: the child writes to the test's output
    std::vector<ChildProgram> children;
    std::string written;
    int enterWaits = 0;
};

}  // namespace yal::platform
