#pragma once

#include <string>

#include "platform/clock.hpp"
#include "tui/view.hpp"

namespace yal::workbench {

// The time of day at the right end of the menu bar, as hh:mm:ss.
class ClockView : public tui::View {
public:
    static constexpr int Width = 9;

    ClockView(const tui::Rect& bounds, platform::Clock& clock);

    void Draw() override;
    std::string_view GetPalette() const override;
    // Reads the clock; redraws only when the second has changed.
    void Update();

private:
    platform::Clock& clock_;
    std::string shown_;
};

std::string ClockText(const platform::DateTime& time);

}  // namespace yal::workbench
