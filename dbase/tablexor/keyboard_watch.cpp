/*
 * Turns key presses into requests to stop or break, either by a quick look between rows or by
 * waiting after a row. Both ways share RequestOf, and a plain console never yields a request.
 */
#include "dbase/tablexor/keyboard_watch.hpp"

#include <optional>

#include "platform/terminal/input_event.hpp"

namespace yal::dbase {
namespace {

constexpr auto kLookInterval = std::chrono::milliseconds(50);
constexpr std::uint8_t kCtrlC = 0x03;

KeyRequest RequestOf(const platform::InputEvent& event) {
    if (event.keyCode == platform::key::Esc) return KeyRequest::Stop;
    if (event.character() == kCtrlC) return KeyRequest::Break;
    return KeyRequest::None;
}

}  // namespace

KeyRequest KeyboardWatch::Check() {
    if (console_.Plain()) return KeyRequest::None;
    auto now = std::chrono::steady_clock::now();
    // looked_ lets the first call through whatever the clock says; later calls within 50 ms return
    // without polling, and a key pressed meanwhile is left for a later look.
    if (looked_ && now - lastLook_ < kLookInterval) return KeyRequest::None;
    looked_ = true;
    lastLook_ = now;
    std::optional<platform::InputEvent> event = console_.PollKey();
    return event ? RequestOf(*event) : KeyRequest::None;
}

KeyRequest WaitForEnterOrRequest(Console& console) {
    if (console.Plain()) {
        console.WaitForEnter();
        return KeyRequest::None;
    }
    for (;;) {
        platform::InputEvent event = console.WaitKey();
        // Tested before the key, so that ended input stops the program instead of prolonging the
        // wait.
        if (console.InputEnded()) return KeyRequest::Stop;
        if (event.keyCode == platform::key::Enter) {
            console.WriteLine();
            return KeyRequest::None;
        }
        if (KeyRequest request = RequestOf(event); request != KeyRequest::None) return request;
    }
}

}  // namespace yal::dbase
