/*
 * Drives the calculator through the whole workbench: each windowed test starts the application,
 * posts the command, then feeds keys or clicks and compares what stands on the screen. The helpers
 * turn button columns and rows into screen places and find the calculators among the desktop's
 * views. Checks run as steps between the inputs, so their order in a test is the order of the
 * user's actions, and state left by one step is the start of the next. A last test checks the help
 * lines without a window.
 */
#include <gtest/gtest.h>

#include "platform/terminal/input_event.hpp"
#include "platform/testing/screen_picture.hpp"
#include "tui/desktop.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/tests/workbench_fixture.hpp"
#include "workbench/tools/calculator_help.hpp"
#include "workbench/tools/calculator_window.hpp"

namespace yal::workbench {
namespace {

namespace key = platform::key;

// The calculator stands at desktop column 7, row 1: screen row 2.
constexpr int kLeft = 7, kTop = 2;
// Window row 2 holds the display, so it is read from screen row 4, columns 50 to 67. These places
// must move together with the window's layout.
constexpr int kDisplayRow = kTop + 2, kDisplayLeft = kLeft + 43, kDisplayWidth = 18;

class CalculatorWindows : public testing::WorkbenchTest {
protected:
    // Leaves Start to the caller, so that a test can open a second calculator in the same running
    // application.
    void Open() {
        terminal.Then([this] { app->PostCommand(cmCalculator); });
        terminal.Idle();
    }
    // Reads the screen and not a state: with several calculators standing at the same place, this
    // is the text of the one in front.
    std::string Display() const { return Text(kDisplayRow, kDisplayLeft, kDisplayWidth); }
    // The screen place of a button of the right block (digits and operators).
    static tui::Point NumberButton(int column, int row) { return {kLeft + 42 + 5 * column + 1, kTop + 4 + 2 * row}; }
    // Function buttons repeat every 9 columns and 2 rows. Column 2, row 0 gives x = 7 + 2 + 18 + 2
    // = 29 and y = 4, a place inside the ± button.
    static tui::Point FunctionButton(int column, int row) { return {kLeft + 2 + 9 * column + 2, kTop + 2 + 2 * row}; }
    // The cast drops the desktop's other subviews, such as the help window, so the size of the
    // result counts calculators only.
    std::vector<CalculatorWindow*> Calculators() const {
        std::vector<CalculatorWindow*> found;
        for (tui::View* view : app->desktop()->SubviewList())
            if (auto* calculator = dynamic_cast<CalculatorWindow*>(view)) found.push_back(calculator);
        return found;
    }
    // Null when another kind of window is in front, for instance the help; tests assert on it
    // before they use it.
    CalculatorWindow* Front() const { return dynamic_cast<CalculatorWindow*>(app->desktop()->current()); }
};

TEST_F(CalculatorWindows, TheWindowWithBothButtonBlocks) {
    Start();
    Open();
    terminal.Then([this] {
        EXPECT_TRUE(yal::testing::ShowsPicture(terminal.picture(), {kLeft, kTop, 65, 13}, R"(
╔═[■]════════════════ Rechner ══ H = Hilfe ═════════════════════╗
║                                                               ║
║   Del   ▄   ←    ▄   ±    ▄   %    ▄                     0    ║
║   ▀▀▀▀▀▀▀  ▀▀▀▀▀▀▀  ▀▀▀▀▀▀▀  ▀▀▀▀▀▀▀                          ║
║   Quad  ▄  Wurz  ▄ K=1/x  ▄   Pi   ▄     7  ▄ 8  ▄ 9  ▄ /  ▄  ║
║   ▀▀▀▀▀▀▀  ▀▀▀▀▀▀▀  ▀▀▀▀▀▀▀  ▀▀▀▀▀▀▀      ▀▀▀  ▀▀▀  ▀▀▀  ▀▀▀  ║
║  Log n  ▄  e^x   ▄ Z-Log  ▄  x^y   ▄     4  ▄ 5  ▄ 6  ▄ *  ▄  ║
║   ▀▀▀▀▀▀▀  ▀▀▀▀▀▀▀  ▀▀▀▀▀▀▀  ▀▀▀▀▀▀▀      ▀▀▀  ▀▀▀  ▀▀▀  ▀▀▀  ║
║  SIN r  ▄ COS r  ▄ TAN r  ▄ Hilfe  ▄     1  ▄ 2  ▄ 3  ▄ -  ▄  ║
║   ▀▀▀▀▀▀▀  ▀▀▀▀▀▀▀  ▀▀▀▀▀▀▀  ▀▀▀▀▀▀▀      ▀▀▀  ▀▀▀  ▀▀▀  ▀▀▀  ║
║   Grad  ▄  Rad   ▄ Out M  ▄  In M  ▄     0  ▄ .  ▄ =  ▄ +  ▄  ║
║   ▀▀▀▀▀▀▀  ▀▀▀▀▀▀▀  ▀▀▀▀▀▀▀  ▀▀▀▀▀▀▀      ▀▀▀  ▀▀▀  ▀▀▀  ▀▀▀  ║
╚═══════════════════════════════════════════════════════════════╝
)"));
    });
    Run();
}

// One running calculator goes through all these inputs, so each expectation also depends on the
// state the earlier ones left behind.
TEST_F(CalculatorWindows, ResultsStandRightAlignedInTheDisplay) {
    Start();
    Open();
    terminal.TypeText("2*Pi*1234=K");
    // 2 * π * 1234 is about 7753.45 and its reciprocal about 0.00012897483; ten decimals leave
    // 0.0001289748.
    terminal.Then([this] { EXPECT_EQ(Display(), "     0.0001289748 "); });
    terminal.TypeText("d9±");
    terminal.Then([this] { EXPECT_EQ(Display(), "               -9 "); });
    // The root of the -9 still in the display is undefined, which brings up the error state that
    // the next inputs try to leave.
    terminal.TypeText("=w");
    terminal.Then([this] { EXPECT_EQ(Display(), "      UNDEFINIERT "); });
    terminal.TypeText("123");  // nothing in the error state
    terminal.Then([this] { EXPECT_EQ(Display(), "      UNDEFINIERT "); });
    terminal.Key(key::Del);     // the Del key is no character: the display keeps its text
    terminal.TypeText("D");
    terminal.Then([this] { EXPECT_EQ(Display(), "                0 "); });
    // Esc and Enter belong to the calculator: back space and "=".
    terminal.TypeText("12+3");
    terminal.Key(key::Enter);
    terminal.Then([this] { EXPECT_EQ(Display(), "               15 "); });
    // After the result 15 a digit starts a new number, so the display holds 78 and not 1578. Esc
    // then takes off the 8 and must not close the window, as the check of Front shows.
    terminal.TypeText("78");
    terminal.Key(key::Esc);
    terminal.Then([this] {
        EXPECT_EQ(Display(), "                7 ");
        EXPECT_NE(Front(), nullptr);
    });
    Run();
}

TEST_F(CalculatorWindows, ButtonsPressedByTheMouseFeedTheCalculator) {
    Start();
    Open();
    // Column and row in the right block: (0, 1) is 4, (3, 3) is +, (1, 0) is 8 and (2, 3) is =.
    for (tui::Point button : {NumberButton(0, 1), NumberButton(3, 3), NumberButton(1, 0), NumberButton(2, 3)})
        terminal.Click(button.x, button.y);  // 4 + 8 =
    terminal.Then([this] {
        EXPECT_EQ(Display(), "               12 ");
        ASSERT_NE(Front(), nullptr);
        // The display keeps the focus; keys go on from here.
        EXPECT_EQ(Front()->current(), Front()->display());
    });
    terminal.Click(FunctionButton(0, 1).x, FunctionButton(0, 1).y);  // Quad of the operand 12
    terminal.Then([this] { EXPECT_EQ(Display(), "              144 "); });
    terminal.Click(FunctionButton(2, 0).x, FunctionButton(2, 0).y);  // ±
    terminal.Then([this] { EXPECT_EQ(Display(), "             -144 "); });
    // Typing after a function's result begins a new number and drops its minus sign: -144 becomes
    // 123, and ← leaves 12.
    terminal.TypeText("123");
    terminal.Click(FunctionButton(1, 0).x, FunctionButton(1, 0).y);  // ← removes the last digit
    terminal.Then([this] { EXPECT_EQ(Display(), "               12 "); });
    Run();
}

// Guards against state shared between windows: the sum in the second calculator must leave the 111
// of the first as it was.
TEST_F(CalculatorWindows, EachCommandOpensAnIndependentCalculator) {
    Start();
    // Captured by reference, so that the step storing the pointer and the later steps comparing it
    // use this one variable.
    CalculatorWindow* first = nullptr;
    Open();
    terminal.Then([this, &first] { first = Front(); });
    terminal.TypeText("111");
    Open();
    terminal.TypeText("5*5=");
    terminal.Then([this, &first] {
        ASSERT_EQ(Calculators().size(), 2u);
        EXPECT_NE(Front(), first);
        EXPECT_EQ(Display(), "               25 ");
        EXPECT_EQ(DisplayText(first->state()), " 111");
    });
    // The first calculator was left in the middle of a number, so the 2 is appended to 111 and
    // gives 1112 instead of starting afresh.
    terminal.Key(key::F(6));  // the other window
    terminal.TypeText("2");
    terminal.Then([this, &first] {
        EXPECT_EQ(Front(), first);
        EXPECT_EQ(Display(), "             1112 ");
    });
    Run();
}

TEST_F(CalculatorWindows, TheHelpWindowWithF5AndF6) {
    Start();
    Open();
    // The 7 is there for later: h must open the help without touching the number, so that an 8
    // typed after the return makes 78.
    terminal.TypeText("7h");
    terminal.Then([this] {
        // From desktop column 2, row 12 to column 78, row 23.
        EXPECT_TRUE(yal::testing::ShowsPicture(terminal.picture(), {2, 13, 76, 11}, R"(
╔═[■]════════════ Hilfe zum Rechner ══ alles zeigen mit F5 ════════════[↑]═╗
║  [%]: y% von x = x*y%, x * 100/y = x/y%, x+y%, x-y%                      ▲
║  [±]: + u. - mit Shift -,  [K]: Kehrwert,  = ist "=" oder Eingabetaste   ■
║  [Pi]: x+(-*/)Pi, die Zahl Pi erzeugen: 0+[Pi] oder 1*[Pi]               ▒
║  [Rad]: Grad in Rad, [Grad]: Rad in Grad, r = Radiant                    ▒
║  [x^y]: für x hoch y eingeben x=y(Taste [x^y])                           ▒
║  [In M] : Ergebnis speichern mit =[In M]                                 ▒
║  [Out M]: gespeicherte Zahl verwenden mit +(-*/)[Out M]                  ▒
║  Eingabe für K,SIN etc.: x=Taste(oder 1.Buchstabe)                       ▒
║  [Del] löscht auch [M], Backspace oder ESC nur das Display               ▼
╚═◄■▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒►─┘
)"));
    });
    terminal.Key(key::F(5));  // all of it
    terminal.Then([this] {
        EXPECT_EQ(Text(1, 0, 5), "╔═[■]");
        // The frame takes column 0, then come two blanks, 50 characters of text and 25 of padding:
        // 77 in all, so the whole 75-character line is visible.
        EXPECT_EQ(Text(2, 1, 77), "  " + std::string("[%]: y% von x = x*y%, x * 100/y = x/y%, x+y%, x-y%") + std::string(25, ' '));
        // The first help line is on screen row 2, so row 20 shows the 19th and row 22 the 21st,
        // the last.
        EXPECT_EQ(Text(20, 1, 20), "  Erg = 1.4426212477");
        EXPECT_EQ(Text(22, 1, 76), "  Fenstergröße umschalten mit F5, Zwischen Hilfe und Rechner wechseln mit F6");
        // The last line in the second colour.
        EXPECT_NE(Attr(3, 22), Attr(3, 20));
    });
    terminal.Key(key::F(6));  // back to the calculator
    terminal.TypeText("8");
    terminal.Then([this] {
        ASSERT_NE(Front(), nullptr);
        EXPECT_EQ(DisplayText(Front()->state()), " 78");
    });
    // Only the calculator turns an h into a help request, so this step needs the F6 above to have
    // brought it back to the front.
    terminal.TypeText("h");  // the open help comes to the front, no second one
    terminal.Then([this] {
        int helps = 0;
        for (tui::View* view : app->desktop()->SubviewList()) helps += dynamic_cast<CalculatorHelpWindow*>(view) != nullptr;
        EXPECT_EQ(helps, 1);
        EXPECT_NE(dynamic_cast<CalculatorHelpWindow*>(app->desktop()->current()), nullptr);
    });
    Run();
}

// The size in bytes equals the number of characters only because the lines are CP437, where an
// umlaut is one byte; UTF-8 text would fail here.
TEST(CalculatorHelp, TwentyOneLinesOfSeventyFiveCharacters) {
    ASSERT_EQ(CalculatorHelpLines().size(), 21u);
    for (const std::string& line : CalculatorHelpLines()) EXPECT_EQ(line.size(), 75u) << line;
}

}  // namespace
}  // namespace yal::workbench
