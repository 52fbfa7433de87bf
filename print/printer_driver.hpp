#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.hpp"

namespace yal::print {

// One replacement of a printer driver: every occurrence of the search text becomes the
// replacement. Both are bytes (CP437 text or printer codes, NUL bytes included).
struct DriverPair {
    std::string search;
    std::string replacement;
};

// A printer driver: at most 100 pairs, applied in file order.
struct PrinterDriver {
    std::vector<DriverPair> pairs;
};

inline constexpr std::size_t kMaxDriverPairs = 100;
inline constexpr std::size_t kMaxDriverText = 40;

// One line of a driver file as it is used: the comment from the first ";" removed, the
// "[hex]" form turned into its bytes, cut to 40 bytes.
std::string PrepareDriverLine(std::string_view line);

// The table a driver file's bytes give: lines in pairs (search text, replacement) until the
// end of the file or 100 pairs; an odd last line has an empty replacement, and an empty
// file gives one empty pair.
PrinterDriver ParseDriver(std::string_view bytes);

// Reads the driver file by its DOS name. Only a regular file is read.
Result<PrinterDriver> LoadDriver(std::string_view dosName);

}  // namespace yal::print
