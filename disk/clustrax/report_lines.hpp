#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "disk/fat/directory_walk.hpp"
#include "disk/fat/volume_parameters.hpp"

namespace yal::clustrax {

// The texts of the scan's reports (CP437), for the console and for the report files.

enum class ClusterStatus { Free, Bad, Reserved };

// "Cluster : …   >> ist FREI"; the result file's copy begins with a blank.
std::string StatusReportLine(const fat::VolumeParameters& p, std::uint32_t cluster, ClusterStatus status);
// The status line at the foot of the output window.
std::string StatusBarLine(const fat::VolumeParameters& p, std::uint32_t cluster);
// First sector in 8 columns, "-", last sector in 8 columns.
std::string SectorRange(const fat::VolumeParameters& p, std::uint32_t cluster);

struct Hit {
    std::uint32_t cluster = 0;
    std::uint32_t fileOffset = 0;  // of the hit's first byte
    std::string path;              // empty: beyond the end of a file
    bool deleted = false;
};

std::vector<std::string> ConsoleHitLines(const fat::VolumeParameters& p, const Hit& hit);
std::vector<std::string> ResultFileHitLines(const fat::VolumeParameters& p, const Hit& hit);

// "Disk C durchsucht in  2.5 Sekunden." from the clock ticks at the start and the end.
std::string TimingLine(char drive, std::uint16_t startTicks, std::uint16_t endTicks);

// The two lines of one directory entry in the cluster list.
std::vector<std::string> ClusterListLines(const fat::WalkEntry& entry);
// The drive data block of the result file, up to its heading of the hits.
std::vector<std::string> ResultFileDriveBlock(const fat::VolumeParameters& p, char drive);

}  // namespace yal::clustrax
