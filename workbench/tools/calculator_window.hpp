#pragma once

#include <string>

#include "tui/button.hpp"
#include "tui/dialog.hpp"
#include "workbench/tools/calc_state.hpp"

namespace yal::workbench {

// The calculator's display: Sign and Number right-aligned with one blank after them. It
// keeps the focus and feeds every typed character to the calculator.
class CalculatorDisplay : public tui::View {
public:
    CalculatorDisplay(const tui::Rect& bounds, CalcState& state);
    void Draw() override;
    void HandleEvent(tui::Event& event) override;
    std::string_view GetPalette() const override { return "\x13"; }  // the dialog's input line
    // Runs a key (a typed character or a button's) and shows the result.
    void Key(char key);

private:
    CalcState& state_;
};

// A calculator button: pressing it is typing the first character of its label. It never
// takes the focus from the display.
class CalculatorButton : public tui::Button {
public:
    CalculatorButton(const tui::Rect& bounds, std::string label, CalculatorDisplay& display);
    void Press() override;

private:
    CalculatorDisplay& display_;
};

// "Rechner ══ H = Hilfe": 65 × 13 at column 7, row 1 of the desktop, with its own state.
class CalculatorWindow : public tui::Dialog {
public:
    CalculatorWindow();
    const CalcState& state() const { return state_; }
    CalculatorDisplay* display() const { return display_; }

private:
    void AddButtons(const char* const* labels, int count, tui::Point origin, tui::Point size);

    CalcState state_;
    CalculatorDisplay* display_;
};


}  // namespace yal::workbench
