/*
 * Puts the waiting window on the desktop for the lifetime of one object: the constructor inserts
 * and draws it, and the destructor takes it away again.
 */
#include "workbench/print/print_job_window.hpp"

#include <memory>

#include "tui/program.hpp"
#include "tui/static_text.hpp"
#include "tui/window.hpp"

namespace yal::workbench {

PrintJobWindow::PrintJobWindow(tui::Program* program, const std::string& fileName) : program_(program) {
    // Without a program or desktop window_ stays null, and the destructor then does nothing.
    if (program_ == nullptr || program_->desktop() == nullptr) return;
    auto window = std::make_unique<tui::Window>(tui::Rect(0, 0, 60, 7), fileName, tui::wnNoNumber);
    window->options |= tui::ofCentered;
    window->flags = 0;
    window->Insert(std::make_unique<tui::StaticText>(
        tui::Rect(1, 1, 59, 6),
        "\x03wird gedruckt\r\r\x03" "Bitte warten...\r\r\x03" "Druckvorgang abbrechen mit <ESC>"));
    window_ = program_->InsertWindow(std::move(window));
    program_->Redraw();
}

PrintJobWindow::~PrintJobWindow() {
    // window_ is a borrowed pointer, so the program must outlive this object.
    if (window_ != nullptr) program_->Dispose(window_->owner()->Remove(window_));
}

}  // namespace yal::workbench
