/*
 * Decides how pages are spread over sheets and where labels lie on them. LayOutSheets gives each
 * page a sheet of its own, or stacks all of them on one long sheet whose end is trimmed to the
 * last page's print and then extended to a whole label. The drawing code uses the resulting
 * positions, all in paper units.
 */
#include "utilities/punktor/sheet_layout.hpp"

#include <algorithm>
#include <cctype>

namespace yal::punktor {
namespace {

PaperLength SheetWidth(const PrintedPaper& paper, PaperLength paperWidth) {
    PaperLength width = paperWidth;
    for (const Page& page : paper.pages)
        for (const PrintedCharacter& character : page.characters) width = std::max(width, character.x + character.width);
    return width;
}

// How far down the last page of a long sheet must reach: to the head's lowest position and
// below every character printed on it.
PaperLength UsedLength(const Page& page, PinCount pins) {
    PaperLength used = page.reached;
    for (const PrintedCharacter& character : page.characters)
        used = std::max(used, character.y + (character.style & kDoubleHeight ? 2 : 1) * HeadSpan(pins));
    for (const PrintedImage& image : page.images) used = std::max(used, image.y + image.dotsPerColumn * image.dotPitch);
    // At least one head span is kept, but never more than the page's own length, which wins if the
    // two conflict.
    return std::min(std::max(used, HeadSpan(pins)), page.length);
}

PaperLength ToEndOfLabel(PaperLength length, const std::optional<LabelOutline>& labels) {
    if (!labels || labels->height <= 0 || length <= labels->top) return length;
    // Rounds up to whole labels. With top 10 and height 100, a length of 250 has begun a third
    // label and becomes 310, while 210 ends exactly on the second and stays.
    PaperLength started = (length - labels->top + labels->height - 1) / labels->height;
    return labels->top + started * labels->height;
}

}  // namespace

std::optional<SheetSize> SheetSizeNamed(const std::string& name) {
    // In whole points, as printer drivers give them, so that a queue's driver takes the
    // pages as they are.
    struct Named {
        const char* name;
        int width, height;
    } constexpr kSizes[] = {{"A3", 842, 1191}, {"A4", 595, 842}, {"A5", 420, 595}, {"LETTER", 612, 792}, {"LEGAL", 612, 1008}};
    std::string upper = name;
    // The cast matters because toupper is not defined for negative char values.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const Named& size : kSizes)
        if (upper == size.name) return SheetSize{InchFraction(size.width, 72), InchFraction(size.height, 72)};
    return std::nullopt;
}

std::vector<LabelBox> LabelBoxes(const Sheet& sheet, const LabelOutline& labels) {
    std::vector<LabelBox> boxes;
    // A height of zero would keep the outer loop from advancing, and a width of zero the inner one
    // from ending when across is 0.
    if (labels.width <= 0 || labels.height <= 0) return boxes;
    for (PaperLength top = labels.top; top + labels.height <= sheet.height; top += labels.height)
        for (int column = 0; labels.across == 0 || column < labels.across; ++column) {
            PaperLength left = labels.left + column * labels.width;
            // Only whole labels count. With left 10, width 300 and a sheet 800 wide, two fit, as a
            // third would end at 910.
            if (left + labels.width > sheet.width) break;
            boxes.push_back(LabelBox{left, top});
        }
    return boxes;
}

double DotDiameter(PinCount pins, const DrawingOptions& options) {
    double millimetres = options.dotMillimetres.value_or(pins == PinCount::Nine ? 0.34 : 0.20);
    return millimetres * kUnitsPerInch / 25.4;
}

std::vector<Sheet> LayOutSheets(const PrintedPaper& paper, const DrawingOptions& options) {
    const PaperLength width = SheetWidth(paper, options.paperWidth);
    const std::size_t count = PagesToShow(paper);
    std::vector<Sheet> sheets;
    if (options.mode == SheetMode::PagePerFormFeed) {
        for (std::size_t page = 0; page < count; ++page) {
            Sheet sheet{width, paper.pages[page].length, {PlacedPage{page, 0}}};
            // A named size changes the sheet alone; the page still starts at its top and is not
            // scaled.
            if (options.sheetSize) {
                sheet.width = options.sheetSize->width;
                sheet.height = options.sheetSize->height;
            }
            sheets.push_back(std::move(sheet));
        }
        return sheets;
    }
    Sheet sheet{width, 0, {}};
    for (std::size_t page = 0; page < count; ++page) {
        sheet.pages.push_back(PlacedPage{page, sheet.height});
        bool last = page + 1 == count;
        // Pages before the last keep their full length, so the next one starts at its form's top.
        // Two pages of 12 inches, the second used for 5, make a sheet of 17 inches.
        sheet.height += last ? UsedLength(paper.pages[page], paper.pins) : paper.pages[page].length;
    }
    sheet.height = ToEndOfLabel(sheet.height, options.labels);
    sheets.push_back(std::move(sheet));
    return sheets;
}

}  // namespace yal::punktor
