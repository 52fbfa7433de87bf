#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "common/console.hpp"
#include "disk/clustrax/cluster_runs.hpp"
#include "disk/clustrax/command_line.hpp"
#include "disk/clustrax/pattern_matcher.hpp"
#include "disk/clustrax/report_files.hpp"
#include "disk/clustrax/report_lines.hpp"
#include "disk/clustrax/scan_screen.hpp"
#include "disk/fat/cluster_owners.hpp"
#include "disk/fat/volume.hpp"
#include "disk/fat/working_memory.hpp"
#include "platform/result.hpp"

namespace yal::clustrax {

enum class ScanEnd { EndOfDisk, Cancelled };

// The search over every cluster of the volume, 2 to the last, whatever the table says of
// them. A candidate that runs past the end of a cluster goes on in the cluster that
// follows it in its chain (read into the look-ahead buffer), so a hit may straddle two
// clusters of one file but never two clusters that merely lie side by side.
class ClusterScan {
public:
    ClusterScan(Console& console, ScanScreen& screen, const Settings& settings, fat::Volume& volume,
                const fat::ClusterOwners& owners, const fat::WorkingMemory& memory, ReportFiles* reports,
                const std::string& pattern);

    // Esc between clusters and N after a hit end it early; a report file that cannot be
    // written is an error.
    Result<ScanEnd> Run();

private:
    bool EscapePressed();
    Status ReportStatus(std::uint32_t cluster);
    // Searches the bytes of the cluster; false when the user stops.
    Result<bool> SearchCluster(std::uint32_t cluster, std::span<const std::uint8_t> bytes);
    Result<bool> SearchOnInChain(std::uint32_t cluster, std::uint8_t state);
    Result<bool> ReportHit(std::uint32_t cluster, std::uint32_t offset);
    bool AskToGoOn();

    Console& console_;
    ScanScreen& screen_;
    const Settings& settings_;
    fat::Volume& volume_;
    ClusterRuns runs_;
    const fat::ClusterOwners& owners_;
    const fat::WorkingMemory& memory_;
    ReportFiles* reports_;
    PatternMatcher matcher_;
    std::optional<Error> failure_;
    std::chrono::steady_clock::time_point lastKeyPoll_{};
};

}  // namespace yal::clustrax
