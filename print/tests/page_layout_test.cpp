/*
 * Checks whole print jobs byte for byte, from text and settings through layout and driver to the
 * printed output. A table covers paging, margins, mode codes and line cutting. Separate tests
 * drive the layout and the copy by hand, with counting callbacks that stop or fail at a chosen
 * line, because the whole-job function offers no way to interrupt it.
 */
#include <gtest/gtest.h>

#include <string>

#include "print/driver_copy.hpp"
#include "print/page_layout.hpp"
#include "print/printer_driver.hpp"

namespace yal::print {
namespace {

using namespace std::string_literals;

// On pages of three this gives two full pages and a rest of one line, so breaks fall after L3 and
// L6.
const std::string kSevenLines = "L1\r\nL2\r\nL3\r\nL4\r\nL5\r\nL6\r\nL7\r\n";

PageSettings Settings(int linesPerPage, int topMargin, int leftMargin, int pageInches, std::uint16_t options) {
    return {linesPerPage, topMargin, leftMargin, pageInches, options};
}

// One job and its expected bytes. An empty driverFile parses to a single empty pair, which leaves
// the text unchanged.
struct LayoutCase {
    const char* name;
    std::string text;
    PageSettings settings;
    std::string driverFile;
    std::string printed;
};

TEST(PrintJobBytes, LayoutCases) {
    const std::uint16_t paged = option::FormFeed | option::PageNumbers;
    // Exactly 255 characters, with the one the driver must replace in last place: if the mode code
    // counted against the length, that character would be the one lost.
    const std::string line255 = std::string(254, 'x') + "\x84";
    // A page break prints the form feed on its own line and then topMargin + 1 empty lines, so
    // margin 0 shows one and margin 1 shows two. Expected texts holding \x00 need the s suffix,
    // since a plain literal would end at that byte. Literals are split before "A" because it would
    // otherwise be read as another hex digit of the escape. The options 0xFC are the sum of the
    // six mode bits from 4 to 128, without form feed or page numbers.
    const LayoutCase cases[] = {
        {"7 lines on pages of 3 with form feeds and page numbers", kSevenLines, Settings(3, 0, 0, 12, paged), "",
         "L1\r\nL2\r\nL3\r\n* Seite 1 *\r\n\x0C\r\n\r\nL4\r\nL5\r\nL6\r\n* Seite 2 *\r\n\x0C\r\n\r\nL7\r\n"},
        {"no form feeds: no page numbers either", kSevenLines, Settings(3, 0, 0, 12, option::PageNumbers), "",
         kSevenLines},
        {"form feeds without page numbers, top margin 1 on every page", "A\r\nB\r\nC\r\n",
         Settings(2, 1, 0, 12, option::FormFeed), "",
         "\x1B\x43\x00\x0C\r\nA\r\nB\r\n\x0C\r\n\r\n\r\nC\r\n"s},
        {"top margin 2 with 12 inches", "A\r\n", Settings(66, 2, 0, 12, 0), "", "\x1B\x43\x00\x0C\r\n\r\nA\r\n"s},
        {"page length 10 stays one line", "A\r\n", Settings(66, 1, 0, 10, 0), "", "\x1B\x43\x00\x0A\r\nA\r\n"s},
        {"page length 13 stays one line", "A\r\n", Settings(66, 1, 0, 13, 0), "", "\x1B\x43\x00\x0D\r\nA\r\n"s},
        {"left margin 10 with condensed and double-strike", "A\r\nB\r\n",
         Settings(66, 0, 10, 12, option::Condensed | option::DoubleStrike), "", "\x1B\x6C\x0A\x0F\x1B\x47" "A\r\nB\r\n"},
        {"left margin 13", "A\r\n", Settings(66, 0, 13, 12, 0), "", "\x1B\x6C\x0D" "A\r\n"},
        {"every mode code in order", "A\r\n", Settings(66, 0, 0, 12, 0xFC), "",
         "\x0F\x1B\x78\x01\x1B\x4D\x1B\x30\x1B\x78\x01\x1B\x70\x01\x1B\x47" "A\r\n"},
        {"a 255-character first line after mode codes is printed whole", line255 + "\r\n",
         Settings(66, 0, 0, 12, option::Condensed), "\x84\r\n[hex]7B\r\n",
         "\x0F" + std::string(254, 'x') + "{\r\n"},
        {"a 300-character line is printed as its first 255", std::string(300, 'y') + "\r\nz", Settings(66, 0, 0, 12, 0),
         "", std::string(255, 'y') + "\r\nz\r\n"},
        {"the driver sees page number lines and mode codes", "A\r\n", Settings(1, 0, 0, 12, paged | option::Elite),
         "S\r\ns\r\nM\r\nm\r\n", "\x1B\x6D" "A\r\n* seite 1 *\r\n\x0C\r\n\r\n"},
        {"mode codes of an empty text go out on a line of their own", "", Settings(66, 0, 0, 12, option::Condensed), "",
         "\x0F\r\n"},
        {"an empty text without mode codes prints nothing", "", Settings(66, 0, 0, 12, paged), "", ""},
        {"lines per page below 1 count as 66", "A\r\n", Settings(0, 0, 0, 12, paged), "", "A\r\n"},
    };
    // The case name is printed on a mismatch, as all cases share this one check.
    for (const LayoutCase& c : cases)
        EXPECT_EQ(PrintJobBytes(c.text, c.settings, ParseDriver(c.driverFile)), c.printed) << c.name;
}

// Runs the copy with a driver that changes nothing and marks a stopped copy in the text, so one
// comparison covers both the bytes and the way it ended.
std::string Copied(const PrintLayout& layout, const std::function<bool()>& shouldStop = {}) {
    std::string bytes;
    CopyResult result = CopyThroughDriver(layout, ParseDriver(""), [&](std::string_view piece) {
        bytes.append(piece);
        return Status();
    }, shouldStop);
    if (result.end == CopyEnd::Stopped) bytes += "<stopped>";
    return bytes;
}

TEST(PrintJob, EscInTheLayoutPassPrintsTheLinesUpToThere) {
    int asked = 0;
    // The third question comes after L3, when its page break is already laid out. The result
    // therefore still holds the form feed and the empty line after it.
    PrintLayout layout = LayOutText(kSevenLines, Settings(3, 0, 0, 12, option::FormFeed),
                                    [&asked] { return ++asked == 3; });
    EXPECT_TRUE(layout.stopped);
    EXPECT_EQ(Copied(layout), "L1\r\nL2\r\nL3\r\n\x0C\r\n\r\n");
}

TEST(PrintJob, EscInTheCopyPassStopsAtThatLine) {
    int asked = 0;
    PrintLayout layout = LayOutText(kSevenLines, Settings(66, 0, 0, 12, 0));
    EXPECT_FALSE(layout.stopped);
    // The question follows the write, so L2 is already out when the second answer stops the copy.
    EXPECT_EQ(Copied(layout, [&asked] { return ++asked == 2; }), "L1\r\nL2\r\n<stopped>");
}

TEST(PrintJob, AWriteFailureEndsTheCopyWithItsError) {
    PrintLayout layout = LayOutText(kSevenLines, Settings(66, 0, 0, 12, 0));
    int writes = 0;
    CopyResult result = CopyThroughDriver(layout, ParseDriver(""), [&writes](std::string_view) {
        return ++writes == 2 ? Status(Error{"Schreibfehler", 29}) : Status();
    });
    EXPECT_EQ(result.end, CopyEnd::WriteFailed);
    EXPECT_EQ(result.error.code, 29);
    // The count stays at 2 although five more lines were waiting: nothing is written after the
    // failure.
    EXPECT_EQ(writes, 2);
}

}  // namespace
}  // namespace yal::print
