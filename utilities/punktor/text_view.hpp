#pragma once

#include <set>
#include <string>

#include "utilities/punktor/page_model.hpp"

namespace yal::punktor {

// The printed paper as text for a terminal (UTF-8): a heading per page, then one line per
// print line with its distance from the top of the page and the characters at their
// columns, counted in the narrowest pitch of that line. Downloaded characters show as ▒;
// a note at the end names their codes.
std::string TextView(const PrintedPaper& paper);

// The same piece by piece: a page's heading and lines (the codes of its downloaded
// characters gathered), and the note at the end.
void AppendPageText(std::string& out, const Page& page, std::size_t number, std::set<int>& downloadedCodes);
std::string DownloadNote(const std::set<int>& downloadedCodes);

}  // namespace yal::punktor
