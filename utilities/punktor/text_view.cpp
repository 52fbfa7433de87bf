/*
 * Renders printed pages as text lines for a terminal. TextView asks PagesToShow how many pages
 * count and has AppendPageText write each one: characters are grouped by height and laid out by
 * LineText, image passes are joined by GraphicAreas and marked by AreasText, and both kinds of
 * line are then merged by height. The pages share one TextViewNotes, which AppendPageText fills,
 * so NotesText has the full legend only after the last page.
 */
#include "utilities/punktor/text_view.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <set>
#include <vector>

#include "platform/cp437.hpp"

namespace yal::punktor {
namespace {

constexpr const char* kDownloadMark = "▒";
constexpr const char* kGraphicMark = "▓";
// Areas are marked on this fixed grid of ten columns to the inch, while a text line picks its own,
// so marks and characters need not line up.
constexpr PaperLength kTextColumn = InchFraction(1, 10);

// The figure is padded on the left to at least width characters; 0 gives no padding. Replacing the
// point yields the German decimal comma.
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
    // Without a width to go by, the column calculation below would divide by zero.
    if (grid == 0) grid = InchFraction(1, 10);
    std::vector<std::string> cells;
    for (const PrintedCharacter* character : line) {
        // Rounds to the nearest column: on a grid of 1/12 inch a character at 1/10 inch lies at
        // 1.2 cells and gets column 1, one at 1/8 inch lies at 1.5 and gets column 2.
        std::size_t column = static_cast<std::size_t>((character->x + grid / 2) / grid);
        if (cells.size() <= column) cells.resize(column + 1, " ");
        if (character->download != kBuiltInCharacter) {
            cells[column] = kDownloadMark;
        } else {
            // AppendUtf8 adds to the string, so a blank or an earlier character in this cell has
            // to go first.
            cells[column].clear();
            AppendUtf8(cells[column], PrintedGlyph(character->code, character->nationalSet));
        }
    }
    std::string text;
    for (const std::string& cell : cells) text += cell;
    return text;
}

// Where bit images inked the page, the passes of one picture or code joined into one area:
// images closer than a pin pitch belong together.
struct GraphicArea {
    // Right and bottom lie just past the last inked column and dot, so right - left is the full
    // width.
    PaperLength left, top, right, bottom;
};

// Two spans meet when each begins no later than the other ends. With the reach of 1/72 inch, a
// pass that ends at 8/72 inch joins one that begins at 9/72 but not one at 10/72.
bool Touch(const GraphicArea& a, const GraphicArea& b) {
    const PaperLength reach = InchFraction(1, 72);
    return a.left <= b.right + reach && b.left <= a.right + reach && a.top <= b.bottom + reach && b.top <= a.bottom + reach;
}

// The rectangle of an image's fired dots, or nothing for an image without any.
std::optional<GraphicArea> InkedArea(const PrintedImage& image) {
    const auto bytes = static_cast<std::size_t>(image.bytesPerColumn);
    int firstDot = image.dotsPerColumn, lastDot = -1, firstColumn = -1, lastColumn = -1;
    for (std::size_t column = 0; column * bytes < image.data.size(); ++column)
        for (int dot = 0; dot < image.dotsPerColumn && dot / 8 < image.bytesPerColumn; ++dot) {
            // The top dot is the highest bit of a column's first byte: dot 0 is bit 7 there, dot
            // 10 is bit 5 of the second byte.
            if (!(static_cast<std::uint8_t>(image.data[column * bytes + static_cast<std::size_t>(dot / 8)]) >> (7 - dot % 8) & 1)) continue;
            firstDot = std::min(firstDot, dot);
            lastDot = std::max(lastDot, dot);
            if (firstColumn < 0) firstColumn = static_cast<int>(column);
            lastColumn = static_cast<int>(column);
        }
    if (lastDot < 0) return std::nullopt;
    return GraphicArea{image.x + firstColumn * image.columnWidth, image.y + firstDot * image.dotPitch,
                       image.x + (lastColumn + 1) * image.columnWidth, image.y + (lastDot + 1) * image.dotPitch};
}

std::vector<GraphicArea> GraphicAreas(const Page& page) {
    std::vector<GraphicArea> areas;
    for (const PrintedImage& image : page.images) {
        std::optional<GraphicArea> inked = InkedArea(image);
        if (!inked) continue;
        GraphicArea area = *inked;
        // An area this one reaches takes it in, and what the two now reach together.
        for (auto other = areas.begin(); other != areas.end();) {
            if (!Touch(area, *other)) {
                ++other;
                continue;
            }
            area = {std::min(area.left, other->left), std::min(area.top, other->top), std::max(area.right, other->right),
                    std::max(area.bottom, other->bottom)};
            areas.erase(other);
            // Back to the start: the grown area may now reach one that was passed before, and
            // erase has invalidated the iterator. Each merge removes an area, so this ends, and no
            // two areas left in the list touch.
            other = areas.begin();
        }
        areas.push_back(area);
    }
    return areas;
}

std::string SizeText(const GraphicArea& area) {
    std::string width = MillimetreText(area.right - area.left, 0);
    // Cuts " mm" off the width, so that the unit stands once: 12,7 x 4,9 mm.
    return width.substr(0, width.size() - 3) + " x " + MillimetreText(area.bottom - area.top, 0);
}

// The areas that begin at one height as a line of their own: each marked where it lies
// across, their sizes after them.
std::string AreasText(const std::vector<GraphicArea>& areas) {
    std::string text, sizes;
    std::size_t column = 0;
    for (const GraphicArea& area : areas) {
        // Rounds the left edge down and the right edge up: 0.5 to 1 inch gives columns 5 to 9, and
        // even the thinnest area gets one mark. The areas have to come sorted by left edge; max
        // keeps first from falling behind column, where the subtraction below would wrap.
        auto first = std::max(column, static_cast<std::size_t>(area.left / kTextColumn));
        auto last = std::max(first + 1, static_cast<std::size_t>((area.right + kTextColumn - 1) / kTextColumn));
        text += std::string(first - column, ' ');
        for (column = first; column < last; ++column) text += kGraphicMark;
        sizes += (sizes.empty() ? "  Grafik " : ", ") + SizeText(area);
    }
    return text + sizes;
}

}  // namespace

