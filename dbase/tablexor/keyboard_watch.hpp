#pragma once

#include <chrono>

#include "common/console.hpp"

namespace yal::dbase {

// What the keyboard asks for between two rows.
enum class KeyRequest { None, Stop, Break };

// Looks at the keyboard between rows and reads one key if one was pressed: Esc asks to
// stop, Ctrl-C (the terminal's Ctrl-Break) to break, any other key is dropped. Looking
// costs a terminal round trip, so while rows fly by it looks after the first row and then
// a few times a second.
class KeyboardWatch {
public:
    explicit KeyboardWatch(Console& console) : console_(console) {}
    KeyRequest Check();

private:
    Console& console_;
    std::chrono::steady_clock::time_point lastLook_{};
    bool looked_ = false;
};

// Waits for Enter after a row shown on the screen; Esc and Ctrl-C end the wait as well.
KeyRequest WaitForEnterOrRequest(Console& console);

}  // namespace yal::dbase
