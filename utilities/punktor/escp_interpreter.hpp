#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "utilities/punktor/byte_cursor.hpp"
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

// Takes each page as the printer ejects it, with the downloaded characters its characters
// name (the list may grow, and drop what no page to come can name, between two pages).
class PageSink {
public:
    virtual ~PageSink() = default;
    // False stops the reading (an output that cannot be written).
    virtual bool PageDone(const Page& page, const std::vector<DownloadedCharacter>& downloads) = 0;
};

// Reads an ESC/P byte stream as the printer would and says where every character lands,
// page by page, so that only the page under the head is held. Nothing in a stream stops the
// reading: bytes that mean nothing are counted in the report, as is a command the stream
// ends inside.
ReadReport InterpretEscp(ByteSource& stream, const PrinterSettings& settings, PageSink& sink);

// The same for a stream in memory, every page kept.
PrintedPaper InterpretEscp(std::string_view stream, const PrinterSettings& settings);

}  // namespace yal::punktor
