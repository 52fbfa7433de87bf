#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/result.hpp"
#include "utilities/punktor/escp_interpreter.hpp"
#include "utilities/punktor/sheet_drawing.hpp"

namespace yal::punktor {

// What a call asks for. Without --pdf, --png or --text the text view goes to standard
// output; an empty input name (or "-") is standard input.
struct PreviewRequest {
    bool help = false;
    bool version = false;
    std::string input;
    std::optional<std::string> pdf;
    std::optional<std::string> png;
    bool text = false;
    double dotsPerInch = 216;
    // At most this many PNG pictures: a stream of form feeds must not fill a disk.
    std::size_t pictureLimit = 500;
    PrinterSettings printer;
    DrawingOptions drawing;  // the paper width follows the carriage unless given
};

// The options, in any order, and at most one input file. Errors are texts for the user.
Result<PreviewRequest> ParseCommandLine(const std::vector<std::string>& arguments);

// A length in millimetres as the user types it: decimal point or comma, above 0.
std::optional<double> ParseMillimetres(const std::string& text);
// "BxH" or "BxH+L+O" in millimetres.
std::optional<LabelOutline> ParseLabelOutline(const std::string& text);

// The help text (UTF-8).
const char* HelpText();

}  // namespace yal::punktor
