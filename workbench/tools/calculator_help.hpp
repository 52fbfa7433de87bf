#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tui/scroller.hpp"
#include "tui/window.hpp"

namespace yal::tui {
class Desktop;
}

namespace yal::workbench {

// F1 in the calculator and in its help window: the workbench help's topic on the calculator
// (its menu item has none of its own).
inline constexpr std::uint16_t kCalculatorHelp = 100;

// The help text's 21 lines (CP437), each padded to 75 characters.
const std::vector<std::string>& CalculatorHelpLines();

// The lines from column 2 on, the last one in the second colour.
class CalculatorHelpView : public tui::Scroller {
public:
    CalculatorHelpView(const tui::Rect& bounds, tui::ScrollBar* horizontal, tui::ScrollBar* vertical);
    void Draw() override;
};

// "Hilfe zum Rechner ══ alles zeigen mit F5": from column 2, row 12 to column 78, row 23 of
// the desktop; F5 zooms it to show everything, F6 goes back to the calculator.
class CalculatorHelpWindow : public tui::Window {
public:
    CalculatorHelpWindow();
};

// Brings the help window to the front, opening it if there is none yet.
void ShowCalculatorHelp(tui::Desktop& desktop);

}  // namespace yal::workbench
