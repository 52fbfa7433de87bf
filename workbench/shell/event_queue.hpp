#pragma once

#include <cstddef>
#include <deque>
#include <optional>

#include "tui/event.hpp"

namespace yal::workbench {

// Events the workbench makes itself (a menu reopened at the item just toggled), fed to the
// event loop ahead of real input. A full queue drops its oldest event to make room.
class SyntheticEventQueue {
public:
    static constexpr std::size_t Limit = 10;

    void Add(const tui::Event& event);
    std::optional<tui::Event> Take();
    bool Empty() const { return events_.empty(); }
    std::size_t Size() const { return events_.size(); }
    void Clear() { events_.clear(); }

private:
    std::deque<tui::Event> events_;
};

}  // namespace yal::workbench
