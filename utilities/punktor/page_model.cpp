/*
 * Judges pages by their ink, without changing them.
 */
#include "utilities/punktor/page_model.hpp"

namespace yal::punktor {

bool HasInk(const Page& page) { return !page.characters.empty() || !page.images.empty(); }

// Counts down from the back, so blank pages between printed ones stay in.
std::size_t PagesToShow(const PrintedPaper& paper) {
    std::size_t count = paper.pages.size();
    while (count > 1 && !HasInk(paper.pages[count - 1])) --count;
    return count;
}

}  // namespace yal::punktor
