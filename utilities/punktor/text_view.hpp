#pragma once

#include <string>

#include "utilities/punktor/page_model.hpp"

namespace yal::punktor {

// The printed paper as text for a terminal (UTF-8): a heading per page, then one line per
// print line with its distance from the top of the page and the characters at their
// columns, counted in the narrowest pitch of that line. Downloaded characters show as ▒;
// a note at the end names their codes.
std::string TextView(const PrintedPaper& paper);

}  // namespace yal::punktor
