/*
 * Builds a small paper by hand and compares its whole text view, so order, columns, headings and
 * the closing note are checked together. At fills in a character with elite width and the built-in
 * font unless told otherwise.
 */
#include <gtest/gtest.h>

#include "utilities/punktor/text_view.hpp"

namespace yal::punktor {
namespace {

constexpr PaperLength kInch = kUnitsPerInch;
constexpr PaperLength kElite = kInch / 12;

PrintedCharacter At(PaperLength x, PaperLength y, std::uint8_t code, PaperLength width = kElite,
                    std::int32_t download = kBuiltInCharacter) {
    return PrintedCharacter{x, y, width, code, 0, download};
}

TEST(TextView, LinesByHeightCharactersByColumnDownloadsMarked) {
    PrintedPaper paper;
    paper.downloads.push_back(DownloadedCharacter{127, PinCount::Nine, 0, 12, {}});
    // Given out of order; a second line 1/6 inch down; a double-width character; ü in CP437.
    Page first{kInch, kInch, {At(2 * kElite, kInch / 6, 'B'), At(0, 0, 'A'), At(kElite, 0, 0x81), At(3 * kElite, 0, 127, kElite, 0),
                              At(0, kInch / 6, 'W', 2 * kElite)},
                {}};
    // Half an inch at 12 characters to the inch is column 6, hence the six spaces before the Z.
    Page second{kInch, 0, {At(kInch / 2, 0, 'Z')}, {}};
    // An empty last page, as a final form feed leaves it, must get no heading.
    Page afterLastFormFeed{kInch, 0, {}, {}};
    paper.pages = {first, second, afterLastFormFeed};
    EXPECT_EQ(TextView(paper),
              "Seite 1 (25,4 mm)\n"
              "     0,0 mm |Aü ▒\n"
              "     4,2 mm |W B\n"
              "Seite 2 (25,4 mm)\n"
              "     0,0 mm |      Z\n"
              "▒ = geladenes Zeichen, Code 127\n");
}

}  // namespace
}  // namespace yal::punktor
