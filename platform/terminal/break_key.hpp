#pragma once

#include <memory>

namespace yal::platform {

// Ctrl-Break switched off for as long as it lives: the interrupt signal (Ctrl-C on a
// terminal that is not in raw mode) no longer ends the program, so that a file being
// written is not cut off half way. The previous handling comes back at the end.
class BreakKeyOff {
public:
    BreakKeyOff();
    ~BreakKeyOff();
    BreakKeyOff(const BreakKeyOff&) = delete;
    BreakKeyOff& operator=(const BreakKeyOff&) = delete;

private:
    struct SavedHandling;
    std::unique_ptr<SavedHandling> saved_;
};

}  // namespace yal::platform
