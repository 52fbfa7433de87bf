#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "label/import_data.hpp"
#include "platform/clock.hpp"

namespace yal::label {

// The date as labels print it: DD.MM.YYYY.
std::string DateText(const platform::DateTime& date);

// The text of the serial number: right-aligned in at least width columns.
std::string SerialText(std::int32_t serial, int width);

// The serial counter after labels copies of the label text lines have been expanded from
// last: each line that holds "~SER_NR~" draws one number per copy.
std::int32_t SerialAfterLabels(std::int32_t last, const std::vector<std::string>& lines, std::int32_t labels);

// Replaces the import marks "~IMP~nn" from left to right by field nn of the data set; a
// mark without a number from 01 to 99 is replaced by nothing.
void ReplaceImportMarks(std::string& line, const DataSetLookup& dataSet);

// Expands the copies of label text lines for one print run. The serial counter is the
// last number used; each "~SER_NR~" draws the next one.
class LabelExpander {
public:
    struct Settings {
        std::string partNumber;  // header 1 as it stands
        std::string dateText;
        int serialWidth = 0;
        bool testPrint = false;
    };
    explicit LabelExpander(Settings settings) : settings_(std::move(settings)) {}

    std::int32_t serial = 0;
    void SetTestPrint(bool testPrint) { settings_.testPrint = testPrint; }

    // One copy of a raw line; dataSet is the label's imported data set, or null when
    // import is off (the marks then stay as they are).
    std::string Expand(std::string_view rawLine, const DataSetLookup* dataSet);

private:
    Settings settings_;
};

}  // namespace yal::label
