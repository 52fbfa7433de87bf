#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/testing/program_run.hpp"
#include "platform/testing/writer_faults.hpp"
#include "workbench/yal/tests/yal_session.hpp"

namespace yal::workbench {
namespace {

namespace fs = std::filesystem;

using testing::YalSession;
using testing::WaitForFile;

constexpr const char* kQuietConfiguration = "3\r\ntitel aus\r\n";

// How often a serial number stands on the printed labels ("Serien-Nr.    101").
int TimesPrinted(const std::string& printed, int number) {
    std::string label = "Serien-Nr.    " + std::to_string(number);
    int times = 0;
    for (std::size_t at = printed.find(label); at != std::string::npos; at = printed.find(label, at + 1)) ++times;
    return times;
}

// The demo label file open in the workbench, and markolan runs on it from outside the
// workbench (another terminal, another workstation) through a print command that takes its
// time after the labels have gone to the printer.
class SerialRunsInTmux : public ::testing::Test {
protected:
    void SetUp() override {
        if (!yal::testing::ToolAvailable("tmux")) GTEST_SKIP() << "tmux is not installed";
        yal::testing::WriteHostFile(home / "YAL_CONF.CFG", kQuietConfiguration);
        fs::copy_file(fs::path(YAL_SOURCE_DIR) / "demo" / "DEMO.LAB", home / "DEMO.LAB");
    }
    std::string Printed() const {
        return fs::exists(home / "LPT1.PRN") ? yal::testing::ReadHostFile(home / "LPT1.PRN") : std::string();
    }
    bool PrintedSoFar(int number) const {
        for (int i = 0; i < 400; ++i) {
            if (TimesPrinted(Printed(), number) > 0) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    yal::testing::ProgramCall SerialPrint(const std::string& count) const {
        return {"markolan",
                {"DEMO.LAB", count},
                {{"YAL_LPT1", "|cat >> '" + (home / "LPT1.PRN").string() + "'; sleep 4"}, {"YAL_LABEL_WAIT", "60"}},
                "",
                home.path()};
    }

    yal::testing::TemporaryDirectory home;
};

// A save of the open window while run A prints used to put a new file under the name; run B
// then locked that one, read 100 and printed A's numbers again.
TEST_F(SerialRunsInTmux, ASaveDuringARunIsRefusedAndTheNextRunWaitsAndGoesOnFromItsNumber) {
    YalSession session(home.path(), "DEMO.LAB", "-serial-lock");
    ASSERT_TRUE(session.WaitFor("LETZTE SERIENNUMMER ________:100")) << session.Screen();

    yal::testing::ProgramOutcome runA, runB;
    std::thread first([&] { runA = yal::testing::RunProgram(SerialPrint("4")); });
    ASSERT_TRUE(PrintedSoFar(104)) << Printed();  // A now waits for its print command
    session.Send("F2");
    // B starts as soon as the save has been refused or made, while A still holds the lock.
    bool refused = false;
    for (int i = 0; i < 200 && !refused && !fs::exists(home / "DEMO.BAK"); ++i) {
        refused = session.Screen().find("wird gerade gedruckt: nicht gespeichert.") != std::string::npos;
        if (!refused) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::thread second([&] { runB = yal::testing::RunProgram(SerialPrint("4")); });
    EXPECT_TRUE(refused) << session.Screen();
    session.Send("Enter");
    first.join();
    second.join();

    EXPECT_NE(runB.output.find("Labeldatei wird gerade von einem anderen Druck benutzt - warte ..."), std::string::npos)
        << runB.output;
    std::string printed = Printed();
    for (int number = 101; number <= 108; ++number) EXPECT_EQ(TimesPrinted(printed, number), 1) << number << printed;
    EXPECT_NE(yal::testing::ReadHostFile(home / "DEMO.LAB").find("LETZTE SERIENNUMMER ________:108\r\n"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(home / "DEMO.BAK"));  // the refused save made no backup either
}

// A run ended by a signal while its print command still had the job: the next serial print
// from the LABEL menu asks in a box whether the labels were printed before it starts.
TEST_F(SerialRunsInTmux, AfterAnInterruptedRunTheLabelMenuAsksAndJaGoesOnFromTheEndOfItsRange) {
    int end = yal::testing::RunProgramSignalledWhen(SerialPrint("4"), SIGTERM, [&] { return TimesPrinted(Printed(), 104) > 0; });
    ASSERT_EQ(end, 128 + SIGTERM);
    ASSERT_TRUE(fs::exists(home / "DEMO.LAB.LAUF"));

    YalSession session(home.path(), "DEMO.LAB", "-serial-box", "export YAL_LPT1='" + (home / "LPT1.PRN").string() + "';");
    ASSERT_TRUE(session.WaitFor("LETZTE SERIENNUMMER ________:100")) << session.Screen();
    session.Send("M-l");
    ASSERT_TRUE(session.WaitFor("Seriendruck")) << session.Screen();
    session.Send("s");
    ASSERT_TRUE(session.WaitFor("SERIENDRUCK / Labeldatei und St")) << session.Screen();
    session.Send("End");
    session.Type(" 4");
    session.Send("Enter");
    ASSERT_TRUE(session.WaitFor("Lauf 101-104 wurde unterbrochen.")) << session.Screen();
    EXPECT_NE(session.Screen().find("Wurden diese Schilder gedruckt?"), std::string::npos) << session.Screen();
    session.Send("Enter");  // Ja
    ASSERT_TRUE(session.WaitFor("- EINRICHTEN -")) << session.Screen();
    session.Send("Enter");
    ASSERT_TRUE(session.WaitFor("F E R T I G  mit Seriendruck", true)) << session.Screen();

    std::string printed = Printed();
    for (int number = 101; number <= 108; ++number) EXPECT_EQ(TimesPrinted(printed, number), 1) << number << printed;
    EXPECT_NE(yal::testing::ReadHostFile(home / "DEMO.LAB").find("LETZTE SERIENNUMMER ________:108\r\n"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(home / "DEMO.LAB.LAUF"));
}

}  // namespace
}  // namespace yal::workbench
