#include "workbench/print/escape_watch.hpp"

#include "platform/terminal/input_event.hpp"
#include "tui/program.hpp"

namespace yal::workbench {

EscapeWatch::EscapeWatch(tui::Program* program, std::chrono::milliseconds interval)
    : program_(program), interval_(interval), nextLook_(std::chrono::steady_clock::now() + interval) {}

bool EscapeWatch::Pressed() {
    if (program_ == nullptr) return false;
    // The system asked the workbench to end: the job stops as after Esc.
    if (program_->endRequested()) return true;
    auto now = std::chrono::steady_clock::now();
    if (now < nextLook_) return false;
    nextLook_ = now + interval_;
    auto key = program_->ReadWaitingKey();
    if (program_->endRequested()) return true;
    // Esc and Ctrl-[ both type character 27, as ReadKey saw it.
    return key && (*key & 0xFF) == (platform::key::Esc & 0xFF);
}

}  // namespace yal::workbench
