#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/processes.hpp"

namespace yal::platform {

// The processes of the tests: every child is recorded and, unless runChildren is false,
// really run, with standard input from /dev/null and, where the caller did not redirect
// it, its output into capturedOutput's file. Text written while stepped aside and every
// wait for Enter are recorded.
class RecordingProcesses : public Processes {
public:
    Result<int> Run(const ChildProgram& child) override;
    void WriteText(std::string_view cp437) override { written += cp437; }
    void WaitForEnter() override { ++enterWaits; }

    bool runChildren = true;
    std::filesystem::path captureFile;  // empty: the child writes to the test's output
    std::vector<ChildProgram> children;
    std::string written;
    int enterWaits = 0;
};

}  // namespace yal::platform
