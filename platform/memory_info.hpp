#pragma once

#include <cstdint>

namespace yal::platform {

// The memory a program may still take from the host, in bytes: what the host reports as
// available for new allocations (the DOS programs asked for their largest free block).
std::uint64_t AvailableMemoryBytes();

}  // namespace yal::platform
