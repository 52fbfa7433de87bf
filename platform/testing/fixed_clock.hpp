#pragma once

#include "platform/clock.hpp"

namespace yal::platform {

// The clock of the tests: stands still until moved.
class FixedClock : public Clock {
public:
    DateTime Now() override { return now; }
    DateTime now;
};

}  // namespace yal::platform
