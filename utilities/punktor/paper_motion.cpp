#include <algorithm>
#include <vector>

#include "utilities/punktor/interpreter.hpp"

namespace yal::punktor {
namespace {

// What was printed on the head's line or below it (characters and bit images alike) moves
// to the top of the page that begins at the cut.
template <typename Printed>
void MoveFromTheCut(std::vector<Printed>& from, std::vector<Printed>& to, PaperLength cut) {
    auto onTheLine = std::stable_partition(from.begin(), from.end(), [cut](const Printed& printed) { return printed.y < cut; });
    for (auto moved = onTheLine; moved != from.end(); ++moved) {
        moved->y -= cut;
        to.push_back(*moved);
    }
    from.erase(onTheLine, from.end());
}

}  // namespace

void Interpreter::LineFeed() {
    state_.doubleWidthLine = false;
    x_ = state_.leftMargin;
    AdvancePaper(state_.lineSpacing);
}

void Interpreter::VerticalTab() {
    if (state_.verticalTabs.empty()) return LineFeed();
    for (PaperLength stop : state_.verticalTabs) {
        if (stop > y_ && stop < pageLength_) {
            state_.doubleWidthLine = false;
            x_ = state_.leftMargin;
            AdvancePaper(stop - y_);
            return;
        }
    }
    FormFeed();
}

void Interpreter::FormFeed() {
    state_.doubleWidthLine = false;
    x_ = state_.leftMargin;
    StartPage(pageLength_);
    y_ = 0;
}

void Interpreter::AdvancePaper(PaperLength distance) {
    y_ += distance;
    // Continuous paper runs on over the perforation; each crossing starts the next page.
    while (y_ >= paper_.pages.back().length && !pageLimitReached_) {
        y_ -= paper_.pages.back().length;
        StartPage(pageLength_);
    }
    Page& page = paper_.pages.back();
    page.reached = std::max(page.reached, y_);
}

void Interpreter::StartPage(PaperLength length) {
    paper_.pages.back().reached = paper_.pages.back().length;
    if (pagesBegun_ >= settings_.pageLimit) {
        pageLimitReached_ = true;
        return;
    }
    paper_.pages.push_back(Page{length, 0, {}, {}});
    ++pagesBegun_;
}

bool Interpreter::SetPageLength() {
    std::uint8_t lines = 0;
    if (!cursor_.TakeByte(lines)) return false;
    PaperLength length = 0;
    if (lines != 0) {
        if (lines <= 127) length = lines * state_.lineSpacing;
    } else {
        std::uint8_t inches = 0;
        if (!cursor_.TakeByte(inches)) return false;
        if (inches >= 1 && inches <= 22) length = inches * kUnitsPerInch;
    }
    // Out of range, or lines of no height: the printer keeps its form length.
    if (length > 0) SetFormLength(length);
    return true;
}

void Interpreter::SetFormLength(PaperLength length) {
    pageLength_ = length;
    // The head's position becomes the top of form: the page so far ends here, and what was
    // printed on the head's line stands at the top of the next.
    if (y_ == 0) {
        paper_.pages.back().length = length;
        return;
    }
    if (pagesBegun_ >= settings_.pageLimit) {
        pageLimitReached_ = true;
        return;
    }
    PaperLength cut = y_;
    paper_.pages.back().length = cut;
    StartPage(length);
    y_ = 0;
    Page& before = paper_.pages[paper_.pages.size() - 2];
    MoveFromTheCut(before.characters, paper_.pages.back().characters, cut);
    MoveFromTheCut(before.images, paper_.pages.back().images, cut);
}

bool Interpreter::SetVerticalTabs() {
    // Lines in the spacing of the moment, ascending, at most 16, ended by NUL.
    std::vector<PaperLength> stops;
    int previous = 0;
    for (;;) {
        std::uint8_t line = 0;
        if (!cursor_.TakeByte(line)) return false;
        if (line == 0 || line <= previous) break;
        previous = line;
        if (stops.size() < 16) stops.push_back(line * state_.lineSpacing);
    }
    state_.verticalTabs = std::move(stops);
    return true;
}

}  // namespace yal::punktor
