#pragma once

#include <optional>
#include <string>

#include "platform/queue_status.hpp"

namespace yal::platform {

// What the scheduler reports about the queue; nothing when there is no such queue, the
// scheduler cannot be reached or libcups is not installed.
std::optional<QueueAttributes> ReadQueueAttributes(const std::string& queue);
// Whether the scheduler that libcups is set up for answers at all.
bool SchedulerReachable();
// The queue's printer-state-message (why an administrator stopped it, what its printer
// reported), empty when there is none or the scheduler does not answer. Only a queue that
// cannot print is asked: the list of queues does not carry it.
std::string ReadQueueStateMessage(const std::string& queue);

}  // namespace yal::platform
