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

// What the notes at the end of the view name, gathered page by page.
struct TextViewNotes {
    std::set<int> downloadedCodes;
    bool graphics = false;
};

// The same piece by piece: a page's heading and lines, and the notes at the end.
void AppendPageText(std::string& out, const Page& page, std::size_t number, TextViewNotes& notes);
std::string NotesText(const TextViewNotes& notes);

}  // namespace yal::punktor
