#include "print/translate_line.hpp"

#include <string_view>

namespace yal::print {
namespace {

// No real driver comes near this; it only keeps a pair that rebuilds its own search text
// out of its neighbours (a rewriting that need not end) from stopping the print job.
constexpr int kMaxReplacementsPerPair = 65536;

void CutTo(std::string& line, std::size_t maxLength) {
    if (line.size() > maxLength) line.resize(maxLength);
}

// Occurrences the line holds now, replaced from left to right; what a replacement puts in
// is not searched again.
void ReplaceEachOnce(std::string& line, const DriverPair& pair, std::size_t maxLength) {
    std::size_t from = 0;
    for (std::size_t at; (at = line.find(pair.search, from)) != std::string::npos;) {
        line.replace(at, pair.search.size(), pair.replacement);
        CutTo(line, maxLength);
        from = at + pair.replacement.size();
    }
}

// The leftmost occurrence, again and again. After a replacement at p nothing left of
// p - (search length - 1) can have changed, so the search goes on from there.
void ReplaceLeftmostRepeatedly(std::string& line, const DriverPair& pair, std::size_t maxLength) {
    std::size_t from = 0;
    std::size_t back = pair.search.size() - 1;
    for (int done = 0; done < kMaxReplacementsPerPair; ++done) {
        std::size_t at = line.find(pair.search, from);
        if (at == std::string::npos) return;
        line.replace(at, pair.search.size(), pair.replacement);
        CutTo(line, maxLength);
        from = at > back ? at - back : 0;
    }
}

}  // namespace

void TranslateLine(std::string& line, const PrinterDriver& driver, std::size_t maxLength) {
    for (const DriverPair& pair : driver.pairs) {
        if (pair.search.empty()) continue;
        if (pair.replacement.find(pair.search) != std::string::npos)
            ReplaceEachOnce(line, pair, maxLength);
        else
            ReplaceLeftmostRepeatedly(line, pair, maxLength);
    }
}

}  // namespace yal::print
