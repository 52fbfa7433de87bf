#pragma once

#include <optional>
#include <string>

#include "platform/printer/printer_destination.hpp"
#include "platform/printer/queue_status.hpp"

namespace yal::platform {

// What the scheduler reports about the queue; nothing when there is no such queue, the
// scheduler cannot be reached or libcups is not installed.
std::optional<QueueAttributes> ReadQueueAttributes(const QueueAddress& address);
// Whether the queue's scheduler answers at all.
bool SchedulerReachable(const QueueAddress& address);
// The queue's printer-state-message (why an administrator stopped it, what its printer
// reported), empty when there is none or the scheduler does not answer. Only a queue that
// cannot print is asked: the list of queues does not carry it.
std::string ReadQueueStateMessage(const QueueAddress& address);

}  // namespace yal::platform
