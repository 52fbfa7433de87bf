#pragma once

#include <string>

#include "tui/geometry.hpp"

namespace yal::tui {
class Program;
class Window;
}  // namespace yal::tui

namespace yal::workbench {

// A window without number or icons that stands on the desktop while a piece of work runs
// ("BITTE WARTEN !", "Sende", "Verbinde"): shown at once and removed when it goes out of
// scope; a message box shown meanwhile stands in front of it. A window wider or higher than
// the desktop is cut to it.
class WaitWindow {
public:
    WaitWindow(tui::Program& program, tui::Rect bounds, bool centred, std::string title, const std::string& text);
    ~WaitWindow();
    WaitWindow(const WaitWindow&) = delete;
    WaitWindow& operator=(const WaitWindow&) = delete;

private:
    tui::Program& program_;
    tui::Window* window_ = nullptr;
};

}  // namespace yal::workbench
