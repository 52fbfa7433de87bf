#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "disk/sector_access.hpp"
#include "platform/result.hpp"

namespace yal::sektorix {

// The sectors of a write-back gathered into runs of consecutive sectors, each run written
// in one call: a write-back of 100,000 sectors would otherwise call the host 100,000 times.
// The sectors reach the drive in their order; a run is written before whatever ends it
// (a sector that does not continue it, the end of a track, a full run, the end of the
// write-back or a message that stops it), so that a stopped write-back has written
// exactly the sectors before the stop.
class SectorWriteRun {
public:
    static constexpr std::size_t kRunBytes = 64 * 1024;

    explicit SectorWriteRun(SectorAccess& access) : access_(access) {}

    // The next sector of the write-back (bytes holds the sector size).
    Status Add(std::int32_t sector, std::span<const std::uint8_t> bytes);
    // Writes the sectors gathered so far.
    Status Write();

private:
    SectorAccess& access_;
    std::int32_t first_ = 0;
    int count_ = 0;
    int room_ = 0;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace yal::sektorix
