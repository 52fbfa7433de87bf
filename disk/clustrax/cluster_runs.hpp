#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "disk/fat/volume.hpp"

namespace yal::clustrax {

// The clusters of a volume in the order of a scan, read in runs: one large read takes a
// run of consecutive clusters, where one read per cluster would cost more in calls than
// in bytes. A run whose read fails is read again cluster by cluster, so that a cluster that
// cannot be read is passed over alone, as with single reads.
class ClusterRuns {
public:
    explicit ClusterRuns(const fat::Volume& volume);

    // The bytes of cluster n, from the run that holds it, or read alone into single after
    // the run's read failed; empty when n cannot be read.
    std::span<const std::uint8_t> Read(std::uint32_t n, std::vector<std::uint8_t>& single);

private:
    void Load(std::uint32_t first);

    const fat::Volume& volume_;
    std::uint32_t bytesPerCluster_;
    std::uint32_t clustersPerRun_;
    std::vector<std::uint8_t> run_;
    std::uint32_t first_ = 0;  // the run last read: its first cluster and how many
    std::uint32_t length_ = 0;
    bool whole_ = false;  // whether that read succeeded
};

}  // namespace yal::clustrax
