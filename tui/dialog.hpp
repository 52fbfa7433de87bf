#pragma once

#include "tui/window.hpp"

namespace yal::tui {

// A grey, movable window that runs modally: Esc cancels, Enter presses the default button,
// Tab and Shift-Tab move between the controls, and cmOK, cmCancel, cmYes and cmNo end it.
// Its palette maps the controls' roles onto application entries 32..63:
//  1 frame passive, 2 frame active, 3 frame icons, 4 scroll bar page, 5 scroll bar controls,
//  6 static text, 7 label normal, 8 label selected, 9 label short-cut, 10 button normal,
//  11 button default, 12 button selected, 13 button disabled, 14 button short-cut,
//  15 button shadow, 16 cluster normal, 17 cluster selected, 18 cluster short-cut,
//  19 input normal, 20 input selected, 21 input arrows, 22 history arrow, 23 history sides,
//  24 history scroll bar page, 25 history scroll bar controls, 26 list normal, 27 list
//  focused, 28 list selected, 29 list divider, 30 information pane, 31 cluster disabled.
class Dialog : public Window {
public:
    Dialog(const Rect& bounds, std::string title);

    void HandleEvent(Event& event) override;
    bool Valid(std::uint16_t command) override;
    std::string_view GetPalette() const override;
};

}  // namespace yal::tui
