/*
 * Turns the workbench's settings into the eight lines of its configuration file and back.
 * LoadConfiguration reads and parses the file or creates it with defaults, and SaveConfiguration
 * formats the settings and replaces it. Parsing repairs the palette number, the viewer row and the
 * directory; the other settings may stay empty until ApplyStartupDefaults fills three of them.
 * ConfiguredPrinterPort reads the file afresh and bypasses the settings in memory.
 */
#include "workbench/shell/config_file.hpp"

#include "common/text_lines.hpp"
#include "platform/files/host_file.hpp"

namespace yal::workbench {
namespace {

constexpr std::size_t kShortSetting = 79;

// "C:\YAL" becomes "C:\YAL\", while a name that already ends in either kind of slash is kept.
// Empty stays empty, as a lone backslash would mean the root directory.
std::string WithTrailingBackslash(std::string directory) {
    if (!directory.empty() && directory.back() != '\\' && directory.back() != '/') directory += '\\';
    return directory;
}

std::string ConfigurationPath(const std::string& programDir) {
    return programDir + std::string(kConfigurationFileName);
}

bool IsPaletteNumber(const std::string& text) {
    return text.size() == 1 && text[0] >= '1' && text[0] <= '4';
}

}  // namespace

// The values stand in the order of Configuration's members, since the braces fill them by
// position.
Configuration DefaultConfiguration(const std::string& programDir) {
    return {"3", "titel", programDir, "MAKROS.MAK", "MARKOLAN.EXE", "*.*", "PRN", "5"};
}

Configuration BareConfiguration(const std::string& programDir) {
    Configuration bare;
    bare.PaletteNumber = "3";
    bare.TitleSwitch = "titel";
    bare.ProgramDir = programDir;
    bare.ViewerTop = "5";
    return bare;
}

Configuration ParseConfiguration(std::string_view bytes, const std::string& startProgramDir) {
    Configuration configuration;
    // This order is the file format: the pointer's place is the line number, and
    // FormatConfiguration must list the same members in the same order.
    std::string* settings[] = {&configuration.PaletteNumber, &configuration.TitleSwitch,
                               &configuration.ProgramDir,    &configuration.MacroFileName,
                               &configuration.LabelProgram,  &configuration.FileMask,
                               &configuration.PrinterPort,   &configuration.ViewerTop};
    TextLineReader reader(bytes);
    std::string line;
    for (std::string* setting : settings) {
        // A file with fewer than eight lines ends the loop early, and the remaining settings keep
        // their empty strings.
        if (!reader.Next(line)) break;
        *setting = line;
    }
    if (configuration.MacroFileName.size() > kShortSetting) configuration.MacroFileName.resize(kShortSetting);
    if (configuration.LabelProgram.size() > kShortSetting) configuration.LabelProgram.resize(kShortSetting);
    // Anything but a single digit from 1 to 4 is replaced, so "7", "12" and an empty line all give
    // "3".
    if (!IsPaletteNumber(configuration.PaletteNumber)) configuration.PaletteNumber = "3";
    if (configuration.ViewerTop.empty()) configuration.ViewerTop = "5";
    // Every file the workbench keeps is named by prefixing this directory; an empty one
    // would put them (and the work files it deletes on exit) in whatever directory the
    // user happens to be in.
    configuration.ProgramDir = configuration.ProgramDir.empty() ? startProgramDir
                                                                : WithTrailingBackslash(configuration.ProgramDir);
    return configuration;
}

std::string FormatConfiguration(const Configuration& c) {
    return JoinTextLines({c.PaletteNumber, c.TitleSwitch, c.ProgramDir, c.MacroFileName, c.LabelProgram,
                          c.FileMask, c.PrinterPort, c.ViewerTop});
}

Result<Configuration> LoadConfiguration(const std::string& startProgramDir) {
    std::string path = ConfigurationPath(startProgramDir);
    // A directory of that name does not count as missing, so no attempt is made to put a default
    // file in its place.
    if (!platform::IsExistingFile(path) && !platform::IsExistingDirectory(path)) {
        Configuration defaults = DefaultConfiguration(startProgramDir);
        // The defaults count only once they are written; otherwise the caller gets the bare
        // settings, with mask, port and program names empty.
        if (platform::ReplaceFileSafely(path, FormatConfiguration(defaults))) return defaults;
        return BareConfiguration(startProgramDir);
    }
    YAL_TRY_ASSIGN(auto bytes, platform::ReadFileBytes(path));
    return ParseConfiguration(bytes, startProgramDir);
}

Status SaveConfiguration(const Configuration& configuration) {
    // The directory is joined to the file name as it stands, so ProgramDir must already end in a
    // separator, as ParseConfiguration leaves it.
    return platform::ReplaceFileSafely(ConfigurationPath(configuration.ProgramDir), FormatConfiguration(configuration));
}

std::string ConfiguredPrinterPort(const std::string& directory, const std::string& fallback) {
    auto bytes = platform::ReadFileBytes(ConfigurationPath(directory));
    if (!bytes) return fallback;
    std::vector<std::string> lines = SplitTextLines(*bytes);
    if (lines.size() < 7 || lines[6].empty()) return fallback;
    return lines[6];
}

void ApplyStartupDefaults(Configuration& configuration) {
    if (configuration.FileMask.empty()) configuration.FileMask = "*.*";
    if (configuration.PrinterPort.empty()) configuration.PrinterPort = "PRN";
    if (configuration.LabelProgram.empty()) configuration.LabelProgram = "MARKOLAN.EXE";
}

}  // namespace yal::workbench