void AppendPageText(std::string& out, const Page& page, std::size_t number, TextViewNotes& notes) {
    for (const PrintedCharacter& character : page.characters)
        if (character.download != kBuiltInCharacter) notes.downloadedCodes.insert(character.code);
    notes.graphics = notes.graphics || !page.images.empty();
    out += "Seite " + std::to_string(number) + " (" + MillimetreText(page.length, 0) + ")\n";
    std::vector<const PrintedCharacter*> characters;
    for (const PrintedCharacter& character : page.characters) characters.push_back(&character);
    // This sort and the one by x are stable, so characters on the same spot stay in the order the
    // page lists them, and LineText shows the last.
    std::stable_sort(characters.begin(), characters.end(),
                     [](const PrintedCharacter* a, const PrintedCharacter* b) { return a->y < b->y; });
    std::vector<std::pair<PaperLength, std::string>> lines;
    for (std::size_t start = 0; start < characters.size();) {
        std::size_t end = start;
        while (end < characters.size() && characters[end]->y == characters[start]->y) ++end;
        std::vector<const PrintedCharacter*> line(characters.begin() + static_cast<std::ptrdiff_t>(start),
                                                  characters.begin() + static_cast<std::ptrdiff_t>(end));
        std::stable_sort(line.begin(), line.end(), [](const PrintedCharacter* a, const PrintedCharacter* b) { return a->x < b->x; });
        lines.push_back({characters[start]->y, LineText(line)});
        start = end;
    }
    std::vector<GraphicArea> areas = GraphicAreas(page);
    // Equal tops must lie side by side for the grouping below, and AreasText needs its areas from
    // left to right.
    std::stable_sort(areas.begin(), areas.end(), [](const GraphicArea& a, const GraphicArea& b) {
        return a.top != b.top ? a.top < b.top : a.left < b.left;
    });
    for (std::size_t start = 0; start < areas.size();) {
        std::size_t end = start;
        while (end < areas.size() && areas[end].top == areas[start].top) ++end;
        lines.push_back({areas[start].top, AreasText({areas.begin() + static_cast<std::ptrdiff_t>(start),
                                                      areas.begin() + static_cast<std::ptrdiff_t>(end)})});
        start = end;
    }
    // On equal heights the text line comes before the graphics line, since it was added first and
    // the sort is stable.
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [y, text] : lines) out += MillimetreText(y, 8) + " |" + text + "\n";
}

std::string NotesText(const TextViewNotes& notes) {
    std::string text;
    if (!notes.downloadedCodes.empty()) {
        text += std::string(kDownloadMark) + " = geladenes Zeichen, Code";
        for (int code : notes.downloadedCodes) text += " " + std::to_string(code);
        text += "\n";
    }
    if (notes.graphics) text += std::string(kGraphicMark) + " = Grafik (Bitbild, etwa ein Code)\n";
    return text;
}

std::string TextView(const PrintedPaper& paper) {
    std::string out;
    TextViewNotes notes;
    const std::size_t pages = PagesToShow(paper);
    for (std::size_t page = 0; page < pages; ++page) AppendPageText(out, paper.pages[page], page + 1, notes);
    return out + NotesText(notes);
}

}  // namespace yal::punktor
