#pragma once

#include <string>

namespace yal::tui {
class Program;
class Window;
}  // namespace yal::tui

namespace yal::workbench {

// The window that stands while a print job runs: titled with the file name, 60 × 7,
// centred, with the way to stop it. Removed when it goes out of scope.
class PrintJobWindow {
public:
    PrintJobWindow(tui::Program* program, const std::string& fileName);
    ~PrintJobWindow();
    PrintJobWindow(const PrintJobWindow&) = delete;
    PrintJobWindow& operator=(const PrintJobWindow&) = delete;

private:
    tui::Program* program_;
    tui::Window* window_ = nullptr;
};

}  // namespace yal::workbench
