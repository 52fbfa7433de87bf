#include <gtest/gtest.h>

#include "platform/terminal/input_event.hpp"
#include "platform/testing/screen_picture.hpp"
#include "tui/desktop.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/tests/workbench_fixture.hpp"
#include "workbench/tools/ascii_table.hpp"

namespace yal::workbench {
namespace {

namespace key = platform::key;
using platform::EventKind;
constexpr std::uint8_t kLeft = platform::mouse_button::Left;

// The table sits at the desktop's top left: its grid starts at screen column 1, row 2.
constexpr int kGridLeft = 1, kGridTop = 2, kReportRow = 11;

class AsciiTableWindows : public testing::WorkbenchTest {
protected:
    void Open() {
        Start();
        terminal.Then([this] { app->PostCommand(cmAsciiTable); });
        terminal.Idle();
    }
    AsciiTableWindow* Table() const { return dynamic_cast<AsciiTableWindow*>(app->desktop()->current()); }
    void ExpectCursor(AsciiCell cell, const std::string& report) {
        terminal.Then([this, cell, report] {
            ASSERT_NE(Table(), nullptr);
            EXPECT_EQ(Table()->grid()->cursorCell(), cell);
            EXPECT_EQ(terminal.picture().cursorColumn, kGridLeft + cell.column);
            EXPECT_EQ(terminal.picture().cursorRow, kGridTop + cell.row);
            EXPECT_EQ(Text(kReportRow, 1, 32), report);
        });
    }
};

TEST_F(AsciiTableWindows, TheWindowAndItsGlyphs) {
    Open();
    terminal.Then([this] {
        // The codes in rows of 32, the control codes as their screen glyphs; 255, a no-break
        // space, ends the last row.
        EXPECT_TRUE(yal::testing::ShowsPicture(terminal.picture(), {0, 1, 34, 12}, R"(
╔═[■]════ ASCII-Tabelle ═════════╗
║ ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼║
║ !"#$%&'()*+,-./0123456789:;<=>?║
║@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\]^_║
║`abcdefghijklmnopqrstuvwxyz{|}~⌂║
║ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ║
║áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐║
║└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀║
║αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■ ║
║                                ║
║ Zeich.:   Dezimal: 000 Hex: 00 ║
╚════════════════════════════════╝
)"));
    });
    ExpectCursor({0, 0}, " Zeich.:   Dezimal: 000 Hex: 00 ");
    // Tiling leaves it as it is.
    terminal.Key(platform::key::AltF(7));
    terminal.Then([this] { EXPECT_EQ(Text(12, 0, 34), "╚════════════════════════════════╝"); });
    Run();
}

TEST_F(AsciiTableWindows, KeysMoveTheCursorAndTheReportFollows) {
    Open();
    terminal.TypeText("a");
    ExpectCursor({1, 3}, " Zeich.: a Dezimal: 097 Hex: 61 ");
    terminal.Key(key::End);
    terminal.Key(key::Right);  // at column 31: stays
    ExpectCursor({31, 7}, " Zeich.: \u00a0 Dezimal: 255 Hex: ff ");
    terminal.Key(key::Up);
    ExpectCursor({31, 6}, " Zeich.: ▀ Dezimal: 223 Hex: df ");
    terminal.Key(key::F(12));  // a function key: code 0
    ExpectCursor({0, 0}, " Zeich.:   Dezimal: 000 Hex: 00 ");
    // Codes 3 and 13 are glyphs on the report line, not centring and a line break.
    terminal.Key(0x2E03);  // Ctrl-C
    ExpectCursor({3, 0}, " Zeich.: ♥ Dezimal: 003 Hex: 03 ");
    terminal.Key(key::Enter);
    ExpectCursor({13, 0}, " Zeich.: ♪ Dezimal: 013 Hex: 0d ");
    Run();
}

TEST_F(AsciiTableWindows, AClickAndADragWithTheButtonHeld) {
    Open();
    terminal.Click(kGridLeft + 2, kGridTop + 2);
    ExpectCursor({2, 2}, " Zeich.: B Dezimal: 066 Hex: 42 ");
    terminal.Mouse(EventKind::MouseDown, kGridLeft + 5, kGridTop + 1, kLeft);
    terminal.Mouse(EventKind::MouseMove, kGridLeft + 6, kGridTop + 1, kLeft);
    terminal.Then([this] { EXPECT_EQ(Table()->grid()->cursorCell(), (AsciiCell{6, 1})); });
    // Beyond the grid the cursor stays on the nearest cell.
    terminal.Mouse(EventKind::MouseMove, 60, 20, kLeft);
    terminal.Then([this] { EXPECT_EQ(Table()->grid()->cursorCell(), (AsciiCell{31, 7})); });
    terminal.Mouse(EventKind::MouseUp, 60, 20, 0);
    ExpectCursor({31, 7}, " Zeich.: \u00a0 Dezimal: 255 Hex: ff ");
    // Moving without the button does nothing.
    terminal.Mouse(EventKind::MouseMove, kGridLeft, kGridTop, 0);
    ExpectCursor({31, 7}, " Zeich.: \u00a0 Dezimal: 255 Hex: ff ");
    Run();
}

}  // namespace
}  // namespace yal::workbench
