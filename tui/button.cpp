/*
 * Turns mouse, key and broadcast events into the sending of one command. HandleEvent decides
 * whether an event counts as a press, and Press then sends the command out. Two flags feed the
 * drawing: down_ while the mouse holds the button, and amDefault_, which buttons under one owner
 * hand to each other through broadcasts.
 */
#include "tui/button.hpp"

#include "platform/terminal/input_event.hpp"
#include "tui/group.hpp"
#include "tui/view_host.hpp"

namespace yal::tui {

namespace {
constexpr std::uint8_t kShadowTop = 0xDC;
constexpr std::uint8_t kShadowSide = 0xDB;
constexpr std::uint8_t kShadowBottom = 0xDF;
}  // namespace

Button::Button(const Rect& bounds, std::string title_, std::uint16_t command_, std::uint8_t flags_)
    : View(bounds), title(std::move(title_)), command(command_), flags(flags_), amDefault_(flags_ & bfDefault) {
    // The pre- and post-process options let a hot letter reach the button while another control
    // has the focus.
    options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
    // Without this bit the button would miss cmDefault, the grab and release of the default role,
    // and cmCommandSetChanged.
    eventMask |= evBroadcast;
}

// A button whose command the program has off starts disabled.
void Button::Awaken(ViewHost& host) {
    // Sets the bit directly, not through SetState, and only ever disables; later changes arrive
    // with cmCommandSetChanged.
    if (!host.CommandEnabled(command)) state |= sfDisabled;
}

void Button::Draw() { DrawState(down_); }

void Button::DrawState(bool down) {
    bool disabled = GetState(sfDisabled);
    // The order matters: disabled wins over focused, and focused over default.
    std::uint8_t color = GetColor(disabled ? 4 : Focused() ? 3 : amDefault_ ? 2 : 1);
    std::uint8_t hot = disabled ? color : GetColor(5);
    std::uint8_t shadow = GetColor(6);
    // From two rows up, the last column and last row belong to the shadow. A 10 by 2 button has a
    // face of 9 columns and 1 row, and a title of length 2 starts at (9 - 2) / 2 = 3, or at 4
    // while pressed.
    int face = size_.y > 1 ? size_.x - 1 : size_.x;
    int faceRows = size_.y > 1 ? size_.y - 1 : 1;
    int titleRow = (faceRows - 1) / 2;
    DrawBuffer b(size_.x);
    for (int y = 0; y < faceRows; ++y) {
        b.MoveChar(0, ' ', color, size_.x);
        int shift = 0;
        if (size_.y > 1) {
            if (down) {
                b.MoveChar(0, ' ', shadow, 1);
                shift = 1;
            } else {
                b.MoveChar(face, y == 0 ? kShadowTop : kShadowSide, shadow, 1);
            }
        }
        if (y == titleRow) {
            int length = CStrLen(title);
            int left = (flags & bfLeftJust) ? 1 : std::max(0, (face - length) / 2);
            b.MoveCStr(left + shift, title, color, hot);
        }
        WriteLine(0, y, size_.x, 1, b);
    }
    if (size_.y > 1) {
        b.MoveChar(0, ' ', shadow, size_.x);
        if (!down) b.MoveChar(2, kShadowBottom, shadow, size_.x - 2);
        WriteLine(0, size_.y - 1, size_.x, 1, b);
    }
}

void Button::Press() {
    // Passing this as the source lets the receiver tell which button was pressed.
    if (flags & bfBroadcast)
        Message(owner_, evBroadcast, command, this);
    else
        PutEvent(Event::Command(command, this));
}

void Button::MakeDefault(bool enable) {
    // A bfDefault button only answers these broadcasts. The sender lacks bfDefault, so its own
    // broadcast cannot change it.
    if (flags & bfDefault) return;
    Message(owner_, evBroadcast, enable ? cmGrabDefault : cmReleaseDefault, this);
    amDefault_ = enable;
    DrawView();
}

void Button::SetState(std::uint16_t flag, bool enable) {
    // The base class goes first so that the redraw in MakeDefault sees the new focus state.
    View::SetState(flag, enable);
    if (flag == sfFocused) MakeDefault(enable);
}

void Button::HandleEvent(Event& event) {
    View::HandleEvent(event);
    switch (event.what) {
        case evMouseDown: {
            if (GetState(sfDisabled)) {
                ClearEvent(event);
                break;
            }
            // The button shows pressed while the mouse holds it.
            do {
                bool inside = MouseInView(event.where);
                if (inside != down_) {
                    down_ = inside;
                    DrawView();
                }
                GetEvent(event);
                // Once input has ended no release will come, so the loop is left without a press.
                if (InputEnded()) {
                    down_ = false;
                    return;
                }
            } while (event.what != evMouseUp);
            down_ = false;
            DrawView();
            ClearEvent(event);
            if (MouseInView(event.where)) Press();
            break;
        }
        case evKeyDown: {
            std::uint8_t hot = HotKey(title);
            bool plain = hot != 0 && owner_ != nullptr && owner_->phase() == Group::Phase::PostProcess &&
                         event.CharCode() != 0 && UpperCaseChar(event.CharCode()) == hot;
            bool alt = hot != 0 && event.keyCode == GetAltCode(hot);
            bool space = Focused() && event.keyCode == platform::key::Space;
            // Unlike a click, a key meant for a disabled button is not cleared here.
            if ((alt || plain || space) && !GetState(sfDisabled)) {
                ClearEvent(event);
                Press();
            }
            break;
        }
        case evBroadcast:
            switch (event.command) {
                case cmDefault:
                    if (amDefault_ && !GetState(sfDisabled)) {
                        ClearEvent(event);
                        Press();
                    }
                    break;
                case cmGrabDefault:
                case cmReleaseDefault:
                    if (flags & bfDefault) {
                        amDefault_ = event.command == cmReleaseDefault;
                        DrawView();
                    }
                    break;
                case cmCommandSetChanged:
                    // The two values are equal exactly when the flag is out of date: disabled with
                    // the command on, or enabled with it off.
                    if (GetState(sfDisabled) == CommandEnabled(command)) SetState(sfDisabled, !CommandEnabled(command));
                    break;
                default: break;
            }
            break;
        default: break;
    }
}

}  // namespace yal::tui
