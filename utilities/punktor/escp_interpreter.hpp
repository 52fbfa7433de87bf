#pragma once

#include <cstddef>
#include <string_view>

#include "utilities/punktor/page_model.hpp"

namespace yal::punktor {

// What the printer is set to before the first byte: its head, the form length set on its
// panel, its carriage.
struct PrinterSettings {
    PinCount pins = PinCount::Nine;
    PaperLength pageLength = InchFraction(12, 1);
    PaperLength carriageWidth = InchFraction(8, 1);
    // Dots beyond the paper's right edge land on nothing, even where the carriage would
    // reach further.
    PaperLength paperWidth = InchFraction(19, 2);
    // Beyond this many pages the rest of the stream is counted, not read: a stream of form
    // feeds must not turn into millions of pages.
    std::size_t pageLimit = 100000;
};

// Reads an ESC/P byte stream as the printer would and says where every character lands.
// Nothing in a stream stops the reading: bytes that mean nothing are counted in the report,
// as is a command the stream ends inside.
PrintedPaper InterpretEscp(std::string_view stream, const PrinterSettings& settings);

}  // namespace yal::punktor
