#pragma once

#include <chrono>

namespace yal::tui {
class Program;
}

namespace yal::workbench {

// Whether the user has pressed Esc to stop a print job (or the system asked the workbench
// to end). A waiting key is read (and any
// other key dropped) at most once per interval, so that a long job spends its time on
// the printer and not on the terminal; the first look comes one interval after the start.
class EscapeWatch {
public:
    static constexpr std::chrono::milliseconds kInterval{30};

    explicit EscapeWatch(tui::Program* program, std::chrono::milliseconds interval = kInterval);
    bool Pressed();

private:
    tui::Program* program_;
    std::chrono::milliseconds interval_;
    std::chrono::steady_clock::time_point nextLook_;
};

}  // namespace yal::workbench
