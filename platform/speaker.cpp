/*
 * Sounds tones through the Linux console, or rings a single bell where no console accepts them.
 * Play looks for the console anew on each call and blocks until the last tone has run out.
 */
#include "platform/speaker.hpp"

#include <fcntl.h>
#include <linux/kd.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace yal::platform {
namespace {

constexpr long kTimerClock = 1193180;  // the PC's programmable interval timer

class HostSpeaker : public Speaker {
public:
    void Play(std::span<const Tone> tones) override {
        int console = ConsoleDescriptor();
        if (console < 0) {
            // Standard error is tried next, so a redirected output never receives the bell
            // character.
            if (::isatty(STDOUT_FILENO)) (void)!::write(STDOUT_FILENO, "\a", 1);
            else if (::isatty(STDERR_FILENO)) (void)!::write(STDERR_FILENO, "\a", 1);
            return;
        }
        // KIOCSOUND takes timer ticks per period: 440 Hz becomes 1193180 / 440 = 2711. Zero hertz
        // is a rest.
        for (const Tone& tone : tones) {
            ::ioctl(console, KIOCSOUND, tone.hertz > 0 ? kTimerClock / tone.hertz : 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(tone.milliseconds));
        }
        ::ioctl(console, KIOCSOUND, 0);
    }

private:
    // The console accepts KIOCSOUND only on a virtual terminal the user may sound.
    static int ConsoleDescriptor() {
        // A period of 0 probes the console without making a sound.
        for (int fd : {STDOUT_FILENO, STDIN_FILENO})
            if (::isatty(fd) && ::ioctl(fd, KIOCSOUND, 0) == 0) return fd;
        return -1;
    }
};

}  // namespace

std::unique_ptr<Speaker> MakeHostSpeaker() { return std::make_unique<HostSpeaker>(); }

}  // namespace yal::platform
