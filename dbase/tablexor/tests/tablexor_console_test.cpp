/*
 * Runs RunTablexor inside the test process against a headless terminal, so that keys can be queued
 * beforehand and the window read afterwards. A test pushes its keys and calls Run, which gathers
 * the window's rows into window_; it then checks those rows, the exit code and, where it matters,
 * the text file in a temporary directory. The last test does without the fixture and raises a real
 * SIGINT to check the break key switch.
 */
#include <gtest/gtest.h>

#include <csignal>

#include "common/console.hpp"
#include "dbase/tablexor/tablexor.hpp"
#include "dbase/tests/table_builder.hpp"
#include "platform/terminal/break_key.hpp"
#include "platform/terminal/headless_terminal.hpp"
#include "platform/machine.hpp"
#include "platform/testing/program_run.hpp"
#include "platform/testing/text_checks.hpp"

namespace yal::dbase {
namespace {

using namespace std::string_literals;
using testing::TableBuilder;
using yal::testing::ReadHostFile;
using yal::testing::WriteHostFile;

using yal::testing::Contains;

// TABLEXOR on a terminal: the window, the progress line and the keyboard.
class TablexorOnTerminal : public ::testing::Test {
protected:
    // The override takes pointers to terminal_ and screen_, and the working directory is made from
    // directory_, so these members must stay declared in this order: they are built top down and
    // destroyed bottom up.
    TablexorOnTerminal() : machine_({nullptr, nullptr, nullptr, &terminal_, &screen_}), inDirectory_(directory_.path()) {
        WriteHostFile(directory_ / "KUNDEN.DBF", TableBuilder()
                                                    .Character("NAME", 10)
                                                    .Row("Meier     ")
                                                    .Row("Schulze   ")
                                                    .Row("Huber     ")
                                                    .Bytes());
    }
    int Run(std::vector<std::string> arguments) {
        Console console(ConsoleLayout::Window);
        int exitCode = RunTablexor(arguments, console);
        console.Flush();
        // Every row gets a line end, so a pattern such as "\nOK " matches only at the left edge of
        // the cut, and never in its first row. Rows are appended: a second Run in the same test
        // must clear window_ first.
        for (int row = 6; row <= 16; ++row) window_ += terminal_.RowUtf8(row).substr(7, 66) + "\n";
        return exitCode;
    }
    std::string Text() { return ReadHostFile(directory_ / "KUNDEN.TXT"); }

    platform::HeadlessTerminal terminal_;
    platform::CellScreen screen_;
    platform::MachineOverride machine_;
    yal::testing::TemporaryDirectory directory_;
    yal::testing::WorkingDirectory inDirectory_;
    std::string window_;  // the window's rows at the end, blanks kept
};

TEST_F(TablexorOnTerminal, ProgressLineOverwritesItselfInTheWindow) {
    EXPECT_EQ(Run({"KUNDEN.DBF", "/F"}), 0);
    EXPECT_TRUE(Contains(window_, "\nTABLEXOR TEXT EXPORT  FORMAT A 12/1992 "));
    EXPECT_TRUE(Contains(window_, "\nDATA SET No.:      3 OF      3 ")) << window_;
    // If each data set had taken a line of its own, the count 2 would still stand above the 3.
    EXPECT_FALSE(Contains(window_, "DATA SET No.:      2"));
    EXPECT_TRUE(Contains(window_, "\nOK "));
    EXPECT_TRUE(Contains(Text(), "END IMPORT KUNDEN.DBF\r\n"));
}

TEST_F(TablexorOnTerminal, EscStopsTheTextFileAfterTheDataSet) {
    terminal_.PushKey(platform::key::Esc);
    EXPECT_EQ(Run({"KUNDEN.DBF", "/F"}), 0);
    EXPECT_TRUE(Contains(window_, "\nPROGRAM BREAK FROM USER..."));
    EXPECT_FALSE(Contains(window_, "\nOK "));
    std::string text = Text();
    // Esc was waiting before the run began, so row 1 of 3 is written whole and nothing follows it.
    // The s suffix keeps the six zero bytes that fill NAME to ten.
    EXPECT_TRUE(text.ends_with("\r\nDATA SET  #     1 /      3 \r\nNAME\0\0\0\0\0\0: Meier     \r\n"s));
    EXPECT_FALSE(Contains(text, "END IMPORT"));
}

TEST_F(TablexorOnTerminal, CtrlCDoesNotStopTheTextFile) {
    terminal_.PushKey(0x2E03, platform::shift::Ctrl);
    terminal_.PushKey('x');
    EXPECT_EQ(Run({"KUNDEN.DBF", "/F"}), 0);
    EXPECT_TRUE(Contains(window_, "\nOK "));
    EXPECT_TRUE(Contains(Text(), "END IMPORT KUNDEN.DBF\r\n"));
}

TEST_F(TablexorOnTerminal, ScreenModeWaitsForEnterAfterEachRow) {
    terminal_.PushKey(platform::key::Enter);
    terminal_.PushKey('x');  // dropped while waiting
    terminal_.PushKey(platform::key::Enter);
    terminal_.PushKey(platform::key::Enter);
    EXPECT_EQ(Run({"KUNDEN.DBF"}), 0);
    EXPECT_TRUE(Contains(window_, "\nKUNDEN.DBF 3 / 3  ")) << window_;
    EXPECT_TRUE(Contains(window_, "\nNAME      : Huber      "));
    EXPECT_TRUE(Contains(window_, "\n-> ENTER "));
    EXPECT_TRUE(Contains(window_, "\nEND OF DBASE-FILE "));
    EXPECT_FALSE(std::filesystem::exists(directory_ / "KUNDEN.TXT"));
}

TEST_F(TablexorOnTerminal, ScreenModeEndsOnEscOrCtrlBreak) {
    terminal_.PushKey(platform::key::Enter);
    terminal_.PushKey(platform::key::Esc);
    EXPECT_EQ(Run({"KUNDEN.DBF", "/x"}), 0);
    EXPECT_TRUE(Contains(window_, "\nKUNDEN.DBF 2 / 3 ")) << window_;
    EXPECT_FALSE(Contains(window_, "KUNDEN.DBF 3 / 3"));
    EXPECT_TRUE(Contains(window_, "\nPROGRAM BREAK FROM USER..."));

    // Otherwise "KUNDEN.DBF 2 / 3" from the first run would make the last check fail.
    window_.clear();
    terminal_.PushKey(0x2E03, platform::shift::Ctrl);
    EXPECT_EQ(Run({"KUNDEN.DBF"}), kBreakExitCode);
    EXPECT_TRUE(Contains(window_, "-> ENTER^C"));
    EXPECT_FALSE(Contains(window_, "KUNDEN.DBF 2 / 3"));
}

volatile std::sig_atomic_t gInterrupts = 0;
void CountInterrupt(int) { gInterrupts = gInterrupts + 1; }

TEST(BreakKey, InterruptIsIgnoredOnlyWhileSwitchedOff) {
    auto previous = std::signal(SIGINT, CountInterrupt);
    {
        platform::BreakKeyOff breakKeyOff;
        std::raise(SIGINT);
        EXPECT_EQ(gInterrupts, 0);
    }
    std::raise(SIGINT);
    // Exactly 1 shows that the signal raised inside the block was dropped, not held back and
    // delivered later.
    EXPECT_EQ(gInterrupts, 1);
    std::signal(SIGINT, previous);
}

}  // namespace
}  // namespace yal::dbase
