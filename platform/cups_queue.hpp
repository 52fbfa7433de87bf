#pragma once

#include <optional>
#include <string>

#include "platform/queue_status.hpp"

namespace yal::platform {

// What the scheduler reports about the queue; nothing when there is no such queue, the
// scheduler cannot be reached or libcups is not installed.
std::optional<QueueAttributes> ReadQueueAttributes(const std::string& queue);

}  // namespace yal::platform
