#include <gtest/gtest.h>

#include <cmath>

#include "utilities/punktor/builtin_font.hpp"
#include "utilities/punktor/cairo_output.hpp"
#include "utilities/punktor/escp_interpreter.hpp"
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
    return DrawingOptions{mode, labels, 2 * kInch, std::nullopt, std::nullopt};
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

TEST(CairoOutput, DoubleHeightAndScriptsStandWhereThePinsPutThem) {
    // An H one inch in and down at 360 dpi; a 9-pin capital is 35 pixels tall.
    struct Case {
        const char* what;
        std::uint8_t style;
        int top, bottom;  // the rows of ink, from the print position
    } cases[] = {
        {"normal", 0, 0, 35},
        {"double height", kDoubleHeight, 0, 70},
        {"superscript", kSuperscript, 0, 23},
        {"subscript", kSubscript, 23, 47},
    };
    for (const Case& c : cases) {
        PrintedPaper paper = Paper({Page{3 * kInch, 0, {PrintedCharacter{kInch, kInch, kPica, 'H', c.style}}, {}}});
        Picture picture = OnlyPicture(paper, Narrow(), 360);
        int first = -1, last = -1;
        for (int y = 330; y < 460; ++y)
            if (picture.DarkInRow(y, 360, 396) > 0) {
                if (first < 0) first = y - 360;
                last = y - 360 + 1;
            }
        EXPECT_NEAR(first, c.top, 1) << c.what;
        EXPECT_NEAR(last, c.bottom, 1) << c.what;
    }
}

TEST(CairoOutput, ANationalSetDrawsItsOwnLetter) {
    BuiltInFont font;
    EXPECT_EQ(font.GlyphIndex(0, '{', NationalSet::Germany), font.GlyphIndex(0, 0x84, NationalSet::Usa));  // ä
    EXPECT_EQ(font.GlyphIndex(1, '~', NationalSet::Germany), font.GlyphIndex(1, 0xE1, NationalSet::Usa));  // ß
    EXPECT_EQ(font.GlyphIndex(0, '#', NationalSet::Uk), font.GlyphIndex(0, 0x9C, NationalSet::Usa));       // £
    EXPECT_NE(font.GlyphIndex(0, '{', NationalSet::Germany), font.GlyphIndex(0, '{', NationalSet::Usa));
    EXPECT_NE(font.GlyphIndex(0, '|', NationalSet::Legal), font.GlyphIndex(0, '|', NationalSet::Usa));     // ®, not in CP437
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

using namespace std::string_literals;

std::string Count(int columns) { return std::string{static_cast<char>(columns & 0xFF), static_cast<char>(columns >> 8)}; }

Picture DrawnStream(const std::string& stream, PinCount pins, double dpi, std::optional<double> dotMillimetres = std::nullopt) {
    PrinterSettings settings;
    settings.pins = pins;
    DrawingOptions options = Narrow();
    options.dotMillimetres = dotMillimetres;
    return OnlyPicture(InterpretEscp(stream, settings), options, dpi);
}

// A box as the heads print one solid: on 9 pins three passes 1/216 inch apart per band of
// 8/72 inch (120 columns per inch), on 24 pins bands of 24 dots at 180 columns per inch.
TEST(CairoOutput, OverlappingDotsMergeIntoSolidInk) {
    std::string nine;
    for (int band = 0; band < 3; ++band) {
        for (int pass = 0; pass < 3; ++pass)
            nine += "\x1b*\x01"s + Count(120) + std::string(120, '\xff') + "\r\x1bJ\x01";
        nine += "\x1bJ\x15";
    }
    std::string twentyFour = "\x1b" "3\x18"s;
    for (int band = 0; band < 3; ++band) twentyFour += "\x1b*\x27"s + Count(180) + std::string(3 * 180, '\xff') + "\r\n";
    struct Case {
        const char* what;
        std::string stream;
        PinCount pins;
        double columns, lastRow;  // in inches: the centres of the last column and row
    } cases[] = {
        {"9 pins", nine, PinCount::Nine, 119.0 / 120, 2.0 / 216 + 2 * 24.0 / 216 + 7.0 / 72},
        {"24 pins", twentyFour, PinCount::TwentyFour, 179.0 / 180, 2 * 24.0 / 180 + 23.0 / 180},
    };
    for (const Case& c : cases) {
        Picture picture = DrawnStream(c.stream, c.pins, 300);
        ASSERT_TRUE(picture.Valid()) << c.what;
        // From the first dot's centre to the last one's, where the ink must be closed.
        int left = 1, top = 1, right = static_cast<int>(c.columns * 300), bottom = static_cast<int>(c.lastRow * 300);
        EXPECT_GT(picture.DarkShare(left, top, right, bottom), 0.99) << c.what;
    }
}

TEST(CairoOutput, AOneColumnLineIsOneWireWideAtEveryDensity) {
    struct Case {
        const char* what;
        std::string image;  // the command and one column of dots
        PinCount pins;
        int dotsPerInch;    // down the column
        std::optional<double> dot;
        double millimetres;
    } cases[] = {
        {"9 pins, 60 per inch", "\x1b*\x00\x01\x00\xff"s, PinCount::Nine, 72, {}, 0.34},
        {"9 pins, 120 per inch", "\x1b*\x01\x01\x00\xff"s, PinCount::Nine, 72, {}, 0.34},
        {"9 pins, 240 per inch", "\x1b*\x03\x01\x00\xff"s, PinCount::Nine, 72, {}, 0.34},
        {"9 pins, 72 per inch", "\x1b*\x05\x01\x00\xff"s, PinCount::Nine, 72, {}, 0.34},
        {"9-pin graphics", "\x1b^\x01\x01\x00\xff\x80"s, PinCount::Nine, 72, {}, 0.34},
        {"24 pins, 8 dots at 60 per inch", "\x1b*\x00\x01\x00\xff"s, PinCount::TwentyFour, 60, {}, 0.20},
        {"24 pins, 60 per inch", "\x1b*\x20\x01\x00\xff\xff\xff"s, PinCount::TwentyFour, 180, {}, 0.20},
        {"24 pins, 180 per inch", "\x1b*\x27\x01\x00\xff\xff\xff"s, PinCount::TwentyFour, 180, {}, 0.20},
        {"24 pins, 360 per inch", "\x1b*\x28\x01\x00\xff\xff\xff"s, PinCount::TwentyFour, 180, {}, 0.20},
        {"a worn ribbon's dot", "\x1b*\x00\x01\x00\xff"s, PinCount::Nine, 72, 0.5, 0.5},
    };
    for (const Case& c : cases) {
        Picture picture = DrawnStream("\x1b$\x3c\x00"s + c.image, c.pins, 600, c.dot);  // an inch in
        ASSERT_TRUE(picture.Valid()) << c.what;
        // Across the line at the height of its second dot's centre.
        int row = static_cast<int>(1.5 * 600 / c.dotsPerInch);
        EXPECT_NEAR(picture.DarkInRow(row, 550, 700), c.millimetres / 25.4 * 600, 1.5) << c.what;
    }
}

TEST(CairoOutput, LabelOutlinesAndPerforationsOnALongSheet) {
    Page first{kInch, kInch, {PrintedCharacter{0, 0, kPica, 'A', 0}}, {}};
    Page second{kInch, kInch / 2, {PrintedCharacter{0, kInch / 4, kPica, 'B', 0}}, {}};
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
