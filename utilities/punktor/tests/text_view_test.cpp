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

// The passes of a code are one area, marked where it lies and with its inked size; an image
// of blank columns marks nothing.
TEST(TextView, GraphicsMarkTheirArea) {
    const PaperLength column = kInch / 120, pin = kInch / 72;
    std::string solid(60, '\xff');  // 60 columns of all 8 pins: half an inch
    Page page{kInch, kInch, {At(0, 0, 'A')},
              {PrintedImage{kInch / 2, kInch / 6, column, pin, 1, 8, solid},
               PrintedImage{kInch / 2, kInch / 6 + 6 * pin, column, pin, 1, 8, solid},  // the next pass: 14 pins in all
               PrintedImage{0, kInch / 2, column, pin, 1, 8, std::string(60, '\0')}}};
    PrintedPaper paper;
    paper.pages = {page};
    EXPECT_EQ(TextView(paper),
              "Seite 1 (25,4 mm)\n"
              "     0,0 mm |A\n"
              "     4,2 mm |     ▓▓▓▓▓  Grafik 12,7 x 4,9 mm\n"
              "▓ = Grafik (Bitbild, etwa ein Code)\n");
}

}  // namespace
}  // namespace yal::punktor
