/*
 * Turns the calls of a test into queued steps and plays them back from Poll. The helpers wrap
 * their event or function in a Step and pass it to Add, which chooses the queue. Poll takes steps
 * from the front, runs checks on the spot and returns at the first input or idle step. With
 * nothing left it tells the program to end, which works only if the test has set the program
 * pointer.
 */
#include "workbench/shell/tests/scripted_terminal.hpp"

#include "platform/cp437.hpp"
#include "platform/terminal/key_decoder.hpp"

namespace yal::workbench::testing {

// Steps made inside a check wait in added_, so that Poll can put them ahead of the rest in the
// order they were made.
void ScriptedTerminal::Add(Step step) {
    (inCheck_ ? added_ : steps_).push_back(std::move(step));
}

void ScriptedTerminal::Key(std::uint16_t code, std::uint8_t shiftState) {
    Add({Step::Kind::Input, platform::InputEvent::Key(code, shiftState), {}});
}

void ScriptedTerminal::Keys(std::initializer_list<std::uint16_t> codes) {
    for (std::uint16_t code : codes) Key(code);
}

void ScriptedTerminal::TypeText(std::string_view utf8) {
    // Counts code page 437 bytes, so ü is one key although it takes two bytes in UTF-8.
    for (unsigned char c : Utf8ToCp437(utf8))
        Add({Step::Kind::Input, platform::KeyForCharacter(c), {}});
}

void ScriptedTerminal::Click(int column, int row) {
    using platform::EventKind;
    Add({Step::Kind::Input,
                      platform::InputEvent::Mouse(EventKind::MouseDown, column, row, platform::mouse_button::Left), {}});
    Add({Step::Kind::Input, platform::InputEvent::Mouse(EventKind::MouseUp, column, row, 0), {}});
}

void ScriptedTerminal::EndRequest() {
    platform::InputEvent request;
    request.kind = platform::EventKind::EndRequest;
    Add({Step::Kind::Input, request, {}});
}

void ScriptedTerminal::Mouse(platform::EventKind kind, int column, int row, std::uint8_t buttons) {
    Add({Step::Kind::Input, platform::InputEvent::Mouse(kind, column, row, buttons), {}});
}

void ScriptedTerminal::Press(int column, int row) {
    Add({Step::Kind::Input,
         platform::InputEvent::Mouse(platform::EventKind::MouseDown, column, row, platform::mouse_button::Left), {}});
}

void ScriptedTerminal::MoveHeld(int column, int row) {
    Add({Step::Kind::Input,
         platform::InputEvent::Mouse(platform::EventKind::MouseMove, column, row, platform::mouse_button::Left), {}});
}

void ScriptedTerminal::Release(int column, int row) {
    Add({Step::Kind::Input, platform::InputEvent::Mouse(platform::EventKind::MouseUp, column, row, 0), {}});
}

void ScriptedTerminal::Then(std::function<void()> check) {
    Add({Step::Kind::Check, {}, std::move(check)});
}

void ScriptedTerminal::Idle() { Add({Step::Kind::Idle, {}, {}}); }

void ScriptedTerminal::Resize(int columns, int rows) {
    HeadlessTerminal::Resize(columns, rows);
    resizePending_ = true;
}

std::optional<platform::InputEvent> ScriptedTerminal::Poll(int timeoutMs) {
    // Tested before the loop, so a Resize made inside a check is delivered at the next Poll, not
    // in this one.
    if (resizePending_) {
        resizePending_ = false;
        return HeadlessTerminal::Poll(timeoutMs);
    }
    while (!steps_.empty()) {
        Step step = std::move(steps_.front());
        steps_.pop_front();
        switch (step.kind) {
            case Step::Kind::Check:
                inCheck_ = true;
                step.check();
                inCheck_ = false;
                // If the check added A and B while C was waiting, the queue becomes A, B, C.
                steps_.insert(steps_.begin(), added_.begin(), added_.end());
                added_.clear();
                continue;
            case Step::Kind::Idle:
                // An idle step returns no input either, so the flag is cleared first to keep it
                // from passing for the end of the script.
                if (program != nullptr) program->SetEndWhenInputRunsOut(false);
                return std::nullopt;
            case Step::Kind::Input: return step.input;
        }
    }
    if (program != nullptr) program->SetEndWhenInputRunsOut(true);
    return HeadlessTerminal::Poll(timeoutMs);
}

}  // namespace yal::workbench::testing
