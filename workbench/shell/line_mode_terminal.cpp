/*
 * Wraps another terminal and limits its height on request; a toggle only flips the mode and marks
 * a resize, which the next Poll delivers ahead of real input.
 */
#include "workbench/shell/line_mode_terminal.hpp"

#include <algorithm>

namespace yal::workbench {

int LineModeTerminal::Rows() const {
    return fullHeight_ ? terminal_.Rows() : std::min(terminal_.Rows(), NormalRows);
}

void LineModeTerminal::ToggleLines() {
    fullHeight_ = !fullHeight_;
    resizePending_ = true;
}

std::optional<platform::InputEvent> LineModeTerminal::Poll(int timeoutMs) {
    // Several toggles between two polls merge into one resize event.
    if (resizePending_) {
        resizePending_ = false;
        platform::InputEvent resize;
        resize.kind = platform::EventKind::Resize;
        return resize;
    }
    return terminal_.Poll(timeoutMs);
}

}  // namespace yal::workbench
