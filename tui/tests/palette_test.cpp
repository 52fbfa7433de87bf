/*
 * Runs the demonstration program once for each of four colour sets and checks that screen cells
 * carry the palette entry meant for their part of the picture. Bytes turns a hex listing into a
 * palette string, PaletteApp hands that string to the program through GetPalette, and the fixture
 * installs it before Init. The tests then compare attributes at fixed screen positions with
 * 1-based entry numbers, so a change in the demonstration layout moves the probes as well.
 */
#include <array>
#include <sstream>

#include "tui/palette.hpp"
#include "tui/tests/demo_fixture.hpp"

namespace yal::tui::testing {
namespace {

// The workbench's four colour sets, written as the bytes they are.
std::string Bytes(std::string_view hex) {
    std::string out;
    std::istringstream in{std::string(hex)};
    // The target must be an integer type: extraction into a char would read one character instead
    // of a hex number.
    unsigned value;
    while (in >> std::hex >> value) out += static_cast<char>(value);
    return out;
}

// Each set is two literals that the compiler joins, so the first must end in a blank. Without it
// the last and the next byte would be read as one number, such as 1370.
const std::array<std::string, 4> kColourSets = {
    Bytes("71 70 78 74 20 28 24 17 1F 1A 31 31 1E 71 00 37 3F 3A 13 13 3E 21 00 70 7F 7A 13 13 70 7F 00 70 7F 7A 13 13 "
          "70 70 7F 7E 20 2B 2F 78 2E 70 30 3F 3E 1F 2F 1A 20 72 31 31 30 2F 3E 31 13 00 00 37 3F 3A 13 13 30 3E 1E"),
    Bytes("70 30 38 34 6F 68 6E 78 7F 7F 70 0F 70 3F 00 37 3F 3A 13 13 3E 21 00 70 7F 7A 13 13 70 7F 00 70 3F 3F 13 13 "
          "30 30 3F 34 60 6A 6F 78 6E 30 30 3F 3E 1F 2F 1A 20 72 31 31 70 6F 7E 71 13 00 00 37 3F 3A 13 13 30 3E 1E"),
    Bytes("71 70 78 74 6F 68 6E 17 1F 1F 31 31 1F 70 00 37 3F 3A 13 13 3E 21 00 70 7F 7A 13 13 70 7F 00 70 7F 7A 13 13 "
          "70 70 7F 7E 47 4A 4E 78 4E 70 30 3F 3E 1F 2F 1A 20 72 31 31 30 6F 3E 31 17 00 00 37 3F 3A 13 13 30 3E 1E"),
    Bytes("71 70 78 74 4F 40 4E 30 3F 3F 70 07 30 17 00 37 3F 3A 13 13 3E 21 00 70 7F 7A 13 13 70 7F 00 70 74 7A 13 13 "
          "70 70 7F 7E 47 4A 4E 78 4E 70 30 3F 3E 1F 2F 1A 20 72 31 31 30 4F 3E 31 17 00 00 37 3F 3A 13 13 30 3E 1E"),
};

class PaletteApp : public demo::DemoApp {
public:
    using DemoApp::DemoApp;
    // The returned view points into `palette`, so the string must stay unchanged while the program
    // may still hold the view.
    std::string_view GetPalette() const override { return palette; }
    std::string palette;
};

class PaletteTest : public ::testing::TestWithParam<int> {
protected:
    // The palette is set before Init so that the views are first built and drawn with the chosen
    // set.
    PaletteTest() {
        app.palette = kColourSets[static_cast<std::size_t>(GetParam())];
        app.SetEndWhenInputRunsOut(true);
        app.Init();
    }
    // Entry n of the set (1-based, as the palette is numbered).
    std::uint8_t Entry(int n) const { return static_cast<std::uint8_t>(app.palette[static_cast<std::size_t>(n - 1)]); }
    std::uint8_t At(int x, int y) const { return Attr(terminal, x, y); }

