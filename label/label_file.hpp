#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.hpp"

namespace yal::label {

inline constexpr int kHeaderCount = 25;
inline constexpr std::size_t kKeyLength = 29;

// The header keys in the order writers write them; header n is kHeaderKeys[n - 1].
extern const std::array<std::string_view, kHeaderCount> kHeaderKeys;

// Header numbers the programs use by name.
namespace header {
inline constexpr int PartNumber = 1;
inline constexpr int LastSerialNumber = 2;
inline constexpr int SerialColumns = 3;
inline constexpr int LineSpacing9 = 5;
inline constexpr int LineSpacing24 = 6;
inline constexpr int BigFeed = 10;
inline constexpr int CorrectionInterval = 11;
inline constexpr int Correction9 = 12;
inline constexpr int Correction24 = 13;
inline constexpr int TabStops = 14;
inline constexpr int LabelsAcross = 15;
inline constexpr int BlockFeed9 = 16;
inline constexpr int BlockFeed24 = 17;
inline constexpr int PrintStart9 = 18;
inline constexpr int PrintStart24 = 19;
inline constexpr int PrinterType = 20;
inline constexpr int CharacterSetFile = 21;
inline constexpr int PrinterPort = 22;
inline constexpr int PageFeed = 23;
inline constexpr int ImportFile = 25;
}  // namespace header

inline constexpr std::string_view kLabelTextMarker = "LABELTEXT:";
// The header that switches codes on in the label text: not one of the 25, so that new label
// files are written as before and older ones never carry it.
inline constexpr std::string_view kCodesKey = "CODES IM LABELTEXT (J/N) ___:";
// A label file is a text a person edits: at most what the workbench's editor holds, with
// room to spare.
inline constexpr std::size_t kMaxLabelFileBytes = 64 * 1024;

// What a reader takes from a label file: the header values found by key (the last
// matching line wins, anywhere in the file), whether a marker line exists, and the lines
// after the first marker.
struct LabelFile {
    std::array<std::string, kHeaderCount> headers;
    std::string codeSwitch;  // the value of the codes' own header line, found the same way
    bool hasLabelText = false;
    std::vector<std::string> textLines;

    // The value of header n (1 to 25).
    const std::string& Header(int number) const { return headers[static_cast<std::size_t>(number - 1)]; }
};

// Decodes the bytes of a label file; lines are cut after 255 characters.
LabelFile ParseLabelFile(std::string_view bytes);
Result<LabelFile> ReadLabelFile(std::string_view dosName);

// The bytes of a new label file: the 25 headers in order (reserved ones as the key alone)
// and the marker line, each with CR LF.
std::string NewLabelFileBytes(const std::array<std::string, kHeaderCount>& values);
Status WriteNewLabelFile(std::string_view dosName, const std::array<std::string, kHeaderCount>& values);

// The label file with every header 2 line's characters 30 to 49 replaced by the new value
// and every line ended by CR LF. Lines are kept whole, however long.
std::string RewriteSerialNumber(std::string_view bytes, std::string_view newValue);

}  // namespace yal::label
