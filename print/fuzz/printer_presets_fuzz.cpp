// YAL_PRN.CFG lies in the program directory and may be edited or damaged: any bytes give
// no presets or a record within its field lengths, that the range rules make usable and
// that is saved and read again unchanged.

#include "platform/testing/fuzz_driver.hpp"
#include "print/printer_presets.hpp"

namespace {

using namespace yal::print;

void CheckPresets(const std::string& input) {
    std::optional<PrinterPresets> presets = ParsePrinterPresets(input);
    if (!presets) return;
    PrinterPresets cut = CutToFieldLengths(*presets);
    for (const std::string* number : {&cut.LinesPerPage, &cut.TopMargin, &cut.LeftMargin, &cut.PageInches})
        if (number->size() > kPresetNumberLength) yal::fuzz::Finding("number longer than its field");
    if (cut.DriverName.size() > kPresetNameLength || cut.PresetPort.size() > kPresetNameLength)
        yal::fuzz::Finding("name longer than its field");
    std::optional<PrinterPresets> again = ParsePrinterPresets(FormatPrinterPresets(cut));
    if (!again || CutToFieldLengths(*again) != cut) yal::fuzz::Finding("presets saved and read again differ");
    ApplyRangeRules(cut);
    (void)PageSettingsOf(cut);
}

std::vector<std::string> Seeds() {
    return {FormatPrinterPresets(PrinterPresets{}), "72\r\n3\r\n10\r\n12\r\nDEUTSCH.DRV\r\nLPT2\r\n7\r\n",
            "99\n99\n99\n99\n\n\n65535\n", "1\n2\n3\n"};
}

std::vector<std::string> Tokens() {
    return {"\r\n", "\n", "0", "-1", "66", "99999", "65536", "DUMMY.DRV", "LPT1", "PRN", " ", std::string(20, 'N')};
}

}  // namespace

YAL_FUZZ_MAIN(CheckPresets, Seeds, Tokens)
