#pragma once

#include <cstdint>
#include <string>

#include "platform/printer/queue_status.hpp"

namespace yal::platform {

// The one line that tells why a printer is not ready, in German (CP437), for under the
// message that says it is not: each of these faults looks the same in the status byte.

// What a BIOS printer status byte shows: no paper, not switched online, busy.
std::string ReasonOfStatus(std::uint8_t status);
// A device that could not be opened for its status, by the errno of the attempt.
std::string ReasonOfDevice(const std::string& path, int hostErrno);
// A queue that answered: stopped, refusing jobs, or a printer reason, with the scheduler's
// own state message where it gave one.
std::string ReasonOfQueue(const std::string& queue, const QueueAttributes& attributes);
// A queue that did not answer: the scheduler is not there, or it does not know the queue.
std::string ReasonOfSilentQueue(const std::string& queue, bool schedulerReached);

}  // namespace yal::platform
