#pragma once

#include <string>

#include "platform/terminal/input_event.hpp"
#include "tui/desktop.hpp"
#include "tui/window.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/editor/tests/configured_workbench.hpp"

namespace yal::workbench::testing {

// The real workbench with the font workshop's commands answered from the keyboard.
class FontWorkshop : public ConfiguredWorkbench {
protected:
    // The character dialog filled in and confirmed.
    void AskForMask(const std::string& code, const std::string& pins, const std::string& style) {
        Command(cmFontMask);
        terminal.TypeText(code);
        terminal.Key(platform::key::Tab);
        terminal.TypeText(pins);
        terminal.Key(platform::key::Tab);
        terminal.TypeText(style);
        terminal.Key(platform::key::Enter);
    }
    // A command whose one prompt is answered.
    void Answer(std::uint16_t command, const std::string& answer) {
        Command(command);
        terminal.TypeText(answer);
        terminal.Key(platform::key::Enter);
    }
    bool Shown(const std::string& utf8) const { return FindText(utf8).y != -1; }
    // The row below the first line of a notice that shows the text.
    std::string RowBelow(const std::string& utf8, int rows = 1) const { return Row(FindText(utf8).y + rows); }
    bool WindowTitled(const std::string& title) const {
        for (tui::View* view : app->desktop()->SubviewList())
            if (auto* window = dynamic_cast<tui::Window*>(view); window && window->title == title) return true;
        return false;
    }
};

}  // namespace yal::workbench::testing
