#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "platform/terminal/headless_terminal.hpp"
#include "tui/program.hpp"

namespace yal::workbench::testing {

// A headless terminal with a script of input events, checks and idle moments. A check
// runs when the program next asks for input, so it sees the picture of everything before
// it; steps that a check adds come right after it. An idle moment lets the program run its
// idle step once. When the script is used up, every modal loop of the program ends.
class ScriptedTerminal : public platform::HeadlessTerminal {
public:
    using HeadlessTerminal::HeadlessTerminal;

    void Key(std::uint16_t code, std::uint8_t shiftState = 0);
    void Keys(std::initializer_list<std::uint16_t> codes);
    void TypeText(std::string_view utf8);
    void Click(int column, int row);
    // The left button pressed, moved while held and let go, one event each.
    void Press(int column, int row);
    void MoveHeld(int column, int row);
    void Release(int column, int row);
    // The system asks the program to end (SIGTERM, SIGHUP on a real terminal).
    void EndRequest();
    // One mouse event, for drags (a press, moves with the button held, the release).
    void Mouse(platform::EventKind kind, int column, int row, std::uint8_t buttons);
    void Then(std::function<void()> check);
    void Idle();
    // Changes the terminal's size; the program hears of it at its next look for input.
    void Resize(int columns, int rows);

    std::optional<platform::InputEvent> Poll(int timeoutMs) override;

    tui::Program* program = nullptr;

private:
    struct Step {
        enum class Kind { Input, Check, Idle } kind;
        platform::InputEvent input;
        std::function<void()> check;
    };
    void Add(Step step);
    std::deque<Step> steps_;
    bool inCheck_ = false;
    bool resizePending_ = false;
    std::deque<Step> added_;
};

}  // namespace yal::workbench::testing
