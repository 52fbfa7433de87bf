#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "print/page_layout.hpp"

namespace yal::print {

// How text files are printed, as the presets dialog edits them and YAL_PRN.CFG stores
// them: the four numbers as texts of 2 characters, the driver's file name in TREIBER and
// the port (or a file name to print into) of 12 characters each, and the option bits.
struct PrinterPresets {
    std::string LinesPerPage = "66";
    std::string TopMargin = "0";
    std::string LeftMargin = "0";
    std::string PageInches = "12";
    std::string DriverName = "DUMMY.DRV";
    std::string PresetPort = "LPT1";
    std::uint16_t Options = option::FormFeed | option::SavePresets;

    bool operator==(const PrinterPresets&) const = default;
};

inline constexpr std::string_view kPresetsFileName = "YAL_PRN.CFG";
inline constexpr std::size_t kPresetNumberLength = 2;
inline constexpr std::size_t kPresetNameLength = 12;

// The record with every text cut to its length.
PrinterPresets CutToFieldLengths(PrinterPresets presets);

// The record a presets file gives: seven lines (numbers, driver, port, options). A file
// with fewer lines, or whose options line is not a number, gives nothing.
std::optional<PrinterPresets> ParsePrinterPresets(std::string_view bytes);
// The seven lines, each ended by CR LF.
std::string FormatPrinterPresets(const PrinterPresets& presets);

// Numbers outside their range, or no numbers at all, become their defaults: lines per page
// at least 1 (66), top margin 0-40 (0), left margin 0-80 (0), page length 1-22 inches (12).
void ApplyRangeRules(PrinterPresets& presets);

// The page layout of a record that has been through the range rules.
PageSettings PageSettingsOf(const PrinterPresets& presets);

}  // namespace yal::print
