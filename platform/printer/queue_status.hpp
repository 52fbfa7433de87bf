#pragma once

#include <cstdint>
#include <string>

namespace yal::platform {

// What a CUPS queue says about itself, in its scheduler's words: printer-state ("3" idle,
// "4" processing, "5" stopped), printer-is-accepting-jobs ("true", "false"),
// printer-state-reasons (keywords separated by commas, "none" for none) and the
// administrator's or printer's printer-state-message (UTF-8, often empty).
struct QueueAttributes {
    std::string state;
    std::string accepting;
    std::string reasons;
    std::string message = {};
};

// The BIOS printer status byte that a parallel port would show for such a printer: 90h
// when it can print now; out of paper (28h) when the printer reports its paper empty or
// asks for paper; not selected with an error (08h), as an offline printer shows, when the
// queue is stopped, refuses jobs or its printer is offline, paused, jammed or open.
std::uint8_t BiosStatusFromQueue(const QueueAttributes& queue);

}  // namespace yal::platform
