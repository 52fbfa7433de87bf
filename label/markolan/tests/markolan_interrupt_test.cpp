#include <gtest/gtest.h>
#include <signal.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "label/exit_codes.hpp"
#include "label/markolan/tests/markolan_fixture.hpp"
#include "platform/testing/tmux_session.hpp"
#include "platform/testing/writer_faults.hpp"

namespace yal::label::testing {
namespace {

namespace fs = std::filesystem;
using yal::testing::ProgramCall;

// The labels of a run interrupted after they went to the printer are on paper with their
// numbers unstored; the next run printed them again without a word.
class MarkolanInterrupted : public MarkolanRun {
protected:
    void WriteSerialLabel() { WriteLabel({{header::LastSerialNumber, "100"}}, {"Nr ~SER_NR~"}); }
    std::string StoredSerial() { return ParseLabelFile(LabelBytes()).Header(header::LastSerialNumber); }
    fs::path Journal() const { return directory_ / "TEST.LAB.LAUF"; }
    // A print command that takes everything and then keeps the job open, as a slow spooler
    // does; it writes the id of its process group first.
    std::string SlowPrintCommand() const {
        return "|echo $$ > '" + (directory_ / "command.pid").string() + "'; cat >> '" + Printer().string() + "'; sleep 30";
    }
    pid_t CommandGroup() const { return std::stoi(yal::testing::ReadHostFile(directory_ / "command.pid")); }
    bool CommandGroupEnded() const {
        pid_t group = CommandGroup();
        for (int i = 0; i < 200; ++i) {
            if (::kill(-group, 0) != 0 && errno == ESRCH) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    void InterruptAfterTheLabels(int signal) {
        WriteSerialLabel();
        fs::remove(Printer());
        ProgramCall call{"markolan", {"TEST.LAB", "4"}, {{"YAL_LPT1", SlowPrintCommand()}}, "", directory_.path()};
        int end = yal::testing::RunProgramSignalledWhen(call, signal, [&] { return Printed().find("   104") != std::string::npos; });
        ASSERT_EQ(end, 128 + signal) << Printed();
    }
};

TEST_F(MarkolanInterrupted, ASignalEndsThePrintCommandAndTheNextRunWithoutATerminalPrintsNothing) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        ASSERT_NO_FATAL_FAILURE(InterruptAfterTheLabels(signal));
        EXPECT_TRUE(CommandGroupEnded()) << "signal " << signal;
        EXPECT_EQ(StoredSerial(), "100");
        EXPECT_EQ(yal::testing::ReadHostFile(Journal()), "LAUF 101 BIS 104\r\n");

        std::string printed = Printed();
        auto next = Run({"TEST.LAB", "4"});
        EXPECT_EQ(next.exitCode, exit_code::kRunInterrupted);
        EXPECT_NE(next.output.find("Lauf 101-104 wurde unterbrochen - ohne Terminal wird nichts gedruckt !"),
                  std::string::npos)
            << next.output;
        EXPECT_EQ(Printed(), printed);
        EXPECT_EQ(StoredSerial(), "100");
        EXPECT_TRUE(fs::exists(Journal()));
        fs::remove(Journal());
    }
}

// Reprints and test prints draw no numbers of the label file: they neither ask nor stop.
TEST_F(MarkolanInterrupted, ReprintsAndTestPrintsGoOnAndACompletedRunLeavesNoJournal) {
    ASSERT_NO_FATAL_FAILURE(InterruptAfterTheLabels(SIGTERM));
    EXPECT_EQ(Run({"TEST.LAB", "1", "/N"}, "500\n").exitCode, 0);
    EXPECT_NE(Printed().find("Nr    500"), std::string::npos);
    EXPECT_EQ(Run({"TEST.LAB", "1", "/P"}, "N\n").exitCode, 0);
    EXPECT_TRUE(fs::exists(Journal()));

    fs::remove(Journal());
    EXPECT_EQ(Run({"TEST.LAB", "2"}).exitCode, 0);
    EXPECT_EQ(StoredSerial(), "102");
    EXPECT_FALSE(fs::exists(Journal()));
}

// The range a run records is the one it draws, a code that carries the number included:
// one number per label, whether a text line or the code draws it.
TEST_F(MarkolanInterrupted, TheRecordedRangeCountsTheNumbersCodesDraw) {
    const std::vector<std::vector<std::string>> texts = {
        {"~CODE~128,2,1,~SER_NR~"}, {"Nr ~SER_NR~", "~CODE~128,2,1,~SER_NR~"}, {"~CODE~128,2,1,~SER_NR~", "Nr ~SER_NR~"}};
    for (const auto& text : texts) {
        std::string bytes = LabelFileBytes({{header::LastSerialNumber, "100"}, {header::TabStops, "10;"}}, {});
        bytes.insert(bytes.find(kLabelTextMarker), std::string(kCodesKey) + "J\r\n");
        for (const std::string& line : text) bytes += line + "\r\n";
        yal::testing::WriteHostFile(directory_ / "TEST.LAB", bytes);
        auto outcome = Run({"TEST.LAB", "4"}, "", {{"YAL_LPT1", "|cat >/dev/null; exit 1"}});
        EXPECT_EQ(outcome.exitCode, 29) << outcome.output;
        EXPECT_EQ(yal::testing::ReadHostFile(Journal()), "LAUF 101 BIS 104\r\n") << text.front();
        fs::remove(Journal());
    }
}

// A journal that holds no range names itself and stops the run: it is never taken for none.
TEST_F(MarkolanInterrupted, ADamagedJournalStopsTheRunAndNamesIt) {
    WriteSerialLabel();
    yal::testing::WriteHostFile(Journal(), "LAUF 101 BIS\r\n");
    auto outcome = Run({"TEST.LAB", "4"});
    EXPECT_EQ(outcome.exitCode, exit_code::kRunInterrupted);
    EXPECT_NE(outcome.output.find("Das Laufprotokoll TEST.LAB.LAUF ist unlesbar !"), std::string::npos) << outcome.output;
    EXPECT_EQ(Printed(), "");
}

// A run killed after it stored its number but before it removed its journal printed
// nothing that could come again: the journal goes without a question.
TEST_F(MarkolanInterrupted, AJournalWhoseRangeIsStoredIsRemovedWithoutAQuestion) {
    WriteLabel({{header::LastSerialNumber, "104"}}, {"Nr ~SER_NR~"});
    yal::testing::WriteHostFile(Journal(), "LAUF 101 BIS 104\r\n");
    auto outcome = Run({"TEST.LAB", "1"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_NE(Printed().find("Nr    105"), std::string::npos);
    EXPECT_FALSE(fs::exists(Journal()));
}

// markolan on a terminal of its own: a tmux pane on a server of this test's.
class MarkolanOnATerminal : public MarkolanInterrupted {
protected:
    void SetUp() override {
        if (!yal::testing::ToolAvailable("tmux")) GTEST_SKIP() << "tmux is not installed";
    }
    std::unique_ptr<yal::testing::TmuxSession> Start(const std::string& count, const std::string& port) {
        std::string command = "cd '" + directory_.path().string() + "' && YAL_LPT1=\"" + port + "\" '" +
                              yal::testing::BuiltProgram("markolan") + "' TEST.LAB " + count +
                              "; echo $? > exit.part; mv exit.part exit.txt; sleep 60";
        return std::make_unique<yal::testing::TmuxSession>(
            "serial-never-twice-" + directory_.path().filename().string(), command);
    }
    int ExitCode() {
        if (!yal::testing::WaitForFile(directory_ / "exit.txt")) return -1;
        return std::stoi(yal::testing::ReadHostFile(directory_ / "exit.txt"));
    }
};

TEST_F(MarkolanOnATerminal, AfterAKillTheNextRunAsksJStoresTheRangeAndGoesOnNKeepsTheNumber) {
    struct Case {
        const char* answer;
        const char* stored;
        const char* firstPrinted;
    };
    for (const Case& c : {Case{"j", "108", "Nr    105"}, Case{"n", "104", "Nr    101"}}) {
        // A kill that nothing can catch: the print command is left running, and ended here.
        ASSERT_NO_FATAL_FAILURE(InterruptAfterTheLabels(SIGKILL));
        ::kill(-CommandGroup(), SIGTERM);
        fs::remove(Printer());
        fs::remove(directory_ / "exit.txt");
        auto session = Start("4", Printer().string());
        ASSERT_TRUE(session->WaitFor("wurde unterbrochen")) << session->Screen();
        EXPECT_EQ(Printed(), "");  // nothing before the answer
        session->Type(c.answer);
        EXPECT_EQ(ExitCode(), 0) << c.answer;
        EXPECT_EQ(StoredSerial(), c.stored) << c.answer;
        EXPECT_NE(Printed().find(c.firstPrinted), std::string::npos) << c.answer << Printed();
        EXPECT_FALSE(fs::exists(Journal()));
    }
}

// J stores 104 under a new file: the run's lock has to move to it, or a run started while
// this one prints would lock the new file and print 105 to 108 once more.
TEST_F(MarkolanOnATerminal, AfterJTheLabelFileStaysLockedAgainstTheNextRun) {
    ASSERT_NO_FATAL_FAILURE(InterruptAfterTheLabels(SIGTERM));
    fs::remove(Printer());
    const std::string slow = "|cat >> '" + Printer().string() + "'; sleep 3";
    auto session = Start("4", slow);
    ASSERT_TRUE(session->WaitFor("wurde unterbrochen")) << session->Screen();
    session->Type("j");
    for (int i = 0; i < 400 && Printed().find("   108") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    auto next = Run({"TEST.LAB", "4"}, "", {{"YAL_LPT1", slow}, {"YAL_LABEL_WAIT", "60"}});
    EXPECT_NE(next.output.find("Labeldatei wird gerade von einem anderen Druck benutzt - warte ..."), std::string::npos)
        << next.output;
    EXPECT_EQ(ExitCode(), 0);
    EXPECT_EQ(next.exitCode, 0) << next.output;
    for (int number = 105; number <= 112; ++number) {
        std::string label = "Nr    " + std::to_string(number);
        std::size_t first = Printed().find(label);
        EXPECT_NE(first, std::string::npos) << number;
        EXPECT_EQ(Printed().find(label, first + 1), std::string::npos) << number << " printed twice";
    }
    EXPECT_EQ(StoredSerial(), "112");
}

}  // namespace
}  // namespace yal::label::testing
