#pragma once

#include "tui/group.hpp"

namespace yal::tui {

// The desktop's backdrop: one pattern character in the desktop colour.
class Background : public View {
public:
    Background(const Rect& bounds, std::uint8_t pattern);
    void Draw() override;
    std::string_view GetPalette() const override;
    std::uint8_t pattern;
};

// The area between menu bar and status line that holds the windows.
class Desktop : public Group {
public:
    explicit Desktop(const Rect& bounds, std::uint8_t pattern = 0xB0);

    void HandleEvent(Event& event) override;
    // A smaller desktop moves its modal views (dialogs, message boxes) back inside it, so
    // that the one the user must answer is never cut off.
    void ChangeBounds(const Rect& bounds) override;
    // Arranges the visible tileable windows side by side, or overlapping, over the area.
    void Tile(const Rect& area);
    void Cascade(const Rect& area);
    // The visible tileable windows from front to back.
    std::vector<View*> TileableViews() const;
    Background* background() const { return background_; }

private:
    Background* background_;
};

}  // namespace yal::tui
