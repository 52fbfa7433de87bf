/*
 * Shows a titled text window on a program's desktop for the lifetime of an object: the constructor
 * inserts and draws it, the destructor removes it. The program must outlive the object. Without a
 * desktop no window is made and window_ stays null, which the destructor checks.
 */
#include "workbench/files/working_window.hpp"

#include <memory>

#include "tui/program.hpp"
#include "tui/static_text.hpp"
#include "tui/window.hpp"

namespace yal::workbench {

WorkingWindow::WorkingWindow(tui::Program& program, tui::Point size, std::string title, std::string text)
    : program_(program) {
    if (program_.desktop() == nullptr) return;
    auto window = std::make_unique<tui::Window>(tui::Rect(0, 0, size.x, size.y), std::move(title), tui::wnNoNumber);
    window->options |= tui::ofCentered;
    window->flags = 0;
    tui::Rect inner = window->GetExtent();
    inner.Grow(-1, -1);
    window->Insert(std::make_unique<tui::StaticText>(inner, std::move(text)));
    // Ownership passes to the program here; window_ only remembers the window for its removal.
    window_ = program_.InsertWindow(std::move(window));
    program_.Redraw();
}

void WorkingWindow::Show() {
    program_.Invalidate();
    program_.Redraw();
}

WorkingWindow::~WorkingWindow() {
    if (window_ == nullptr) return;
    program_.Dispose(window_->owner()->Remove(window_));
    program_.Invalidate();
}

}  // namespace yal::workbench
