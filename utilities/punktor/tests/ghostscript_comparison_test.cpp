// Ghostscript's own dot-matrix drivers print a test page; punktor draws each of their
// streams, and its picture must be the union of round dots of the wire's size on exactly the
// pixels Ghostscript's own raster of the page sets at the driver's resolution: every fired
// dot inked, nothing inked beyond a dot's reach, solid areas solid.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "platform/testing/program_run.hpp"
#include "utilities/punktor/tests/picture.hpp"

namespace yal::punktor::testing {
namespace {

using yal::testing::RunProgram;
using yal::testing::RunShell;

constexpr double kPictureDpi = 720;
constexpr double kPageWidthInches = 4;
constexpr double kPageHeightInches = 3;

// A PBM (P4) picture: a bit per pixel, set for black.
struct Raster {
    int width = 0;
    int height = 0;
    std::vector<bool> black;
    bool At(int x, int y) const {
        return black[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
};

Raster ReadPbm(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    Raster raster;
    // Ghostscript puts a comment line after the magic number.
    in >> magic >> std::ws;
    while (in.peek() == '#') in.ignore(1 << 16, '\n');
    in >> raster.width >> raster.height;
    in.get();
    EXPECT_EQ(magic, "P4");
    const int rowBytes = (raster.width + 7) / 8;
    std::vector<char> row(static_cast<std::size_t>(rowBytes));
    for (int y = 0; y < raster.height && in.read(row.data(), rowBytes); ++y)
        for (int x = 0; x < raster.width; ++x)
            raster.black.push_back(static_cast<unsigned char>(row[static_cast<std::size_t>(x / 8)]) >> (7 - x % 8) & 1);
    raster.black.resize(static_cast<std::size_t>(raster.width) * static_cast<std::size_t>(raster.height));
    return raster;
}

struct Device {
    const char* name;
    int pins;
    double xDpi, yDpi;
    double pinPitchInches;
    double wireMillimetres;
};

// Where the dots of the raster land in the picture: a shift in whole raster pixels that the
// driver's margins make, found from the top left corner of the ink.
struct Placement {
    double x = 0, y = 0;  // picture pixels
};

class GhostscriptComparison : public ::testing::TestWithParam<Device> {
protected:
    void SetUp() override {
        if (!yal::testing::ToolAvailable("gs")) GTEST_SKIP() << "Ghostscript (gs) is not installed";
    }

    std::filesystem::path Page() const {
        return std::filesystem::path(YAL_SOURCE_DIR) / "utilities/punktor/tests/pages/test_page.ps";
    }

    // gs with its options, the test page, its output file, and PostScript run before the page.
    void RunGhostscript(const std::string& options, const std::string& output, const std::string& before = "",
                        const std::string& standardOutput = "/dev/null") {
        std::string call = "gs -q -dSAFER -dBATCH -dNOPAUSE " + options + " -sOutputFile='" +
                           (directory_ / output).string() + "' " + (before.empty() ? "" : "-c '" + before + "' -f ") +
                           "'" + Page().string() + "' >'" + standardOutput + "'";
        ASSERT_EQ(RunShell(call), 0) << call;
    }

    yal::testing::TemporaryDirectory directory_;
};

TEST_P(GhostscriptComparison, EveryFiredDotInkedAndNothingBeyondItsReach) {
    const Device& device = GetParam();
    const std::string driver = std::string("-sDEVICE=") + device.name;
    RunGhostscript(driver, "stream.prn");
    // The driver renders the page moved by its left and top margins (the head's first
    // position is the margin); the raster of the same page is moved by the same Margins, in
    // pixels, so that a margin of a fraction of a pixel rounds the same way.
    RunGhostscript(driver, "/dev/null", "currentpagedevice /.HWMargins get {=} forall",
                   (directory_ / "margins").string());
    std::ifstream marginText(directory_ / "margins");
    double left = 0, bottom = 0, right = 0, top = 0;
    ASSERT_TRUE(marginText >> left >> bottom >> right >> top);
    char shift[96], resolution[64];
    std::snprintf(shift, sizeof shift, "<< /Margins [%g %g] >> setpagedevice", -left * device.xDpi / 72,
                  -top * device.yDpi / 72);
    std::snprintf(resolution, sizeof resolution, "-sDEVICE=pbmraw -r%gx%g", device.xDpi, device.yDpi);
    RunGhostscript(resolution, "raster.pbm", shift);

    auto drawn = RunProgram({"punktor",
                             {"--png", "stream.png", "--dpi", "720", "--nadeln", std::to_string(device.pins),
                              "--seitenlaenge", "76,2", "--papierbreite", "101,6", "stream.prn"},
                             {},
                             "",
                             directory_.path()});
    ASSERT_EQ(drawn.exitCode, 0) << drawn.errors;
    EXPECT_EQ(drawn.errors, "");  // nothing unread, no column beyond the margin, no adjacent dot dropped
    Picture picture = Picture::FromFile((directory_ / "stream.png").string());
    ASSERT_TRUE(picture.Valid());
    const Raster raster = ReadPbm(directory_ / "raster.pbm");
    ASSERT_EQ(raster.width, static_cast<int>(kPageWidthInches * device.xDpi));
    ASSERT_EQ(raster.height, static_cast<int>(kPageHeightInches * device.yDpi));
    const std::vector<bool> dark = picture.DarkMask();
    const int width = picture.Width(), height = picture.Height();

    // The dot of raster pixel (i, j) stands at the centre of its column and half a pin
    // below the head position of its row; the driver's margins shift the whole page.
    const double across = kPictureDpi / device.xDpi, down = kPictureDpi / device.yDpi;
    const double radius = device.wireMillimetres / 25.4 * kPictureDpi / 2;
    int firstColumn = raster.width, firstRow = raster.height;
    for (int j = 0; j < raster.height; ++j)
        for (int i = 0; i < raster.width; ++i)
            if (raster.At(i, j)) {
                firstColumn = std::min(firstColumn, i);
                firstRow = std::min(firstRow, j);
            }
    ASSERT_LT(firstRow, raster.height) << "Ghostscript drew nothing";
    int inkLeft = width, inkTop = height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (dark[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]) {
                inkLeft = std::min(inkLeft, x);
                inkTop = std::min(inkTop, y);
            }
    ASSERT_LT(inkTop, height) << "punktor drew nothing";
    const double shiftColumns = std::round((inkLeft + radius - (firstColumn + 0.5) * across) / across);
    const double shiftRows =
        std::round((inkTop + radius - firstRow * down - device.pinPitchInches * kPictureDpi / 2) / down);

    // Each pixel's share of the dots: within a dot's reach (its radius and a pixel and a
    // half) it may be inked, well inside a dot (a pixel and a half in) it must be.
    std::vector<char> mayInk(dark.size(), 0), mustInk(dark.size(), 0);
    const double reach = radius + 1.5, core = radius - 1.5;
    for (int j = 0; j < raster.height; ++j)
        for (int i = 0; i < raster.width; ++i) {
            if (!raster.At(i, j)) continue;
            const double cx = (i + shiftColumns + 0.5) * across,
                         cy = (j + shiftRows) * down + device.pinPitchInches * kPictureDpi / 2;
            for (int y = static_cast<int>(cy - reach); y <= static_cast<int>(cy + reach) + 1; ++y)
                for (int x = static_cast<int>(cx - reach); x <= static_cast<int>(cx + reach) + 1; ++x) {
                    if (x < 0 || y < 0 || x >= width || y >= height) continue;
                    const double distance = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                    const std::size_t at =
                        static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
                    if (distance <= reach) mayInk[at] = 1;
                    if (distance <= core) mustInk[at] = 1;
                }
        }
    std::size_t missed = 0, stray = 0, fired = 0;
    for (std::size_t at = 0; at < dark.size(); ++at) {
        if (mustInk[at] && !dark[at]) ++missed;
        if (dark[at] && !mayInk[at]) ++stray;
        fired += mustInk[at];
    }
    EXPECT_GT(fired, 10000u);
    EXPECT_EQ(missed, 0u) << "pixels inside a fired dot left blank";
    EXPECT_EQ(stray, 0u) << "pixels inked beyond every dot's reach";

    // The solid box (48..112 x 76..120 points up from the page's foot) is solid inside.
    auto pictureX = [&](double points) {
        return static_cast<int>(((points - left) / 72 * device.xDpi + shiftColumns) * across);
    };
    auto pictureY = [&](double points) {
        return static_cast<int>(((kPageHeightInches - (points + top) / 72) * device.yDpi + shiftRows) * down);
    };
    EXPECT_GT(picture.DarkShare(pictureX(50), pictureY(118), pictureX(110), pictureY(78)), 0.99);
}

// The 9-pin drivers at 240 x 72 (high-density columns in two passes) and 240 x 216
// (three passes a band), the 24-pin one at 360 x 360 (two passes a band), and an ESC/P2
// one whose raster graphics are run-length compressed rows of 1/360 inch. (eps9mid is
// left out: it is made for heads that fire a pin in adjacent high-density columns, which
// the 9-pin heads here do not.)
INSTANTIATE_TEST_SUITE_P(Drivers, GhostscriptComparison,
                         ::testing::Values(Device{"epson", 9, 240, 72, 1.0 / 72, 0.34},
                                           Device{"eps9high", 9, 240, 216, 1.0 / 72, 0.34},
                                           Device{"lq850", 24, 360, 360, 1.0 / 180, 0.20},
                                           Device{"ap3250", 24, 360, 360, 1.0 / 360, 0.20}),
                         [](const ::testing::TestParamInfo<Device>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace yal::punktor::testing
