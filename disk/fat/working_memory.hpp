#pragma once

#include <cstdint>

#include "platform/result.hpp"

namespace yal::fat {

// The memory the scan may use, counted as the DOS program counted its heap: the map,
// the table and the cluster buffers take their share, and the free rest is what the
// free-memory indicator shows. Running out is reported, not left to the host.
class WorkingMemory {
public:
    explicit WorkingMemory(std::uint64_t budget) : budget_(budget) {}

    // False (and nothing taken) when the bytes are not there.
    bool Take(std::uint64_t bytes);
    std::uint64_t Free() const { return budget_ - used_; }

private:
    std::uint64_t budget_;
    std::uint64_t used_ = 0;
};

Error OutOfMemory();

}  // namespace yal::fat
