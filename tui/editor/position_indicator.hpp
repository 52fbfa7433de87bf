#pragma once

#include "tui/editor/text_editor.hpp"
#include "tui/view.hpp"

namespace yal::tui {

// The line and column of the cursor in the bottom frame row of an edit window: " line:col "
// with the colon always in the eighth column, the mark character 15 at the left end while
// the text is modified, and the rest of its 14 columns in the frame's double line (single
// line while the window is dragged). Palette: 1 normal, 2 while dragged.
class PositionIndicator : public View {
public:
    static constexpr int Width = 14;
    static constexpr int ColonColumn = 7;

    explicit PositionIndicator(const Rect& bounds);

    // Takes the cursor point (from 0) and the modified flag; redraws when they changed.
    void SetValue(TextPoint point, bool modified);
    TextPoint location() const { return location_; }
    bool modified() const { return modified_; }

    void Draw() override;
    void SetState(std::uint16_t flag, bool enable) override;
    std::string_view GetPalette() const override { return "\x02\x03"; }

private:
    TextPoint location_;
    bool modified_ = false;
};

}  // namespace yal::tui
