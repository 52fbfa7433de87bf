#pragma once

#include <optional>
#include <string>
#include <vector>

#include "utilities/punktor/page_model.hpp"

namespace yal::punktor {

// Label stock drawn under the print: labels of this size (the step from one label to the
// next, gap included) side by side and one below the other, the first at left/top; as many
// across as the paper holds, or as many as across says.
struct LabelOutline {
    PaperLength width = 0;
    PaperLength height = 0;
    PaperLength left = 0;
    PaperLength top = 0;
    int across = 0;
};

enum class SheetMode { PagePerFormFeed, Continuous };

// A page of the printed paper placed on a sheet of the output, its top that far down.
struct PlacedPage {
    std::size_t page = 0;
    PaperLength top = 0;
};

struct SheetSize {
    PaperLength width = 0;
    PaperLength height = 0;
};

// The sheet sizes by their names (A3, A4, A5, Letter, Legal; case does not matter).
std::optional<SheetSize> SheetSizeNamed(const std::string& name);

// How the paper is shown: its width (fanfold of 9.5 inch by default; the head's leftmost
// position is its left edge), a sheet per page or one long sheet, label outlines.
struct DrawingOptions {
    SheetMode mode = SheetMode::PagePerFormFeed;
    std::optional<LabelOutline> labels;
    PaperLength paperWidth = InchFraction(19, 2);
    // The diameter of a printed dot in millimetres; without it the head's wire.
    std::optional<double> dotMillimetres;
    // Sheets of this size (A4 for a laser printer's label sheets), each page at its real
    // size from the top left corner; without it each sheet is as large as its page.
    std::optional<SheetSize> sheetSize;
    // PNG pictures in 256 shades of grey, a pixel as dark as the ink covers it, in place of
    // 1 bit: a gap narrower than a pixel between two bars still shows.
    bool greyPictures = false;
};

// A print wire leaves a round dot of its own diameter, whatever the density: 0.34 mm on a
// 9-pin head, 0.20 mm on a 24-pin one (a worn ribbon or another head: dotMillimetres).
double DotDiameter(PinCount pins, const DrawingOptions& options);

// One page of the PDF or one PNG picture.
struct Sheet {
    PaperLength width = 0;
    PaperLength height = 0;
    std::vector<PlacedPage> pages;
};

// The width of the lines of the label stock and of the perforations.
inline constexpr PaperLength kStockLineWidth = InchFraction(1, 144);

// The top left corner of each label outline that fits on the sheet.
struct LabelBox {
    PaperLength left = 0;
    PaperLength top = 0;
};
std::vector<LabelBox> LabelBoxes(const Sheet& sheet, const LabelOutline& labels);

// A sheet per page, or all pages one below the other on one long sheet (the last one only
// as far as the head came, or to the end of the label it came to). The sheets are as wide
// as the paper, or wider where a character stands further out. The empty pages at the end
// are left out.
std::vector<Sheet> LayOutSheets(const PrintedPaper& paper, const DrawingOptions& options);

}  // namespace yal::punktor
