#pragma once

#include <string_view>

#include "platform/process/process.hpp"

namespace yal::platform {

// How the workbench starts child programs and talks to the user while a child has the
// terminal. Programs use CurrentProcesses(); tests put a RecordingProcesses in its place.
class Processes {
public:
    virtual ~Processes() = default;
    virtual Result<int> Run(const ChildProgram& child) = 0;
    // Standard output while the workbench has stepped aside (CP437 text).
    virtual void WriteText(std::string_view cp437) = 0;
    // Reads one line from standard input; returns at its end too.
    virtual void WaitForEnter() = 0;
};

Processes& CurrentProcesses();

// Replaces CurrentProcesses() for as long as it lives.
class ProcessesOverride {
public:
    explicit ProcessesOverride(Processes& replacement);
    ~ProcessesOverride();
    ProcessesOverride(const ProcessesOverride&) = delete;
    ProcessesOverride& operator=(const ProcessesOverride&) = delete;

private:
    Processes* saved_;
};

}  // namespace yal::platform
