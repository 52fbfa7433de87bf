#pragma once

#include <cstdint>
#include <string>

#include "tui/commands.hpp"
#include "tui/geometry.hpp"

namespace yal::tui {

// One event travelling through the views. Mouse positions are screen cells; each view
// turns them into its own coordinates with MakeLocal.
struct Event {
    std::uint16_t what = evNothing;
    // Mouse events.
    Point where;
    std::uint8_t buttons = 0;
    bool doubleClick = false;
    int wheel = 0;  // +1 scrolls down, -1 up
    // Key events: the BIOS key code and shift state.
    std::uint16_t keyCode = 0;
    std::uint8_t shiftState = 0;
    // A paste: the text in CP437, lines ending in CR LF.
    std::string pastedText;
    // Command and broadcast events.
    std::uint16_t command = 0;
    std::intptr_t infoInt = 0;
    void* infoPtr = nullptr;

    std::uint8_t CharCode() const { return static_cast<std::uint8_t>(keyCode & 0xFF); }
    std::uint8_t ScanCode() const { return static_cast<std::uint8_t>(keyCode >> 8); }

    static Event Command(std::uint16_t command, void* infoPtr = nullptr, std::intptr_t infoInt = 0) {
        Event event;
        event.what = evCommand;
        event.command = command;
        event.infoPtr = infoPtr;
        event.infoInt = infoInt;
        return event;
    }
    static Event Broadcast(std::uint16_t command, void* infoPtr = nullptr, std::intptr_t infoInt = 0) {
        Event event = Command(command, infoPtr, infoInt);
        event.what = evBroadcast;
        return event;
    }
    static Event Key(std::uint16_t keyCode, std::uint8_t shiftState = 0) {
        Event event;
        event.what = evKeyDown;
        event.keyCode = keyCode;
        event.shiftState = shiftState;
        return event;
    }
};

}  // namespace yal::tui
