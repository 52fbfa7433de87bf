/*
 * Runs print jobs in the whole workbench, driven by a scripted terminal. Steps and keys are queued
 * first and take effect in Run(), so checks of the screen sit inside queued steps, while checks of
 * the printed bytes may also follow Run(). One fixture replaces the printer ports with a fake that
 * records opens, status queries, bytes and finishes; the other keeps the host's ports and maps
 * LPT2 through an environment variable to a file, device, command or queue.
 */
#include <gtest/gtest.h>

#include "platform/cp437.hpp"
#include "platform/testing/fake_printer_ports.hpp"
#include "platform/terminal/input_event.hpp"
#include "platform/machine.hpp"
#include "platform/testing/cups_scheduler.hpp"
#include "platform/testing/program_run.hpp"
#include "tui/window.hpp"
#include "workbench/print/print_job.hpp"
#include "workbench/print/tests/print_workbench.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/workbench_state.hpp"

namespace yal::workbench {
namespace {

namespace key = platform::key;
using namespace std::string_literals;

// "Grüße\r\nKöln\r\n" in CP437.
const std::string kText = "Gr\x81\xE1" "e\r\nK\x94ln\r\n";
// ü and ß are neighbours and share one switch: ESC R 2, then } and ~, then ESC R 0. The ö gets its
// own pair around |. The s suffix keeps the zero bytes; without it the string would end at the
// first one.
const std::string kGermanBytes = "Gr\x1BR\x02}~\x1BR\x00" "e\r\nK\x1BR\x02|\x1BR\x00ln\r\n"s;

class PrintJobs : public testing::PrintWorkbench {
protected:
    PrintJobs() : machine_({.printers = &ports}) { WriteFile("BRIEF.TXT", kText); }

    // Writes the seven lines of the presets file: lines per page, two margins, page inches,
    // driver, port and the sum of the option bits.
    void UsePresets(const std::string& driver, const std::string& port, int options) {
        WritePresets("66\r\n0\r\n0\r\n12\r\n" + driver + "\r\n" + port + "\r\n" + std::to_string(options) + "\r\n");
    }
    // cmPrintSelected for a file, as the file dialog and the file manager send it.
    void PrintSelected(const std::string& name) {
        // name is captured by value because the step runs after this function has returned.
        terminal.Then([this, name] {
            app->state().SelectedFile = name;
            app->PostCommand(cmPrintSelected);
        });
        terminal.Idle();
    }
    void ExpectBox(const std::string& text) {
        terminal.Then([this, text] { EXPECT_NE(FindText(text).y, -1) << text << "\n" << Screen(); });
    }

    // The title of the window that stands while a job runs (it is 60 × 7), or "".
    std::string JobWindowTitle() const {
        for (tui::View* view : app->desktop()->SubviewList())
            if (auto* window = dynamic_cast<tui::Window*>(view); window && window->size().x == 60 && window->size().y == 7)
                return window->title;
        return "";
    }

