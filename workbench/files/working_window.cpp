#include "workbench/files/working_window.hpp"

#include <memory>

#include "tui/program.hpp"
#include "tui/static_text.hpp"
#include "tui/window.hpp"

namespace yal::workbench {

WorkingWindow::WorkingWindow(tui::Point size, std::string title, std::string text) {
    tui::Program* program = tui::Program::Instance();
    if (program == nullptr || program->desktop() == nullptr) return;
    auto window = std::make_unique<tui::Window>(tui::Rect(0, 0, size.x, size.y), std::move(title), tui::wnNoNumber);
    window->options |= tui::ofCentered;
    window->flags = 0;
    tui::Rect inner = window->GetExtent();
    inner.Grow(-1, -1);
    window->Insert(std::make_unique<tui::StaticText>(inner, std::move(text)));
    window_ = program->InsertWindow(std::move(window));
    program->Redraw();
}

void WorkingWindow::Show() {
    if (tui::Program* program = tui::Program::Instance()) {
        program->Invalidate();
        program->Redraw();
    }
}

WorkingWindow::~WorkingWindow() {
    if (window_ == nullptr) return;
    tui::Program* program = tui::Program::Instance();
    program->Dispose(window_->owner()->Remove(window_));
    program->Invalidate();
}

}  // namespace yal::workbench
