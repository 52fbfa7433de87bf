/*
 * Keeps a titled message window on the desktop for as long as a WaitWindow object lives. The
 * constructor builds, inserts and draws it, and the destructor takes it out again. Without a
 * desktop window_ stays null, and the destructor then only invalidates the screen.
 */
#include "workbench/shell/wait_window.hpp"

#include <algorithm>
#include <memory>

#include "tui/desktop.hpp"
#include "tui/program.hpp"
#include "tui/static_text.hpp"
#include "tui/window.hpp"

namespace yal::workbench {
namespace {

tui::Rect WithinDesktop(tui::Rect bounds, const tui::Desktop& desktop) {
    tui::Point limit = desktop.size();
    // Limits the size and leaves the upper left corner alone: a width of 90 on a desktop of 80
    // columns becomes 80.
    bounds.b.x = bounds.a.x + std::min(bounds.b.x - bounds.a.x, limit.x);
    bounds.b.y = bounds.a.y + std::min(bounds.b.y - bounds.a.y, limit.y);
    return bounds;
}

}  // namespace

WaitWindow::WaitWindow(tui::Program& program, tui::Rect bounds, bool centred, std::string title,
                       const std::string& text)
    : program_(program) {
    if (program.desktop() == nullptr) return;
    auto window = std::make_unique<tui::Window>(WithinDesktop(bounds, *program.desktop()), std::move(title),
                                                tui::wnNoNumber);
    if (centred) window->options |= tui::ofCentered;
    window->flags = 0;
    tui::Rect inner = window->GetExtent();
    inner.Grow(-1, -1);
    window->Insert(std::make_unique<tui::StaticText>(inner, text));
    window_ = program.InsertWindow(std::move(window));
    // Drawn here, because the work that follows may not return to the event loop until it is done.
    program.Redraw();
}

WaitWindow::~WaitWindow() {
    if (window_ != nullptr) program_.Dispose(window_->owner()->Remove(window_));
    program_.Invalidate();
}

}  // namespace yal::workbench
