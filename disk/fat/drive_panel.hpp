#pragma once

#include <string>
#include <vector>

#include "common/console.hpp"
#include "disk/fat/volume_parameters.hpp"

namespace yal::fat {

// The drive data as the panel shows them (CP437 lines; the number of tables and the total
// sectors only for drives C and later, as on DOS, where A and B were diskettes).
std::vector<std::string> DrivePanelLeft(const VolumeParameters& parameters, char driveLetter);
std::vector<std::string> DrivePanelRight(const VolumeParameters& parameters, char driveLetter);

// Draws both halves black on light grey: the left in columns 1 to 40, the right in 41 to
// 80, rows 2 to 9. Plain output gets the left lines, then the right ones.
void ShowDriveData(Console& console, const VolumeParameters& parameters, char driveLetter);

}  // namespace yal::fat
