#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "label/import_data.hpp"
#include "platform/clock.hpp"

namespace yal::label {

// The date as labels print it: DD.MM.YYYY.
std::string DateText(const platform::DateTime& date);

// The text of the serial number: right-aligned in at least width columns.
std::string SerialText(std::int32_t serial, int width);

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
    bool TestPrint() const { return settings_.testPrint; }
    int SerialWidth() const { return settings_.serialWidth; }

    // One copy of a raw line; dataSet is the label's imported data set, or null when
    // import is off (the marks then stay as they are).
    std::string Expand(std::string_view rawLine, const DataSetLookup* dataSet);
    // The same, with the number its "~SER_NR~" stands for given instead of drawn.
    std::string ExpandWithSerial(std::string_view rawLine, const DataSetLookup* dataSet, std::int32_t givenSerial);
    // The next serial number, drawn as a "~SER_NR~" draws it.
    std::int32_t DrawSerial();
    // The content of a code: its "~SER_NR~" replaced by serialText, the other placeholders
    // as in a text line.
    std::string ExpandCodeContent(std::string_view content, const DataSetLookup* dataSet, std::string_view serialText);

private:
    std::string ExpandSerial(std::string_view rawLine, std::optional<std::int32_t> givenSerial);
    void ExpandOthers(std::string& line, const DataSetLookup* dataSet) const;

    Settings settings_;
};

}  // namespace yal::label
