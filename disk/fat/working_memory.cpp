/*
 * Books bytes against a fixed budget; comparing with the remainder keeps huge requests from
 * overflowing.
 */
#include "disk/fat/working_memory.hpp"

namespace yal::fat {

bool WorkingMemory::Take(std::uint64_t bytes) {
    if (bytes > Free()) return false;
    used_ += bytes;
    return true;
}

Error OutOfMemory() { return Error{"Zu wenig Arbeitsspeicher"}; }

}  // namespace yal::fat
