#pragma once

#include <cstdint>
#include <memory>

namespace yal::platform {

// Local date and time as DOS reports it.
struct DateTime {
    int year = 1980;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int hundredths = 0;
    int dayOfWeek = 2;  // 0 = Sunday
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() = 0;
};

// The host's local time (so faketime and TZ act on it).
std::unique_ptr<Clock> MakeHostClock();

// The BIOS tick count of a time of day: ticks since midnight at 1,573,040 a day (about
// 18.2065 a second), as the timer interrupt counted them.
std::uint32_t TicksSinceMidnight(const DateTime& time);

}  // namespace yal::platform
