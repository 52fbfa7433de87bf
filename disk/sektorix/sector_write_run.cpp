/*
 * Joins consecutive sectors into one drive call. The last run stays in memory until Write, so a
 * caller must end with it.
 */
#include "disk/sektorix/sector_write_run.hpp"

#include <algorithm>

namespace yal::sektorix {

Status SectorWriteRun::Add(std::int32_t sector, std::span<const std::uint8_t> bytes) {
    auto sectorSize = static_cast<std::size_t>(access_.Geometry().sectorSize);
    // The sum is made in 64 bits, since first_ + count_ could overflow 32.
    bool continues = count_ > 0 && static_cast<std::int64_t>(sector) == static_cast<std::int64_t>(first_) + count_;
    if (count_ > 0 && !continues)
        YAL_TRY(Write());
    if (count_ == 0) {
        first_ = sector;
        room_ = std::max(1, std::min(access_.RunRoom(sector), static_cast<int>(kRunBytes / std::max<std::size_t>(sectorSize, 1))));
    }
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(sectorSize));
    ++count_;
    if (count_ == room_) return Write();
    return {};
}

Status SectorWriteRun::Write() {
    if (count_ == 0) return {};
    Status written = access_.WriteRun(first_, count_, bytes_);
    // Emptied after a failure too, so that the failed run is not sent again.
    count_ = 0;
    bytes_.clear();
    return written;
}

}  // namespace yal::sektorix
