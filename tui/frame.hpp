#pragma once

#include "tui/view.hpp"

namespace yal::tui {

// The border of a window: double line while the window is active, single line while it is
// passive or dragged; title, number, close and zoom icons, and the resize corner.
class Frame : public View {
public:
    explicit Frame(const Rect& bounds);
    void Draw() override;
    void HandleEvent(Event& event) override;

private:
    bool TrackIcon(Event& event, int left, int right);
};

}  // namespace yal::tui
