/*
 * Passes events on in the order they were added, holding ten at most.
 */
#include "workbench/shell/event_queue.hpp"

namespace yal::workbench {

void SyntheticEventQueue::Add(const tui::Event& event) {
    // An eleventh event pushes out the first.
    if (events_.size() >= Limit) events_.pop_front();
    events_.push_back(event);
}

std::optional<tui::Event> SyntheticEventQueue::Take() {
    if (events_.empty()) return std::nullopt;
    tui::Event event = events_.front();
    events_.pop_front();
    return event;
}

}  // namespace yal::workbench
