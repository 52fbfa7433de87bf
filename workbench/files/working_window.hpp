#pragma once

#include <string>

#include "tui/geometry.hpp"

namespace yal::tui {
class Program;
class Window;
}

namespace yal::workbench {

// A centred window that stands on the program's desktop while a file operation runs and goes
// when this object does.
class WorkingWindow {
public:
    WorkingWindow(tui::Program& program, tui::Point size, std::string title, std::string text);
    ~WorkingWindow();
    WorkingWindow(const WorkingWindow&) = delete;
    WorkingWindow& operator=(const WorkingWindow&) = delete;
    // Puts the window on the screen again, after a box that stood in front of it.
    void Show();

private:
    tui::Program& program_;
    tui::Window* window_ = nullptr;
};

}  // namespace yal::workbench
