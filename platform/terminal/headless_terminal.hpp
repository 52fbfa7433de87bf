#pragma once

#include <deque>
#include <string_view>

#include "platform/terminal/terminal.hpp"

namespace yal::platform {

// The terminal of the tests: events come from a script, the presented picture is kept for
// inspection cell by cell.
class HeadlessTerminal : public Terminal {
public:
    explicit HeadlessTerminal(int columns = 80, int rows = 25, bool interactive = true);

    bool Interactive() const override { return interactive_; }
    void Start(TerminalMode mode) override;
    void Stop() override { started_ = false; }
    int Columns() const override { return columns_; }
    int Rows() const override { return rows_; }
    void Present(const CellScreen& screen) override;
    std::optional<InputEvent> Poll(int timeoutMs) override;
    void Bell() override { ++bells; }

    void PushKey(std::uint16_t code, std::uint8_t shiftState = 0);
    void PushEvent(const InputEvent& event);
    // Keys for the characters of a UTF-8 text, as if typed.
    void Type(std::string_view utf8);
    void Resize(int columns, int rows);

    const CellScreen& picture() const { return picture_; }
    // The text of one row of the last picture, in UTF-8, for readable assertions.
    std::string RowUtf8(int row) const;
    bool started() const { return started_; }
    TerminalMode mode() const { return mode_; }
    int presents = 0;
    int bells = 0;

private:
    int columns_;
    int rows_;
    bool interactive_;
    bool started_ = false;
    bool resized_ = false;
    TerminalMode mode_ = TerminalMode::ConsoleProgram;
    CellScreen picture_;
    std::deque<InputEvent> script_;
};

}  // namespace yal::platform
