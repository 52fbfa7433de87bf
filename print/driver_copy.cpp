/*
 * Turns a laid-out job into printer bytes: one line at a time is copied, translated, ended and
 * handed to the writer, so a failure or stop leaves the earlier lines already sent. The whole-job
 * form chains layout and copy, with a writer that collects into one string.
 */
#include "print/driver_copy.hpp"

#include "print/translate_line.hpp"

namespace yal::print {

CopyResult CopyThroughDriver(const PrintLayout& layout, const PrinterDriver& driver,
                             const std::function<Status(std::string_view)>& write,
                             const std::function<bool()>& shouldStop) {
    std::string line;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        line = layout.lines[i];
        std::size_t maxLength = kDosLineLength + (i == 0 ? layout.modeCodeLength : 0);
        TranslateLine(line, driver, maxLength);
        // Added after translation, so the line end neither counts against the limit nor meets the
        // driver's search texts.
        line += "\r\n";
        if (Status written = write(line); !written) return {CopyEnd::WriteFailed, written.error()};
        if (shouldStop && shouldStop()) return {CopyEnd::Stopped, {}};
    }
    return {};
}

std::string PrintJobBytes(std::string_view text, const PageSettings& settings, const PrinterDriver& driver) {
    std::string bytes;
    (void)CopyThroughDriver(LayOutText(text, settings), driver, [&bytes](std::string_view piece) {
        bytes.append(piece);
        return Status();
    });
    return bytes;
}

}  // namespace yal::print
