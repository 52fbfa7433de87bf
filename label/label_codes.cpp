/*
 * Gives the codes on a label their serial numbers, content and printed image, and predicts the
 * serial counter after a run. BlockSerials remembers the number last drawn for a label, so Start
 * must run before ForText or ForCode, which index its slots unchecked. LabelCodes::Content takes a
 * number from it and leaves the placeholders to the LabelExpander; Draw then encodes such content
 * and draws it at the layout's height.
 */
#include "label/label_codes.hpp"

#include <algorithm>
#include <utility>

namespace yal::label {

void BlockSerials::Start(int labels) { labels_.assign(static_cast<std::size_t>(labels), LabelSerial{}); }

// With the counter at 100, a code that comes first draws 101 and lends it. The next text mark
// returns 101 and ends the loan, a further one draws 102, and a later code repeats 102.
std::int32_t BlockSerials::ForText(LabelExpander& expander, std::size_t label) {
    LabelSerial& serial = labels_[label];
    if (serial.lent) {
        serial.lent = false;
        return *serial.drawn;
    }
    serial.drawn = expander.DrawSerial();
    return *serial.drawn;
}

std::int32_t BlockSerials::ForCode(LabelExpander& expander, std::size_t label) {
    LabelSerial& serial = labels_[label];
    if (!serial.drawn) {
        serial.drawn = expander.DrawSerial();
        serial.lent = true;
    }
    return *serial.drawn;
}

std::int32_t SerialAfterLabels(std::int32_t last, const std::vector<std::string>& lines, const LabelCodes* codes,
                               std::int32_t labels) {
    // One label drawn on a counter of its own tells how many numbers each label takes.
    LabelExpander counter(LabelExpander::Settings{});
    BlockSerials serials;
    serials.Start(1);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const CodeLayout* layout = codes ? codes->At(index) : nullptr;
        if (layout && layout->code.content.find("~SER_NR~") != std::string::npos) (void)serials.ForCode(counter, 0);
        if (!layout && lines[index].find("~SER_NR~") != std::string::npos) (void)serials.ForText(counter, 0);
    }
    // The counter started at 0, so its value is the count per label. A code with a serial number
    // followed by two text lines with one takes 2, so three labels starting from 100 end at 106.
    const auto perLabel = static_cast<std::uint32_t>(counter.serial);
    // Wraps as the counter does.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(last) + perLabel * static_cast<std::uint32_t>(labels));
}

const CodeLayout* LabelCodes::At(std::size_t index) const {
    auto found = layouts_.find(index);
    return found == layouts_.end() ? nullptr : &found->second;
}

std::string CodeSerialText(std::int32_t serial, int width) {
    std::string digits = std::to_string(serial);
    // 42 in width 6 becomes 000042. A negative number is not padded, since the zeros would land
    // before its minus sign, and a number longer than the width keeps all its digits.
    if (serial >= 0 && width > 0 && digits.size() < static_cast<std::size_t>(width))
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return digits;
}

std::string LabelCodes::Content(const CodeLayout& layout, LabelExpander& expander, BlockSerials& serials, std::size_t label,
                                const DataSetLookup* dataSet) const {
    std::string serialText;
    if (layout.code.content.find("~SER_NR~") != std::string::npos) {
        // The number is drawn before the test print is considered, so the counter moves the same
        // way in both kinds of run.
        std::int32_t serial = serials.ForCode(expander, label);
        // These two symbologies carry digits only, so PROBE would not encode. Width 6 gives
        // 000000, and width 0 still gives a single 0.
        bool digitsOnly = layout.code.type == CodeType::Ean13 || layout.code.type == CodeType::Interleaved2of5;
        if (!expander.TestPrint()) serialText = CodeSerialText(serial, expander.SerialWidth());
        else serialText = digitsOnly ? std::string(static_cast<std::size_t>(std::max(1, expander.SerialWidth())), '0') : "PROBE";
    }
    return expander.ExpandCodeContent(layout.code.content, dataSet, serialText);
}

Result<CodeImage> LabelCodes::Draw(const CodeLayout& layout, std::string_view content) const {
    YAL_TRY_ASSIGN(auto matrix, EncodeSymbol(layout.code.type, content));
    return DrawCode(std::move(matrix), layout.code.module, Rows(layout), IsTwoDimensional(layout.code.type), grid_);
}

}  // namespace yal::label
