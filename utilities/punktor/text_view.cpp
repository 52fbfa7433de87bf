#include "utilities/punktor/text_view.hpp"

#include <algorithm>
#include <cstdio>
#include <set>
#include <vector>

#include "platform/cp437.hpp"

namespace yal::punktor {
namespace {

constexpr const char* kDownloadMark = "▒";

std::string MillimetreText(PaperLength length, int width) {
    char text[32];
    std::snprintf(text, sizeof text, "%*.1f mm", width, Millimetres(length));
    std::string result = text;
    std::replace(result.begin(), result.end(), '.', ',');
    return result;
}

std::string LineText(const std::vector<const PrintedCharacter*>& line) {
    // The narrowest cell of the line; a character of no width (a downloaded one defined so)
    // takes no column of its own.
    PaperLength grid = 0;
    for (const PrintedCharacter* character : line)
        if (character->width > 0 && (grid == 0 || character->width < grid)) grid = character->width;
    if (grid == 0) grid = InchFraction(1, 10);
    std::vector<std::string> cells;
    for (const PrintedCharacter* character : line) {
        std::size_t column = static_cast<std::size_t>((character->x + grid / 2) / grid);
        if (cells.size() <= column) cells.resize(column + 1, " ");
        if (character->download != kBuiltInCharacter) {
            cells[column] = kDownloadMark;
        } else {
            cells[column].clear();
            AppendUtf8(cells[column], PrintedGlyph(character->code, character->nationalSet));
        }
    }
    std::string text;
    for (const std::string& cell : cells) text += cell;
    return text;
}

}  // namespace

void AppendPageText(std::string& out, const Page& page, std::size_t number, std::set<int>& downloadedCodes) {
    for (const PrintedCharacter& character : page.characters)
        if (character.download != kBuiltInCharacter) downloadedCodes.insert(character.code);
    out += "Seite " + std::to_string(number) + " (" + MillimetreText(page.length, 0) + ")\n";
    std::vector<const PrintedCharacter*> characters;
    for (const PrintedCharacter& character : page.characters) characters.push_back(&character);
    std::stable_sort(characters.begin(), characters.end(),
                     [](const PrintedCharacter* a, const PrintedCharacter* b) { return a->y < b->y; });
    for (std::size_t start = 0; start < characters.size();) {
        std::size_t end = start;
        while (end < characters.size() && characters[end]->y == characters[start]->y) ++end;
        std::vector<const PrintedCharacter*> line(characters.begin() + static_cast<std::ptrdiff_t>(start),
                                                  characters.begin() + static_cast<std::ptrdiff_t>(end));
        std::stable_sort(line.begin(), line.end(), [](const PrintedCharacter* a, const PrintedCharacter* b) { return a->x < b->x; });
        out += MillimetreText(characters[start]->y, 8) + " |" + LineText(line) + "\n";
        start = end;
    }
}

std::string DownloadNote(const std::set<int>& downloadedCodes) {
    if (downloadedCodes.empty()) return "";
    std::string note = std::string(kDownloadMark) + " = geladenes Zeichen, Code";
    for (int code : downloadedCodes) note += " " + std::to_string(code);
    return note + "\n";
}

std::string TextView(const PrintedPaper& paper) {
    std::string out;
    std::set<int> downloadedCodes;
    const std::size_t pages = PagesToShow(paper);
    for (std::size_t page = 0; page < pages; ++page) AppendPageText(out, paper.pages[page], page + 1, downloadedCodes);
    return out + DownloadNote(downloadedCodes);
}

}  // namespace yal::punktor
