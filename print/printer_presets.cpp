/*
 * Moves the print presets between their file, their editable texts and the layout's numbers.
 * Reading checks the line count and the options and cuts the texts, but leaves bad numbers in
 * place. The range rules then replace those with defaults, and they must run before the conversion
 * to page settings, which turns unreadable numbers into 0.
 */
#include "print/printer_presets.hpp"

#include <vector>

#include "common/number_text.hpp"
#include "common/text_lines.hpp"

namespace yal::print {
namespace {

std::string Cut(std::string text, std::size_t length) {
    if (text.size() > length) text.resize(length);
    return text;
}

std::optional<int> NumberIn(const std::string& text) {
    std::int32_t value = 0;
    if (ParseNumber32(text, value) != 0) return std::nullopt;
    return value;
}

// Keeps the text when it is a number within the range, else puts the default in its place.
void KeepInRange(std::string& text, int lowest, int highest, const char* fallback) {
    std::optional<int> value = NumberIn(text);
    // A number in range keeps its text as typed, so " 7" stays " 7" and is not rewritten as "7".
    if (!value || *value < lowest || *value > highest) text = fallback;
}

int NumberOf(const std::string& text) { return NumberIn(text).value_or(0); }

// The options line: a 16-bit set, written as an unsigned decimal number.
std::optional<std::uint16_t> OptionsIn(std::string line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    std::optional<int> value = NumberIn(line);
    // Negative values down to -32768 are accepted as the signed form of the same 16 bits: -1
    // becomes 65535.
    if (!value || *value < -32768 || *value > 65535) return std::nullopt;
    return static_cast<std::uint16_t>(*value);
}

}  // namespace

PrinterPresets CutToFieldLengths(PrinterPresets presets) {
    presets.LinesPerPage = Cut(std::move(presets.LinesPerPage), kPresetNumberLength);
    presets.TopMargin = Cut(std::move(presets.TopMargin), kPresetNumberLength);
    presets.LeftMargin = Cut(std::move(presets.LeftMargin), kPresetNumberLength);
    presets.PageInches = Cut(std::move(presets.PageInches), kPresetNumberLength);
    presets.DriverName = Cut(std::move(presets.DriverName), kPresetNameLength);
    presets.PresetPort = Cut(std::move(presets.PresetPort), kPresetNameLength);
    return presets;
}

std::optional<PrinterPresets> ParsePrinterPresets(std::string_view bytes) {
    std::vector<std::string> lines = SplitTextLines(bytes);
    // Lines after the seventh are ignored.
    if (lines.size() < 7) return std::nullopt;
    std::optional<std::uint16_t> options = OptionsIn(lines[6]);
    if (!options) return std::nullopt;
    return CutToFieldLengths({lines[0], lines[1], lines[2], lines[3], lines[4], lines[5], *options});
}

std::string FormatPrinterPresets(const PrinterPresets& p) {
    // The order must match the indices ParsePrinterPresets reads, or saved presets come back in
    // the wrong fields.
    return JoinTextLines({p.LinesPerPage, p.TopMargin, p.LeftMargin, p.PageInches, p.DriverName, p.PresetPort,
                          std::to_string(p.Options)});
}

void ApplyRangeRules(PrinterPresets& presets) {
    // The paging counts text lines modulo this number, so it must be at least 1.
    KeepInRange(presets.LinesPerPage, 1, 99, "66");
    KeepInRange(presets.TopMargin, 0, 40, "0");
    KeepInRange(presets.LeftMargin, 0, 80, "0");
    KeepInRange(presets.PageInches, 1, 22, "12");
}

PageSettings PageSettingsOf(const PrinterPresets& presets) {
    // Four plain ints in the order PageSettings declares them; a swapped pair would still compile.
    return {NumberOf(presets.LinesPerPage), NumberOf(presets.TopMargin), NumberOf(presets.LeftMargin),
            NumberOf(presets.PageInches), presets.Options};
}

}  // namespace yal::print
