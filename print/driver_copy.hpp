#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/result.hpp"
#include "print/page_layout.hpp"
#include "print/printer_driver.hpp"

namespace yal::print {

// How the copy to the printer ended.
enum class CopyEnd { Complete, Stopped, WriteFailed };

struct CopyResult {
    CopyEnd end = CopyEnd::Complete;
    Error error;  // for WriteFailed
};

// Sends the laid-out lines through the driver: each line translated, then CR LF. write
// receives the bytes in pieces of whole lines; shouldStop is asked after every line and
// ends the copy there.
CopyResult CopyThroughDriver(const PrintLayout& layout, const PrinterDriver& driver,
                             const std::function<Status(std::string_view)>& write,
                             const std::function<bool()>& shouldStop = {});

// What a whole job sends to the printer for a text: layout and driver, without stops.
std::string PrintJobBytes(std::string_view text, const PageSettings& settings, const PrinterDriver& driver);

}  // namespace yal::print
