#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace yal::platform {

// Shift state bits as the BIOS keeps them at 0040:0017.
namespace shift {
inline constexpr std::uint8_t RightShift = 0x01;
inline constexpr std::uint8_t LeftShift = 0x02;
inline constexpr std::uint8_t Ctrl = 0x04;
inline constexpr std::uint8_t Alt = 0x08;
}  // namespace shift

// BIOS key codes: scan code × 256 + character.
namespace key {
inline constexpr std::uint16_t Esc = 0x011B;
inline constexpr std::uint16_t Enter = 0x1C0D;
inline constexpr std::uint16_t CtrlEnter = 0x1C0A;
inline constexpr std::uint16_t AltEnter = 0x1C00;
inline constexpr std::uint16_t Tab = 0x0F09;
inline constexpr std::uint16_t ShiftTab = 0x0F00;
inline constexpr std::uint16_t CtrlTab = 0x9400;
inline constexpr std::uint16_t Backspace = 0x0E08;
inline constexpr std::uint16_t CtrlBackspace = 0x0E7F;
inline constexpr std::uint16_t AltBackspace = 0x0E00;
inline constexpr std::uint16_t Space = 0x3920;
inline constexpr std::uint16_t Up = 0x4800;
inline constexpr std::uint16_t Down = 0x5000;
inline constexpr std::uint16_t Left = 0x4B00;
inline constexpr std::uint16_t Right = 0x4D00;
inline constexpr std::uint16_t Home = 0x4700;
inline constexpr std::uint16_t End = 0x4F00;
inline constexpr std::uint16_t PgUp = 0x4900;
inline constexpr std::uint16_t PgDn = 0x5100;
inline constexpr std::uint16_t Ins = 0x5200;
inline constexpr std::uint16_t Del = 0x5300;
inline constexpr std::uint16_t CtrlLeft = 0x7300;
inline constexpr std::uint16_t CtrlRight = 0x7400;
inline constexpr std::uint16_t CtrlUp = 0x8D00;
inline constexpr std::uint16_t CtrlDown = 0x9100;
inline constexpr std::uint16_t CtrlHome = 0x7700;
inline constexpr std::uint16_t CtrlEnd = 0x7500;
inline constexpr std::uint16_t CtrlPgUp = 0x8400;
inline constexpr std::uint16_t CtrlPgDn = 0x7600;
inline constexpr std::uint16_t CtrlIns = 0x9200;
inline constexpr std::uint16_t CtrlDel = 0x9300;
inline constexpr std::uint16_t AltUp = 0x9800;
inline constexpr std::uint16_t AltDown = 0xA000;
inline constexpr std::uint16_t AltLeft = 0x9B00;
inline constexpr std::uint16_t AltRight = 0x9D00;
inline constexpr std::uint16_t AltHome = 0x9700;
inline constexpr std::uint16_t AltEnd = 0x9F00;
inline constexpr std::uint16_t AltPgUp = 0x9900;
inline constexpr std::uint16_t AltPgDn = 0xA100;
inline constexpr std::uint16_t AltIns = 0xA200;
inline constexpr std::uint16_t AltDel = 0xA300;

// F1..F12 without and with Shift, Ctrl and Alt; n is 1..12.
constexpr std::uint16_t F(int n) { return n <= 10 ? (0x3A + n) << 8 : (0x84 + n - 10) << 8; }
constexpr std::uint16_t ShiftF(int n) { return n <= 10 ? (0x53 + n) << 8 : (0x86 + n - 10) << 8; }
constexpr std::uint16_t CtrlF(int n) { return n <= 10 ? (0x5D + n) << 8 : (0x88 + n - 10) << 8; }
constexpr std::uint16_t AltF(int n) { return n <= 10 ? (0x67 + n) << 8 : (0x8A + n - 10) << 8; }
}  // namespace key

// EndRequest: the system asked the program to end (see end_request.hpp). Paste: a text the
// terminal pasted as a whole (bracketed paste), in pastedText.
enum class EventKind { Key, MouseDown, MouseUp, MouseMove, MouseWheelUp, MouseWheelDown, Resize, EndRequest, Paste };

namespace mouse_button {
inline constexpr std::uint8_t Left = 0x01;
inline constexpr std::uint8_t Right = 0x02;
inline constexpr std::uint8_t Middle = 0x04;
}  // namespace mouse_button

// One input event from the keyboard, the mouse or the terminal itself. Mouse positions are
// 0-based screen cells.
struct InputEvent {
    EventKind kind = EventKind::Key;
    std::uint16_t keyCode = 0;
    std::uint8_t shiftState = 0;
    int column = 0;
    int row = 0;
    std::uint8_t buttons = 0;
    // CP437, every line ending in CR LF, tabs kept, other control characters left out.
    std::string pastedText;

    std::uint8_t character() const { return static_cast<std::uint8_t>(keyCode & 0xFF); }
    std::uint8_t scanCode() const { return static_cast<std::uint8_t>(keyCode >> 8); }

    static InputEvent Key(std::uint16_t code, std::uint8_t shiftState = 0) {
        InputEvent event;
        event.keyCode = code;
        event.shiftState = shiftState;
        return event;
    }
    static InputEvent Paste(std::string cp437Text) {
        InputEvent event;
        event.kind = EventKind::Paste;
        event.pastedText = std::move(cp437Text);
        return event;
    }
    static InputEvent Mouse(EventKind kind, int column, int row, std::uint8_t buttons,
                            std::uint8_t shiftState = 0) {
        InputEvent event;
        event.kind = kind;
        event.column = column;
        event.row = row;
        event.buttons = buttons;
        event.shiftState = shiftState;
        return event;
    }
};

}  // namespace yal::platform
