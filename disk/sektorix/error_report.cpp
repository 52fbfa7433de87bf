/*
 * Turns the outcome of a run into text for the user. Errors and help both end in the report file
 * with the full help text, whatever the display setting, while the console is used only with
 * display on.
 */
#include "disk/sektorix/error_report.hpp"

#include <vector>

#include "common/port_routines.hpp"
#include "disk/sektorix/help_text.hpp"
#include "disk/sektorix/report_file.hpp"

namespace yal::sektorix {

void ReportError(Console& console, bool display, const std::string& message, std::uint32_t lineNumber) {
    std::string located = lineNumber > 0 ? "Zeile " + std::to_string(lineNumber) + ": " + message : message;
    if (display) {
        if (lineNumber > 0) console.WriteLine();
        console.WriteLine(located);
    }
    std::vector<std::string> lines{"F E H L E R  !  " + located};
    for (std::string& line : HelpText()) lines.push_back(std::move(line));
    (void)WriteReportFile(lines);  // nothing is left to report a failure with
    // With nothing on the screen, sound is the only immediate sign of the error.
    if (!display) {
        Beep3();
        Beep3();
    }
}

void ReportHelp(Console& console, bool display) {
    std::vector<std::string> lines = HelpText();
    if (display)
        for (const std::string& line : lines) console.WriteLine(line);
    (void)WriteReportFile(lines);
}

}  // namespace yal::sektorix
