/*
 * Turns the host's time of day into DOS date fields, and such a time into BIOS timer ticks.
 */
#include "platform/clock.hpp"

#include <sys/time.h>

#include <ctime>

namespace yal::platform {
namespace {

class HostClock : public Clock {
public:
    DateTime Now() override {
        timeval now{};
        ::gettimeofday(&now, nullptr);
        std::tm local{};
        time_t seconds = now.tv_sec;
        ::localtime_r(&seconds, &local);
        DateTime time;
        time.year = local.tm_year + 1900;
        time.month = local.tm_mon + 1;
        time.day = local.tm_mday;
        time.hour = local.tm_hour;
        time.minute = local.tm_min;
        time.second = local.tm_sec;
        // Microseconds are cut, not rounded, to 0..99: 987654 gives 98.
        time.hundredths = static_cast<int>(now.tv_usec / 10000);
        time.dayOfWeek = local.tm_wday;
        return time;
    }
};

}  // namespace

std::unique_ptr<Clock> MakeHostClock() { return std::make_unique<HostClock>(); }

std::uint32_t TicksSinceMidnight(const DateTime& time) {
    constexpr std::uint64_t kTicksPerDay = 1573040;
    std::uint64_t hundredths =
        ((static_cast<std::uint64_t>(time.hour) * 60 + static_cast<std::uint64_t>(time.minute)) * 60 +
         static_cast<std::uint64_t>(time.second)) * 100 + static_cast<std::uint64_t>(time.hundredths);
    // Multiplying before dividing keeps the precision but needs 64 bits: noon is 4320000
    // hundredths and gives 786520 ticks. 23:59:59.99 gives 1573039, one below a full day's count.
    return static_cast<std::uint32_t>(hundredths * kTicksPerDay / 8640000);
}

}  // namespace yal::platform