    // Declared before machine_, which is given its address: the ports are built first and
    // destroyed last.
    platform::FakePrinterPorts ports;

private:
    platform::MachineOverride machine_;
};

TEST_F(PrintJobs, AFileGoesThroughTheGermanDriverToThePort) {
    UsePresets("DEUTSCH.DRV", "lpt2", 1);
    StartConfigured();
    PrintSelected(Dir() + "BRIEF.TXT");
    terminal.Then([this] {
        tui::Point name = FindText(Dir() + "BRIEF.TXT");
        ASSERT_NE(name.y, -1);
        EXPECT_EQ(FindText("drucken ?").y, name.y + 2);
        EXPECT_NE(FindText("ACHTUNG").y, -1);
    });
    terminal.Key(key::Enter);
    terminal.Then([this] {
        // The fake counts ports from zero, so LPT2 is index 1. The presets name it in small
        // letters, and the job must find it all the same.
        EXPECT_EQ(ports.received[1], kGermanBytes);
        EXPECT_EQ(ports.statusQueries, std::vector<int>{1});
        EXPECT_EQ(PresetsState().Presets.PresetPort, "lpt2") << "printing changed the presets";
    });
    Run();
}

// Esc answers the question before the port is touched, so neither a status query nor an open may
// have happened.
TEST_F(PrintJobs, AbbruchPrintsNothing) {
    UsePresets("DEUTSCH.DRV", "LPT1", 1);
    StartConfigured();
    PrintSelected(Dir() + "BRIEF.TXT");
    terminal.Key(key::Esc);
    Run();
    EXPECT_EQ(ports.opens, 0);
    EXPECT_TRUE(ports.statusQueries.empty());
}

// The status is asked before the port is opened, so opens stays 0. The title has to be checked
// before the second Enter, which closes the box and with it the job.
TEST_F(PrintJobs, APortThatIsNotReadyIsNamedWhileTheJobWindowStands) {
    UsePresets("DEUTSCH.DRV", "LPT1", 1);
    ports.status[0] = 0xD0;
    StartConfigured();
    PrintSelected(Dir() + "BRIEF.TXT");
    terminal.Key(key::Enter);
    ExpectBox("Der Drucker an LPT1 ist nicht bereit !");
    ExpectBox("Druckerstatus D0h");
    terminal.Then([this] { EXPECT_EQ(JobWindowTitle(), Dir() + "BRIEF.TXT"); });
    terminal.Key(key::Enter);
    terminal.Then([this] { EXPECT_EQ(JobWindowTitle(), ""); });
    Run();
    EXPECT_EQ(ports.opens, 0);
}

// Options of 256 set bit 8 alone, the reset box.
TEST_F(PrintJobs, TheResetComesFirstAndNeedsAReadyPrinter) {
    UsePresets("DUMMY.DRV", "LPT1", 256);
    StartConfigured();
    PrintSelected(Dir() + "BRIEF.TXT");
    terminal.Key(key::Enter);
    terminal.Then([this] {
        EXPECT_EQ(ports.received[0], "\x1B@" + kText);
        EXPECT_EQ(ports.finishes, 1) << "the reset and the text are one job";
        // Changed between two jobs of one run: the first finds the printer ready, the second must
        // stop at the reset, before the question. The fake collects the bytes of both, so an
        // unchanged received[0] at the end shows that nothing was added.
        ports.status[0] = 0x10;
    });
    PrintSelected(Dir() + "BRIEF.TXT");
    ExpectBox("Der Drucker ist nicht bereit");
    ExpectBox("Der Drucker ist belegt");
    terminal.Key(key::Enter);
    terminal.Then([this] { EXPECT_EQ(FindText("drucken ?").y, -1); });
    Run();
    EXPECT_EQ(ports.received[0], "\x1B@" + kText);
}

// A destination that is no port is opened as a file, and there is no printer status to ask for.
TEST_F(PrintJobs, AFileDestinationIsCreatedAnewWithoutAReadinessTest) {
    UsePresets("DEUTSCH.DRV", "C:\\OUT.PRN", 0);
    StartConfigured();
    PrintSelected("BRIEF.TXT");
    terminal.Key(key::Enter);
    Run();
    EXPECT_EQ(ports.files["C:\\OUT.PRN"], kGermanBytes);
    EXPECT_TRUE(ports.statusQueries.empty());
}

// The workbench starts anew for each case but the fake ports stay the same, so received[0] has to
// remain empty throughout. TREIBER is the driver directory made by the base fixture. The question
// still comes first, hence the Enter before the box.
TEST_F(PrintJobs, FailuresHaveTheirBoxesAndPrintNothing) {
    struct Case {
        const char* name;
        std::string driver, port, file, box;
    };
    const Case cases[] = {
        {"missing driver", "FEHLT.DRV", "LPT1", "BRIEF.TXT", "Kann den Druckertreiber nicht laden !"},
        {"missing text", "DUMMY.DRV", "LPT1", "FEHLT.TXT", "Kann die Datei nicht öffnen"},
        {"a directory as text", "DUMMY.DRV", "LPT1", "TREIBER", "Kann die Datei nicht öffnen"},
    };
    for (const Case& c : cases) {
        UsePresets(c.driver, c.port, 1);
        StartConfigured();
        PrintSelected(c.file);
        terminal.Key(key::Enter);
        ExpectBox(c.box);
        terminal.Key(key::Enter);
        Run();
        EXPECT_EQ(ports.received[0], "") << c.name;
    }
}

TEST_F(PrintJobs, ADestinationThatCannotBeCreatedIsReported) {
    UsePresets("DUMMY.DRV", "LPT1", 1);
    ports.failOpen = true;
    StartConfigured();
    PrintSelected("BRIEF.TXT");
    terminal.Key(key::Enter);
    ExpectBox("Kann den Drucker nicht finden");
    terminal.Key(key::Enter);
    Run();
}

// The failure comes when the job is closed, not when it is opened; finishes counts the failed
// attempt too.
TEST_F(PrintJobs, AJobTheQueueDoesNotTakeIsReported) {
    UsePresets("DUMMY.DRV", "LPT1", 1);
    ports.failFinish = true;
    StartConfigured();
    PrintSelected("BRIEF.TXT");
    terminal.Key(key::Enter);
    ExpectBox("Druckfehler an LPT1 !");
    terminal.Key(key::Enter);
    Run();
    EXPECT_EQ(ports.finishes, 1);
}

// The host's ports behind LPT2.
class HostPrintJobs : public testing::PrintWorkbench {
protected:
    // Prints BRIEF.TXT on LPT2 mapped to the destination and expects the job's error box.
    void ExpectPrintFailure(const std::string& destination) {
        // Must live until Run() has returned, as the job runs in there.
        yal::testing::EnvironmentVariable port("YAL_LPT2", destination);
        WriteFile("BRIEF.TXT", kText);
        WritePresets("66\r\n0\r\n0\r\n12\r\nDUMMY.DRV\r\nLPT2\r\n1\r\n");
        StartConfigured();
        terminal.Then([this] {
            app->state().SelectedFile = "BRIEF.TXT";
            app->PostCommand(cmPrintSelected);
        });
        terminal.Idle();
        terminal.Key(key::Enter);
        terminal.Then([this] {
            tui::Point box = FindText("Druckfehler an LPT2 !");
            ASSERT_NE(box.y, -1) << Screen();
            // The box text has two line breaks between its first line and the error's message, so
            // the message stands two rows below.
            EXPECT_NE(Row(box.y + 2).find_first_not_of(' ', box.x - 2), std::string::npos);
            EXPECT_NE(Row(box.y - 2).find("FEHLER"), std::string::npos);
        });
        terminal.Key(key::Enter);
        Run();
    }
};

TEST_F(HostPrintJobs, PrintingIntoTheTextTheDriverOrThePresetsIsRefused) {
    // Port names hold 12 characters: a driver with a short name.
    WriteFile("TREIBER/D", "x\r\ny\r\n");
    WriteFile("BRIEF.TXT", kText);
    yal::testing::EnvironmentVariable lpt2("YAL_LPT2", HostFile("YAL_PRN.CFG").string());
    // The first three name the files themselves, the presets file in small letters; LPT2 reaches
    // that file through the variable above.
    for (const std::string destination : {"BRIEF.TXT", "\\TREIBER\\D", "yal_prn.cfg", "LPT2"}) {
        // 257 = 256 + 1 also asks for the reset, so the refusal must come before ESC @ is written
        // into the file. The box is expected without an answer to the question.
        WritePresets("66\r\n0\r\n0\r\n12\r\nD\r\n" + destination + "\r\n257\r\n");
        const std::string presetsBefore = ReadFile("YAL_PRN.CFG");
        StartConfigured();
        terminal.Then([this] {
            app->state().SelectedFile = "BRIEF.TXT";
            app->PostCommand(cmPrintSelected);
        });
        terminal.Idle();
        terminal.Then([this, destination] {
            EXPECT_NE(FindText("In diese Datei wird nicht gedruckt:").y, -1) << destination << "\n" << Screen();
        });
        terminal.Key(key::Enter);
        Run();
        EXPECT_EQ(ReadFile("BRIEF.TXT"), kText) << destination;
        EXPECT_EQ(ReadFile("TREIBER/D"), "x\r\ny\r\n") << destination;
        EXPECT_EQ(ReadFile("YAL_PRN.CFG"), presetsBefore) << destination;
    }
}

// The reset was once a job of its own before the text's: two jobs in the queue, the first
// holding only ESC @.
TEST_F(HostPrintJobs, TheResetBeforeTheTextIsOneJobWithItBehindAPrintCommand) {
    // The command appends its input and then a JOBENDE line, so each start of it leaves one mark
    // and the jobs can be told apart in the file.
    yal::testing::EnvironmentVariable port("YAL_LPT2", "|{ cat; echo; echo JOBENDE; } >> '" + HostFile("jobs.out").string() + "'");
    WriteFile("BRIEF.TXT", kText);
    WritePresets("66\r\n0\r\n0\r\n12\r\nDUMMY.DRV\r\nLPT2\r\n256\r\n");
    StartConfigured();
    for (std::uint16_t answer : {key::Enter, key::Esc}) {
        terminal.Then([this] {
            app->state().SelectedFile = "BRIEF.TXT";
            app->PostCommand(cmPrintSelected);
        });
        terminal.Idle();
        terminal.Key(answer);
    }
    Run();
    // Printed: the reset and the text in one job; not printed: the reset still goes out.
    EXPECT_EQ(ReadFile("jobs.out"), "\x1B@" + kText + "\nJOBENDE\n" + "\x1B@\nJOBENDE\n");
}

TEST_F(HostPrintJobs, TheResetBeforeTheTextIsOneJobWithItOnACupsQueue) {
    std::string whyNot;
    auto scheduler = yal::testing::CupsScheduler::Start(whyNot);
    if (!scheduler) GTEST_SKIP() << "skipped, no CUPS scheduler of the test's own: " << whyNot;
    scheduler->ServeThisProcess();
    ASSERT_TRUE(scheduler->AddFileQueue("werkstatt", HostFile("queue.out"))) << scheduler->Log();
    yal::testing::EnvironmentVariable port("YAL_LPT2", "cups:werkstatt");
    WriteFile("BRIEF.TXT", kText);
    WritePresets("66\r\n0\r\n0\r\n12\r\nDUMMY.DRV\r\nLPT2\r\n256\r\n");
    StartConfigured();
    terminal.Then([this] {
        app->state().SelectedFile = "BRIEF.TXT";
        app->PostCommand(cmPrintSelected);
    });
    terminal.Idle();
    terminal.Key(key::Enter);
    Run();
    // The queue prints on its own after the job is handed over, so its output is read only once it
    // has finished.
    ASSERT_TRUE(scheduler->WaitUntilPrinted("werkstatt"));
    EXPECT_EQ(scheduler->CompletedJobs("werkstatt"), 1);
    EXPECT_EQ(ReadFile("queue.out"), "\x1B@" + kText);
}

// /dev/full can be opened, but a write to it fails for lack of space, so the error appears after
// the job has begun.
TEST_F(HostPrintJobs, ADeviceThatFailsAtTheFirstWriteStopsTheJobWithABoxNamingTheError) {
    ExpectPrintFailure("/dev/full");
}

// cat takes all the bytes, so the failure shows only in the command's exit status.
TEST_F(HostPrintJobs, AQueueCommandThatFailsIsAWriteFailure) { ExpectPrintFailure("|cat > /dev/null; exit 3"); }

}  // namespace
}  // namespace yal::workbench