    // The terminal is declared before the app because the app's constructor takes a reference to
    // it; members are built in this order and destroyed in reverse.
    platform::HeadlessTerminal terminal{80, 25};
    PaletteApp app{terminal};
};

TEST_P(PaletteTest, MenusAndStatusLineShowTheSetsBytes) {
    // Entry indexes the string without a range check, so a set of the wrong size must stop the
    // test before the first lookup.
    ASSERT_EQ(app.palette.size(), kApplicationPaletteSize);
    terminal.PushKey(GetAltCode('D'));
    app.Run();
    EXPECT_EQ(At(70, 10), Entry(1)) << "desktop";
    EXPECT_EQ(At(50, 0), Entry(2)) << "menu bar";
    EXPECT_EQ(At(9, 0), Entry(4)) << "bar short-cut";
    EXPECT_EQ(At(2, 0), Entry(7)) << "selected short-cut";
    EXPECT_EQ(At(4, 0), Entry(5)) << "selected";
    EXPECT_EQ(At(4, 3), Entry(2)) << "menu item";
    EXPECT_EQ(At(3, 3), Entry(4)) << "item short-cut";
    EXPECT_EQ(At(4, 7), Entry(3)) << "disabled item";
    EXPECT_EQ(At(1, 1), Entry(2)) << "menu frame";
    EXPECT_EQ(At(60, 24), Entry(2)) << "status line";
    EXPECT_EQ(At(1, 24), Entry(4)) << "status key";
}

TEST_P(PaletteTest, WindowsShowTheSetsBytes) {
    terminal.PushKey(platform::key::F(3));
    terminal.PushKey(platform::key::F(3));
    app.Run();
    // Window 2 (active) at screen (4,3)-(44,14) over passive window 1 at (2,2)-(42,13).
    EXPECT_EQ(At(4, 3), Entry(9)) << "active frame";
    EXPECT_EQ(At(7, 3), Entry(10)) << "frame icons";
    EXPECT_EQ(At(2, 2), Entry(8)) << "passive frame";
    EXPECT_EQ(At(6, 4), Entry(13)) << "window text";
    // The shadow is compared with a fixed attribute because it is the same in the four sets.
    // Column 44 is the first one to the right of the active window.
    EXPECT_EQ(At(44, 4), 0x08) << "shadow";
}

TEST_P(PaletteTest, DialogsShowTheSetsBytes) {
    terminal.PushKey(platform::key::F(4));
    app.Run();
    EXPECT_EQ(At(10, 3), Entry(33)) << "active dialog frame";
    EXPECT_EQ(At(13, 3), Entry(34)) << "close icon";
    EXPECT_EQ(At(31, 4), Entry(37)) << "static text";
    EXPECT_EQ(At(14, 8), Entry(38)) << "label";
    EXPECT_EQ(At(13, 8), Entry(40)) << "label short-cut";
    // The input line has the focus when the dialog opens, so its label differs from the others and
    // the list shows its passive colours.
    EXPECT_EQ(At(14, 6), Entry(39)) << "label of the focused input line";
    EXPECT_EQ(At(22, 6), Entry(50)) << "input line";
    EXPECT_EQ(At(51, 6), Entry(53)) << "history arrow";
    EXPECT_EQ(At(50, 6), Entry(54)) << "history sides";
    EXPECT_EQ(At(14, 9), Entry(47)) << "cluster";
    EXPECT_EQ(At(18, 9), Entry(49)) << "cluster short-cut";
    EXPECT_EQ(At(14, 14), Entry(59)) << "list, focused entry while the list is passive";
    EXPECT_EQ(At(14, 15), Entry(57)) << "list";
    EXPECT_EQ(At(37, 15), Entry(35)) << "scroll bar page";
    EXPECT_EQ(At(37, 14), Entry(36)) << "scroll bar arrow";
    EXPECT_EQ(At(26, 18), Entry(42)) << "default button";
    EXPECT_EQ(At(30, 18), Entry(45)) << "button short-cut";
    EXPECT_EQ(At(42, 18), Entry(41)) << "button";
    EXPECT_EQ(At(28, 19), Entry(46)) << "button shadow";
}

TEST_P(PaletteTest, FocusedControlsUseTheirSelectedEntries) {
    terminal.PushKey(platform::key::F(4));
    terminal.PushKey(GetAltCode('D'));
    terminal.Type("X");
    app.Run();
    // This probe needs the focused entry still in the top row after the typed X. The list now has
    // the focus, so the same cell uses entry 58 instead of 59.
    EXPECT_EQ(At(14, 14), Entry(58)) << "list, focused entry";
    terminal.PushKey(platform::key::F(4));
    terminal.PushKey(GetAltCode('O'));
    terminal.PushKey(platform::key::Tab);
    terminal.PushKey(platform::key::Tab);
    terminal.PushKey(platform::key::Tab);
    app.Run();
    EXPECT_EQ(At(26, 18), Entry(43)) << "focused button";
    EXPECT_EQ(At(42, 18), Entry(41));
}

// The values index kColourSets and must be extended together with it.
INSTANTIATE_TEST_SUITE_P(AllFourSets, PaletteTest, ::testing::Values(0, 1, 2, 3));

TEST(StandardPalettes, HaveTheClassicLayoutSize) {
    EXPECT_EQ(kColorPalette.size(), kApplicationPaletteSize);
    EXPECT_EQ(kBlackWhitePalette.size(), kApplicationPaletteSize);
    EXPECT_EQ(kMonochromePalette.size(), kApplicationPaletteSize);
    EXPECT_EQ(std::string(kColorPalette), kColourSets[0]) << "set 1 is the standard colour palette";
}

}  // namespace
}  // namespace yal::tui::testing
