#include "disk/clustrax/cluster_runs.hpp"

#include <algorithm>

namespace yal::clustrax {
namespace {

// Large enough that the calls cost nothing beside the bytes, small enough to stay in the
// processor's caches while the run is searched.
constexpr std::uint32_t kRunBytes = 1 << 20;
// A read names its sectors in 16 bits.
constexpr std::uint32_t kMostSectorsPerRead = 0xFFFF;

}  // namespace

ClusterRuns::ClusterRuns(const fat::Volume& volume)
    : volume_(volume), bytesPerCluster_(volume.parameters().BytesPerCluster()) {
    const std::uint32_t sectorsPerCluster = std::max<std::uint32_t>(volume.parameters().sectorsPerCluster, 1);
    clustersPerRun_ = std::max<std::uint32_t>(
        std::min(kRunBytes / std::max<std::uint32_t>(bytesPerCluster_, 1), kMostSectorsPerRead / sectorsPerCluster), 1);
}

std::span<const std::uint8_t> ClusterRuns::Read(std::uint32_t n, std::vector<std::uint8_t>& single) {
    if (!volume_.IsCluster(n)) return {};
    if (n < first_ || n >= first_ + length_) Load(n);
    if (whole_) {
        const std::size_t at = std::size_t{n - first_} * bytesPerCluster_;
        return std::span<const std::uint8_t>(run_).subspan(at, bytesPerCluster_);
    }
    if (!volume_.ReadCluster(n, single)) return {};
    return single;
}

void ClusterRuns::Load(std::uint32_t first) {
    first_ = first;
    length_ = std::min(clustersPerRun_, volume_.ClusterLimit() - first);
    // Only as large as the volume needs: a diskette's scan takes no megabyte for a run.
    const std::size_t bytes = std::size_t{length_} * bytesPerCluster_;
    if (run_.size() < bytes) run_.resize(bytes);
    whole_ = volume_.ReadClusters(first, length_, std::span(run_).first(bytes));
}

}  // namespace yal::clustrax
