/*
 * Replaces the placeholders in label text and code content by the serial number, part number, date
 * and imported fields. The serial mark goes first, then ExpandOthers does the rest in a fixed
 * order, so text brought in by one step is seen by the later steps but not by the earlier ones.
 * The counter in LabelExpander carries over from line to line; it moves through DrawSerial, called
 * directly or for a line with a serial mark.
 */
#include "label/label_expansion.hpp"

#include <cstdio>

#include "common/number_text.hpp"
#include "common/text_lines.hpp"

namespace yal::label {
namespace {

constexpr std::string_view kSerialMark = "~SER_NR~";
constexpr std::string_view kPartNumberMark = "~SACH_NUMMER~";
constexpr std::string_view kDateMark = "~DATUM~";
constexpr std::string_view kImportMark = "~IMP~";
// The five characters of the mark and the two digits behind it.
constexpr std::size_t kImportMarkLength = 7;

// Replaces text at position by value; a line that grows past 255 characters is cut.
void ReplaceAt(std::string& line, std::size_t position, std::size_t length, std::string_view value) {
    line.replace(position, length, value);
    if (line.size() > kDosLineLength) line.resize(kDosLineLength);
}

// A second mark of the same kind in the line stays as it is.
void ReplaceFirst(std::string& line, std::string_view mark, std::string_view value) {
    std::size_t position = line.find(mark);
    if (position != std::string::npos) ReplaceAt(line, position, mark.size(), value);
}

}  // namespace

std::string DateText(const platform::DateTime& date) {
    char text[16];
    // The remainders hold the parts to 2, 2 and 4 digits, so the text fits the 16 bytes. Day 5 of
    // month 3 in 1993 gives 05.03.1993.
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", date.day % 100, date.month % 100, date.year % 10000);
    return text;
}

std::string SerialText(std::int32_t serial, int width) {
    std::string digits = std::to_string(serial);
    // Text is padded with blanks, not zeros: 42 in width 6 gets four blanks in front. A longer
    // number is not cut.
    if (width > 0 && digits.size() < static_cast<std::size_t>(width)) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), ' ');
    return digits;
}

void ReplaceImportMarks(std::string& line, const DataSetLookup& dataSet) {
    // A field may itself hold "~IMP~"; the bound keeps such a line from growing for ever.
    std::size_t rounds = line.size();
    for (std::size_t round = 0; round < rounds; ++round) {
        // The search starts at the front again in each round, so marks inside an inserted field
        // are replaced too. A line of just ~IMP~01 whose field 1 holds that mark again stops after
        // 7 rounds.
        std::size_t position = line.find(kImportMark);
        if (position == std::string::npos) return;
        std::string_view digits = std::string_view(line).substr(position + kImportMark.size(), 2);
        std::int16_t number = 0;
        std::string field;
        // ~IMP~07 reads fields[6]. For 00, or for characters that are no number, the field stays
        // empty and the mark goes away together with the two characters behind it.
        if (ParseNumber16(digits, number) == 0 && number >= 1 && number <= kImportFieldCount)
            field = dataSet.fields[static_cast<std::size_t>(number - 1)];
        ReplaceAt(line, position, kImportMarkLength, field);
    }
}

std::int32_t LabelExpander::DrawSerial() {
    // The counter wraps as a 32-bit register would, without undefined behaviour.
    serial = static_cast<std::int32_t>(static_cast<std::uint32_t>(serial) + 1u);
    return serial;
}

std::string LabelExpander::ExpandSerial(std::string_view rawLine, std::optional<std::int32_t> givenSerial) {
    std::string line(rawLine);
    if (std::size_t position = line.find(kSerialMark); position != std::string::npos) {
        // A given number leaves the counter alone. Otherwise one is drawn even for a test print,
        // which shows PROBE in its place; a line without the mark draws none.
        std::int32_t number = givenSerial ? *givenSerial : DrawSerial();
        ReplaceAt(line, position, kSerialMark.size(), settings_.testPrint ? "PROBE" : SerialText(number, settings_.serialWidth));
    }
    return line;
}

void LabelExpander::ExpandOthers(std::string& line, const DataSetLookup* dataSet) const {
    // The order matters: a part number that holds ~DATUM~ can still receive the date, while an
    // imported field that holds it keeps it as plain text.
    ReplaceFirst(line, kPartNumberMark, settings_.partNumber);
    ReplaceFirst(line, kDateMark, settings_.dateText);
    if (dataSet) ReplaceImportMarks(line, *dataSet);
}

std::string LabelExpander::Expand(std::string_view rawLine, const DataSetLookup* dataSet) {
    std::string line = ExpandSerial(rawLine, std::nullopt);
    ExpandOthers(line, dataSet);
    return line;
}

std::string LabelExpander::ExpandWithSerial(std::string_view rawLine, const DataSetLookup* dataSet, std::int32_t givenSerial) {
    std::string line = ExpandSerial(rawLine, givenSerial);
    ExpandOthers(line, dataSet);
    return line;
}

std::string LabelExpander::ExpandCodeContent(std::string_view content, const DataSetLookup* dataSet, std::string_view serialText) {
    std::string line(content);
    ReplaceFirst(line, kSerialMark, serialText);
    ExpandOthers(line, dataSet);
    return line;
}

}  // namespace yal::label
