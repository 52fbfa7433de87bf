/*
 * Stands in for a real terminal by replaying queued events and keeping a copy of the last
 * presented screen. Poll hands out the queue in the order it was filled, but a pending resize goes
 * first. Nothing here waits, so the poll timeout has no effect.
 */
#include "platform/terminal/headless_terminal.hpp"

#include "platform/cp437.hpp"
#include "platform/terminal/key_decoder.hpp"

namespace yal::platform {

HeadlessTerminal::HeadlessTerminal(int columns, int rows, bool interactive)
    : columns_(columns), rows_(rows), interactive_(interactive), picture_(columns, rows) {}

void HeadlessTerminal::Start(TerminalMode mode) {
    started_ = true;
    mode_ = mode;
}

void HeadlessTerminal::Present(const CellScreen& screen) {
    picture_ = screen;
    ++presents;
}

std::optional<InputEvent> HeadlessTerminal::Poll(int) {
    if (resized_) {
        // One flag, so several resizes before a poll give a single event.
        resized_ = false;
        InputEvent event;
        event.kind = EventKind::Resize;
        return event;
    }
    if (script_.empty()) return std::nullopt;
    InputEvent event = script_.front();
    script_.pop_front();
    return event;
}

void HeadlessTerminal::PushKey(std::uint16_t code, std::uint8_t shiftState) {
    script_.push_back(InputEvent::Key(code, shiftState));
}

void HeadlessTerminal::PushEvent(const InputEvent& event) { script_.push_back(event); }

void HeadlessTerminal::Type(std::string_view utf8) {
    for (unsigned char c : Utf8ToCp437(utf8)) script_.push_back(KeyForCharacter(c));
}

// The picture keeps its old size until the next Present.
void HeadlessTerminal::Resize(int columns, int rows) {
    columns_ = columns;
    rows_ = rows;
    resized_ = true;
}

std::string HeadlessTerminal::RowUtf8(int row) const {
    std::string text;
    // A row below the picture gives an empty text.
    for (int column = 0; column < picture_.width() && row < picture_.height(); ++column)
        AppendUtf8(text, Cp437Glyph(picture_.at(column, row).character));
    return text;
}

}  // namespace yal::platform
