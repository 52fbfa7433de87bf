/*
 * Leaves a last page out of the count when nothing was printed on it and the head never moved down
 * it.
 */
#include "utilities/punktor/page_model.hpp"

namespace yal::punktor {

std::size_t PagesToShow(const PrintedPaper& paper) {
    std::size_t count = paper.pages.size();
    const Page& last = paper.pages.back();
    // A single empty page still counts, so the result does not drop to 0.
    if (count > 1 && last.characters.empty() && last.images.empty() && last.reached == 0) --count;
    return count;
}

}  // namespace yal::punktor
