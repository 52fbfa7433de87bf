#include <gtest/gtest.h>

#include "utilities/punktor/cairo_output.hpp"
#include "utilities/punktor/tests/picture.hpp"

namespace yal::punktor {
namespace {

using testing::Picture;

constexpr PaperLength kInch = kUnitsPerInch;
constexpr PaperLength kPica = kInch / 10;

PrintedPaper Paper(std::vector<Page> pages) {
    PrintedPaper paper;
    paper.pages = std::move(pages);
    return paper;
}

// Paper two inches wide.
DrawingOptions Narrow(SheetMode mode = SheetMode::PagePerFormFeed, std::optional<LabelOutline> labels = std::nullopt) {
    return DrawingOptions{mode, labels, 2 * kInch};
}

Picture OnlyPicture(const PrintedPaper& paper, const DrawingOptions& options, double dpi) {
    auto pictures = RenderPngs(paper, options, dpi);
    EXPECT_TRUE(pictures.ok());
    EXPECT_EQ(pictures->size(), 1u);
    return Picture::FromBytes(pictures->front());
}

TEST(CairoOutput, BuiltInCharactersFillTheirCellFromTheTopPin) {
    // An H at one inch in and one inch down, double width: its stems span the wide cell.
    PrintedPaper paper = Paper({Page{3 * kInch, 0, {PrintedCharacter{kInch, kInch, 2 * kPica, 'H', kUnderline}}, {}}});
    Picture picture = OnlyPicture(paper, Narrow(), 360);
    ASSERT_TRUE(picture.Valid());
    EXPECT_EQ(picture.Width(), 720);
    EXPECT_EQ(picture.Height(), 1080);
    auto ink = picture.FirstInk(340, 340, 440, 395);
    ASSERT_TRUE(ink);
    EXPECT_NEAR(ink->y, 360, 1);                     // the capital's top at the print position
    EXPECT_NEAR(ink->x, 360 + 0.11 * 72, 2);         // H's stem, in a cell of 72 pixels
    EXPECT_TRUE(picture.Dark(360 + 60, 360 + 20));  // the right stem, far out in the wide cell
    EXPECT_FALSE(picture.Dark(360 + 36, 360 + 10));
    // The underline on the ninth pin, across the whole cell.
    int underline = 360 + 8 * 5 + 2;
    EXPECT_TRUE(picture.Dark(362, underline));
    EXPECT_TRUE(picture.Dark(428, underline));
    EXPECT_FALSE(picture.Dark(436, underline));
}

TEST(CairoOutput, BitImagesDotByDot) {
    // Two columns 1/60 inch apart at one inch: the top pin in the first, the eighth in the
    // second, dots 1/72 inch apart.
    PrintedImage image{kInch, kInch, kInch / 60, kInch / 72, 1, 8, "\x80\x01"};
    PrintedPaper paper = Paper({Page{2 * kInch, 0, {}, {image}}});
    Picture picture = OnlyPicture(paper, Narrow(), 720);
    ASSERT_TRUE(picture.Valid());
    EXPECT_TRUE(picture.Dark(720 + 6, 720 + 5));        // column 1, pin 1
    EXPECT_FALSE(picture.Dark(720 + 6, 720 + 75));      // column 1, pin 8
    EXPECT_TRUE(picture.Dark(720 + 18, 720 + 75));      // column 2, pin 8
    EXPECT_FALSE(picture.Dark(720 + 18, 720 + 5));      // column 2, pin 1
}

TEST(CairoOutput, LabelOutlinesAndPerforationsOnALongSheet) {
    Page first{kInch, kInch, {PrintedCharacter{0, 0, kPica, 'A', 0}}, {}};
    Page second{kInch, kInch / 2, {}, {}};
    DrawingOptions options = Narrow(SheetMode::Continuous, LabelOutline{kInch / 2, kInch / 3, kInch / 10, 0});
    Picture picture = OnlyPicture(Paper({first, second}), options, 180);
    ASSERT_TRUE(picture.Valid());
    // Two pages, the second only as far as the head came (1.5 inch in all), then on to the
    // end of the fifth label.
    EXPECT_EQ(picture.Height(), 300);
    auto outline = picture.FirstInk(0, 100, 60, 101);
    ASSERT_TRUE(outline);
    EXPECT_NEAR(outline->x, 18, 1);  // the first label 1/10 inch from the edge
    EXPECT_FALSE(picture.Dark(300, 100));
}

TEST(CairoOutput, APictureOrAPdfPagePerPage) {
    PrintedPaper paper = Paper({Page{kInch, kInch, {}, {}}, Page{2 * kInch, 5, {PrintedCharacter{0, 0, kPica, 'A', 0}}, {}}});
    auto pictures = RenderPngs(paper, Narrow(), 72);
    ASSERT_TRUE(pictures.ok());
    ASSERT_EQ(pictures->size(), 2u);
    EXPECT_EQ(Picture::FromBytes((*pictures)[1]).Height(), 144);

    auto pdf = RenderPdf(paper, Narrow());
    ASSERT_TRUE(pdf.ok());
    EXPECT_EQ(pdf->substr(0, 5), "%PDF-");
    EXPECT_NE(pdf->find("/MediaBox [ 0 0 144 144 ]"), std::string::npos);
}

TEST(CairoOutput, APictureTooLargeIsRefusedWithItsSize) {
    PrintedPaper paper = Paper({Page{100 * kInch, 99 * kInch, {}, {}}});
    auto pictures = RenderPngs(paper, Narrow(), 360);
    ASSERT_FALSE(pictures.ok());
    EXPECT_NE(pictures.error().message.find("720 x 36000"), std::string::npos);
}

}  // namespace
}  // namespace yal::punktor
