/*
 * Puts the calculator on screen as a dialog with one display and two blocks of buttons. Typed
 * characters and button presses meet in CalculatorDisplay::Key, which passes them to CalcKey and
 * redraws, so both act on the one CalcState owned by the window. The display is created first,
 * since each button holds a reference to it.
 */
#include "workbench/tools/calculator_window.hpp"

#include <iterator>
#include <memory>

#include "platform/cp437.hpp"
#include "tui/desktop.hpp"
#include "tui/draw_buffer.hpp"
#include "workbench/tools/calculator_help.hpp"

namespace yal::workbench {
namespace {

const tui::Rect kCalculatorBounds(7, 1, 72, 14);
const tui::Rect kDisplayBounds(43, 2, 61, 3);

// The left block, 9 × 2 each from column 2, row 2; the right block, 5 × 2 each from
// column 42, row 4; rows of four.
const char* const kFunctionLabels[] = {"Del",   "\x1B",  "\xF1",   "%",     "Quad", "Wurz", "K=1/x",
                                       "Pi",    "Log n", "e^x",    "Z-Log", "x^y",  "SIN r", "COS r",
                                       "TAN r ", "Hilfe", "Grad",  "Rad",   "Out M", "In M"};
// As in the block above, the first character is the key that gets sent, so changing it changes
// what the button does: "e^x" sends e, "Wurz" sends W.
const char* const kNumberLabels[] = {"7", "8", "9", "/", "4", "5", "6", "*", "1", "2", "3", "-", "0", ".", "=", "+"};
constexpr int kButtonsPerRow = 4;

}  // namespace

CalculatorDisplay::CalculatorDisplay(const tui::Rect& bounds, CalcState& state) : tui::View(bounds), state_(state) {
    options |= tui::ofSelectable;
}

void CalculatorDisplay::Draw() {
    std::uint8_t colour = GetColor(1);
    tui::DrawBuffer buffer(size_.x);
    buffer.MoveChar(0, ' ', colour, size_.x);
    std::string shown = DisplayText(state_) + " ";
    // The longest text is a sign, 15 characters and the blank, 17 in all, and fits the 18 columns
    // of kDisplayBounds; the lower bound of 0 covers a narrower view.
    int left = std::max(0, size_.x - static_cast<int>(shown.size()));
    buffer.MoveStr(left, shown, colour);
    WriteLine(0, 0, size_.x, 1, buffer);
}

void CalculatorDisplay::Key(char key) {
    CalcEffect effect = CalcKey(state_, key);
    DrawView();
    // Help needs the display's window to sit directly on a desktop; without one the key has no
    // further effect.
    if (effect == CalcEffect::ShowHelp && owner_ != nullptr)
        if (auto* desktop = dynamic_cast<tui::Desktop*>(owner_->owner())) ShowCalculatorHelp(*desktop);
}

void CalculatorDisplay::HandleEvent(tui::Event& event) {
    tui::View::HandleEvent(event);
    // Keys without a character (function keys, Alt combinations) are left for the menus and
    // the window; every character is the calculator's, Esc and Enter included.
    if (event.what != tui::evKeyDown || event.CharCode() == 0) return;
    Key(static_cast<char>(event.CharCode()));
    // Marks the key as used up, so that nobody else acts on it as well.
    ClearEvent(event);
}

CalculatorButton::CalculatorButton(const tui::Rect& bounds, std::string label, CalculatorDisplay& display)
    : tui::Button(bounds, std::move(label), 0, tui::bfNormal), display_(display) {
    options &= static_cast<std::uint16_t>(~tui::ofSelectable);
}

// Reads the first character unchecked, so a label must not be empty.
void CalculatorButton::Press() { display_.Key(title.front()); }

CalculatorWindow::CalculatorWindow() : tui::Dialog(kCalculatorBounds, Cp437("Rechner ══ H = Hilfe")) {
    options |= tui::ofFirstClick;
    helpCtx = kCalculatorHelp;
    display_ = Insert(std::make_unique<CalculatorDisplay>(kDisplayBounds, state_));
    AddButtons(kFunctionLabels, static_cast<int>(std::size(kFunctionLabels)), {2, 2}, {9, 2});
    AddButtons(kNumberLabels, static_cast<int>(std::size(kNumberLabels)), {42, 4}, {5, 2});
    display_->Select();
}

// Fills rows of four from left to right: in the function block, index 5 is column 1, row 1, at x =
// 2 + 9 = 11 and y = 2 + 2 = 4.
void CalculatorWindow::AddButtons(const char* const* labels, int count, tui::Point origin, tui::Point size) {
    for (int i = 0; i < count; ++i) {
        int x = origin.x + (i % kButtonsPerRow) * size.x;
        int y = origin.y + (i / kButtonsPerRow) * size.y;
        Insert(std::make_unique<CalculatorButton>(tui::Rect(x, y, x + size.x, y + size.y), labels[i], *display_));
    }
}

}  // namespace yal::workbench
