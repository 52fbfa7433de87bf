/*
 * Ignores SIGINT while the object lives, keeping the action it replaced in saved_ for the
 * destructor, so nested objects must end in reverse order.
 */
#include "platform/terminal/break_key.hpp"

#include <signal.h>

namespace yal::platform {

struct BreakKeyOff::SavedHandling {
    struct sigaction action {};
};

BreakKeyOff::BreakKeyOff() : saved_(std::make_unique<SavedHandling>()) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGINT, &ignore, &saved_->action);
}

BreakKeyOff::~BreakKeyOff() { ::sigaction(SIGINT, &saved_->action, nullptr); }

}  // namespace yal::platform
