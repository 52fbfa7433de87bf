#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "label/label_file.hpp"
#include "platform/result.hpp"

namespace yal::label {

// The symbologies a label text line can hold instead of text.
enum class CodeType { Code128, Ean13, Code39, Interleaved2of5, QrCode, DataMatrix };

// A code line, "~CODE~TYPE,HEIGHT,MODULE,CONTENT": the type, the label lines a bar code
// takes (a 2D code takes what its size needs), the width of one module in dots of the
// printer's graphics density, and the content as written, its placeholders not yet
// expanded.
struct CodeLine {
    CodeType type = CodeType::Code128;
    int height = 0;
    int module = 1;
    std::string content;
};

inline constexpr std::string_view kCodeMark = "~CODE~";
inline constexpr int kMaxCodeHeight = 99;
// A code takes at least two label lines: one line is lower than a scanner reads well, and
// the head's last passes start where the code's last line starts, the first ones above it.
inline constexpr int kMinCodeLines = 2;
inline constexpr int kMaxCodeModule = 9;

// Whether the label file's code switch (kCodesKey) is on: its value is "J" in either case.
// No label file written before codes existed has that header, so in such a file a line
// beginning with "~CODE~" stays text.
bool CodesSwitchedOn(const LabelFile& file);
bool IsCodeLine(std::string_view rawLine);
bool IsTwoDimensional(CodeType type);
// The type's name as a code line writes it.
std::string_view CodeTypeName(CodeType type);

// The parts of a code line; a line that does not follow the form is an error naming what
// is wrong with it.
Result<CodeLine> ParseCodeLine(std::string_view rawLine);

}  // namespace yal::label
