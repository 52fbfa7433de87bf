#pragma once

#include <cstddef>
#include <string>

#include "common/text_lines.hpp"
#include "print/printer_driver.hpp"

namespace yal::print {

// Applies the driver's pairs in file order: each pair replaces the leftmost occurrence of
// its search text as long as there is one, and later pairs see what earlier ones made. The
// line is cut to maxLength whenever a replacement makes it longer.
//
// A pair whose replacement holds its own search text would find it again for ever; it
// replaces the occurrences the line held before its first replacement, from left to right.
// An empty search text never matches.
void TranslateLine(std::string& line, const PrinterDriver& driver, std::size_t maxLength = kDosLineLength);

}  // namespace yal::print
