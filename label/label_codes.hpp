#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "label/code_line.hpp"
#include "label/code_raster.hpp"
#include "label/import_data.hpp"
#include "label/label_expansion.hpp"

namespace yal::label {

// One code line of the label text as the run prints it: the line as written, its parts,
// and the label lines it takes (a 2D code as many as its largest symbol of the run needs).
struct CodeLayout {
    std::string rawLine;
    CodeLine code;
    int lines = 0;
};

// The serial numbers the labels of one block have drawn, so that a label's code carries
// the number its text shows: a code takes the number its label's text lines drew last, or,
// in a label whose text has none before it, draws one and lends it to the label's next
// "~SER_NR~".
class BlockSerials {
public:
    void Start(int labels);
    // The number a text line's "~SER_NR~" stands for in that label.
    std::int32_t ForText(LabelExpander& expander, std::size_t label);
    std::int32_t ForCode(LabelExpander& expander, std::size_t label);

private:
    struct LabelSerial {
        std::optional<std::int32_t> drawn;
        bool lent = false;
    };
    std::vector<LabelSerial> labels_;
};

// The code lines of a run's label text and the dot grid they are printed on.
class LabelCodes {
public:
    LabelCodes(bool pins9, int lineSpacing) : grid_(GridOf(pins9)), lineSpacing_(lineSpacing) {}

    const DotGrid& Grid() const { return grid_; }
    int LineSpacing() const { return lineSpacing_; }

    void Add(std::size_t index, CodeLayout layout) { layouts_[index] = std::move(layout); }
    // The code line at that index of the label text, or null for a text line.
    const CodeLayout* At(std::size_t index) const;
    std::map<std::size_t, CodeLayout>& Layouts() { return layouts_; }

    // What one label's code carries: in a test print "PROBE" (zeros in a code of digits
    // only) for the serial number, else the number padded with zeros to the serial width.
    std::string Content(const CodeLayout& layout, LabelExpander& expander, BlockSerials& serials, std::size_t label,
                        const DataSetLookup* dataSet) const;
    // The rows of the code at its full height.
    int Rows(const CodeLayout& layout) const { return RowsOfLines(layout.lines, lineSpacing_, grid_); }
    Result<CodeImage> Draw(const CodeLayout& layout, std::string_view content) const;

private:
    DotGrid grid_;
    int lineSpacing_;
    std::map<std::size_t, CodeLayout> layouts_;
};

// The serial counter after labels copies of the label text have drawn their numbers from
// last, as a print run draws them: each text line with "~SER_NR~" draws one per label, a
// code that carries it draws one only where no text line of its label drew one before it
// (the next one then takes that number). codes is null where the run has none.
std::int32_t SerialAfterLabels(std::int32_t last, const std::vector<std::string>& lines, const LabelCodes* codes,
                               std::int32_t labels);

// A serial number as a code carries it: right-aligned in width digits, padded with zeros.
std::string CodeSerialText(std::int32_t serial, int width);

}  // namespace yal::label
