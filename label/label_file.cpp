/*
 * Reads label files into headers and text, builds new ones and puts a new serial number into
 * existing bytes. All of this works on lines that begin with a fixed-width key from kHeaderKeys,
 * whose order is also that of LabelFile::headers and of the values for a new file. Parsing lets
 * the last line with a key win, so RewriteSerialNumber changes all serial number lines; changing
 * just the first could leave the old number in force.
 */
#include "label/label_file.hpp"

#include "common/text_lines.hpp"
#include "platform/files/host_file.hpp"

namespace yal::label {
namespace {

constexpr std::string_view kReserved = "____________________________:";
constexpr std::size_t kSerialFieldLength = 20;

// Exactly kKeyLength characters are compared, so a key of any other length would not match.
bool HasKey(std::string_view line, std::string_view key) { return line.size() >= kKeyLength && line.substr(0, kKeyLength) == key; }

}  // namespace

// A header's number is its position here plus one, hence header::LastSerialNumber - 1 as an index.
// Moving a key must go with the header numbers and the values given to NewLabelFileBytes.
const std::array<std::string_view, kHeaderCount> kHeaderKeys = {
    " SACHNUMMER ________________:",
    "LETZTE SERIENNUMMER ________:",
    "DRUCKSPALTEN FUER SERIEN-NR_:",
    kReserved,
    "ZEILEN IN N/216 INCH (09)___:",
    "ZEILEN IN N/180 INCH (24)___:",
    kReserved,
    kReserved,
    kReserved,
    "GROSSER VORSCHUB N ZEILEN __:",
    "KORREKTUR NACH N BLOCKS ____:",
    "KORREKTUR IN N/216 INCH (09):",
    "KORREKTUR IN N/180 INCH (24):",
    "TABULATOREN IN MILLIMETER __:",
    "ANZAHL SCHILDER HORIZONTAL _:",
    "ABSTAND VERT. IN N/216\" (09):",
    "ABSTAND VERT. IN N/180\" (24):",
    "DRUCKBEGINN NACH N/216\" (09):",
    "DRUCKBEGINN NACH N/180\" (24):",
    "DRUCKERTYP 09 oder 24 NADEL_:",
    "SONDERZEICHENDATEI _________:",
    "DRUCKERPORT PRN/LPT1..LPT3 _:",
    "SEITENVORSCHUB NACH N BLOCKS:",
    kReserved,
    "IMPORTDATEI ________________:",
};

// One pass that gives what a pass per key would: every line is compared with every key, so
// a later line replaces an earlier value, and the equal reserved keys all end with the last
// reserved line.
LabelFile ParseLabelFile(std::string_view bytes) {
    LabelFile file;
    TextLineReader reader(bytes);
    std::string line;
    while (reader.Next(line)) {
        // The flag is tested before the marker, so the marker line itself is not kept as text,
        // while a second marker further down is.
        if (file.hasLabelText) file.textLines.push_back(line);
        else if (line.substr(0, kLabelTextMarker.size()) == kLabelTextMarker) file.hasLabelText = true;
        if (line.size() < kKeyLength) continue;
        // This runs for text lines as well: one that begins with a header key also replaces that
        // header's value.
        for (std::size_t i = 0; i < kHeaderKeys.size(); ++i)
            if (HasKey(line, kHeaderKeys[i])) file.headers[i] = line.substr(kKeyLength);
        if (HasKey(line, kCodesKey)) file.codeSwitch = line.substr(kKeyLength);
    }
    return file;
}

Result<LabelFile> ReadLabelFile(std::string_view dosName) {
    YAL_TRY_ASSIGN(auto bytes, platform::ReadFileBytes(dosName, kMaxLabelFileBytes));
    return ParseLabelFile(bytes);
}

std::string NewLabelFileBytes(const std::array<std::string, kHeaderCount>& values) {
    std::string bytes;
    for (std::size_t i = 0; i < kHeaderKeys.size(); ++i) {
        bytes += kHeaderKeys[i];
        // A value given for a reserved line is dropped and the key stands alone.
        if (kHeaderKeys[i] != kReserved) bytes += values[i];
        bytes += "\r\n";
    }
    // The marker comes last, so label text can be appended to the bytes as it is.
    bytes += kLabelTextMarker;
    bytes += "\r\n";
    return bytes;
}

Status WriteNewLabelFile(std::string_view dosName, const std::array<std::string, kHeaderCount>& values) {
    return platform::ReplaceFileSafely(dosName, NewLabelFileBytes(values));
}

std::string RewriteSerialNumber(std::string_view bytes, std::string_view newValue) {
    std::string result;
    result.reserve(bytes.size() + 32);
    TextLineReader reader(bytes, 0);
    std::string line;
    while (reader.Next(line)) {
        if (HasKey(line, kHeaderKeys[header::LastSerialNumber - 1])) {
            std::string rewritten = line.substr(0, kKeyLength);
            rewritten += newValue;
            // The serial field is 20 characters wide, and what follows it on the line is kept
            // behind the new value. On a line with just 100 after the key, 4711 simply takes its
            // place.
            if (line.size() > kKeyLength + kSerialFieldLength) rewritten += line.substr(kKeyLength + kSerialFieldLength);
            line = std::move(rewritten);
        }
        result += line;
        // Lines come out with CR LF, also those that ended with LF alone and a last line that had
        // no line end.
        result += "\r\n";
    }
    return result;
}

}  // namespace yal::label
