#pragma once

#include <string>
#include <string_view>

#include "platform/result.hpp"

namespace yal::workbench {

// The workbench's lasting settings, the eight lines of YAL_CONF.CFG in file order (CP437).
struct Configuration {
    std::string PaletteNumber;  // "1".."4"
    std::string TitleSwitch;    // "titel aus" suppresses the start-up notices
    std::string ProgramDir;     // DOS form with a trailing backslash
    std::string MacroFileName;  // up to 79 characters
    std::string LabelProgram;   // up to 79 characters
    std::string FileMask;
    std::string PrinterPort;
    std::string ViewerTop;      // decimal row of the text viewer
};

inline constexpr std::string_view kConfigurationFileName = "YAL_CONF.CFG";

// The lines a newly created file holds, with the given directory in line 3.
Configuration DefaultConfiguration(const std::string& programDir);

// The settings when no file could be read or created: palette and title switch, the
// directory and the viewer row; the rest empty.
Configuration BareConfiguration(const std::string& programDir);

// The settings a file's bytes give: lines in order, each cut to its setting's length, the
// missing ones empty; a palette number other than "1".."4" counts as "3", an empty viewer
// row as "5". A file without a directory in line 3 keeps startProgramDir.
Configuration ParseConfiguration(std::string_view bytes, const std::string& startProgramDir);

// The eight lines, each ended by CR LF.
std::string FormatConfiguration(const Configuration& configuration);

// Reads startProgramDir + YAL_CONF.CFG. A missing file is created with the defaults; if it
// cannot be created, only the palette number and the title switch are set. The error is
// for a file that exists but cannot be read.
Result<Configuration> LoadConfiguration(const std::string& startProgramDir);

// Writes the settings to ProgramDir + YAL_CONF.CFG, replacing the old file only when the
// new one is complete.
Status SaveConfiguration(const Configuration& configuration);

// The printer port line 7 of directory + YAL_CONF.CFG holds now, for the editor's raw
// printing, which reads it at the moment it prints; fallback when the file or the line
// is missing or empty.
std::string ConfiguredPrinterPort(const std::string& directory, const std::string& fallback);

// What start-up puts where the file left a setting empty.
void ApplyStartupDefaults(Configuration& configuration);

}  // namespace yal::workbench
