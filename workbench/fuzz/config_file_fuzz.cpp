// YAL_CONF.CFG is a text file users edit by hand: any bytes must give settings the workbench
// can use, and settings saved and read again must come back as they were.

#include "common/text_lines.hpp"
#include "platform/testing/fuzz_driver.hpp"
#include "workbench/shell/config_file.hpp"

namespace {

using namespace yal::workbench;

const std::string kStartDir = "C:\\YAL\\";

bool SameSettings(const Configuration& a, const Configuration& b) {
    return FormatConfiguration(a) == FormatConfiguration(b);
}

// A line at the reader's length limit is cut when read again; only shorter ones must survive.
bool FitsOneLine(const Configuration& c) {
    for (const std::string* s : {&c.PaletteNumber, &c.TitleSwitch, &c.ProgramDir, &c.MacroFileName, &c.LabelProgram,
                                 &c.FileMask, &c.PrinterPort, &c.ViewerTop})
        if (s->size() >= yal::kDosLineLength) return false;
    return true;
}

void CheckConfiguration(const std::string& input) {
    Configuration c = ParseConfiguration(input, kStartDir);
    if (c.PaletteNumber.size() != 1 || c.PaletteNumber[0] < '1' || c.PaletteNumber[0] > '4')
        yal::fuzz::Finding("palette number outside 1..4");
    if (c.ViewerTop.empty()) yal::fuzz::Finding("no viewer row");
    if (c.MacroFileName.size() > 79 || c.LabelProgram.size() > 79) yal::fuzz::Finding("setting longer than 79");
    if (c.ProgramDir.empty() || (c.ProgramDir.back() != '\\' && c.ProgramDir.back() != '/'))
        yal::fuzz::Finding("program directory without a trailing separator");
    if (FitsOneLine(c) && !SameSettings(ParseConfiguration(FormatConfiguration(c), kStartDir), c))
        yal::fuzz::Finding("settings saved and read again differ");
    ApplyStartupDefaults(c);
    if (c.FileMask.empty() || c.PrinterPort.empty() || c.LabelProgram.empty())
        yal::fuzz::Finding("start-up left a setting empty");
}

std::vector<std::string> Seeds() {
    return {FormatConfiguration(DefaultConfiguration("C:\\YAL\\")), "1\r\ntitel aus\r\n\r\n\r\n\r\n\r\n\r\n\r\n",
            "4\ntitel\n/home/yal\nMAKROS.MAK\nMARKOLAN.EXE\n*.???\nLPT2\n20\n", ""};
}

std::vector<std::string> Tokens() {
    return {"\r\n", "\n", "\r", "1", "3", "4", "5", "0", "titel aus", "C:\\", "\\", "/", "MAKROS.MAK",
            "MARKOLAN.EXE", "*.*", "PRN", "LPT1", "\x1a", std::string(1, '\0'), std::string(260, 'x')};
}

}  // namespace

YAL_FUZZ_MAIN(CheckConfiguration, Seeds, Tokens)
