#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/printer/printer_ports.hpp"
#include "platform/testing/program_run.hpp"

namespace yal::platform {
namespace {

TEST(PrinterStatus, ParallelPortRegisterBecomesTheBiosByte) {
    struct Case {
        int lpStatus;
        std::uint8_t bios;
    };
    const Case cases[] = {
        {0xD8, 0x90},  // ready: not busy, no acknowledge pulse, selected, no error
        {0x58, 0x10},  // busy
        {0x98, 0xD0},  // acknowledge active
        {0xF8, 0xB0},  // paper out
        {0xD0, 0x98},  // error line active
        {0xDF, 0x90},  // the low bits of the register do not reach the BIOS byte
    };
    for (Case c : cases) EXPECT_EQ(BiosStatusFromLpStatus(c.lpStatus, PrinterDeviceKind::Parallel), c.bios) << c.lpStatus;
}

TEST(PrinterStatus, UsbPrinterCountsAsNotBusyWithoutAcknowledge) {
    EXPECT_EQ(BiosStatusFromLpStatus(0x18, PrinterDeviceKind::Usb), 0x90);
    EXPECT_EQ(BiosStatusFromLpStatus(0x38, PrinterDeviceKind::Usb), 0xB0);  // paper empty
    EXPECT_EQ(BiosStatusFromLpStatus(0x10, PrinterDeviceKind::Usb), 0x98);  // error
    EXPECT_EQ(BiosStatusFromLpStatus(0x08, PrinterDeviceKind::Usb), 0x80);  // not selected
}

TEST(PrinterStatus, PortNames) {
    EXPECT_EQ(PrinterNumber("PRN"), 0);
    EXPECT_EQ(PrinterNumber("lpt1"), 0);
    EXPECT_EQ(PrinterNumber("Lpt2"), 1);
    EXPECT_EQ(PrinterNumber("LPT3"), 2);
    EXPECT_EQ(PrinterNumber("LPT4"), -1);
    EXPECT_EQ(PrinterNumber("OUT.TXT"), -1);
}

TEST(HostPrinterPorts, FileMappedPortAccumulatesAndFileNameStartsAnewWithEachJob) {
    testing::TemporaryDirectory directory;
    testing::EnvironmentVariable port("YAL_LPT2", (directory / "lpt2.out").string());
    testing::WorkingDirectory here(directory.path());
    auto ports = MakeHostPrinterPorts();
    EXPECT_EQ(ports->Status(1), 0x90);
    ASSERT_TRUE(ports->Send("LPT2", "ab").ok());
    ASSERT_TRUE(ports->Send("lpt2", "cd").ok());
    EXPECT_EQ(testing::ReadHostFile(directory / "lpt2.out"), "abcd");
    testing::WriteHostFile(directory / "OUT.TXT", "from before");
    ASSERT_TRUE(ports->Send("OUT.TXT", "ab").ok());
    ASSERT_TRUE(ports->Send("OUT.TXT", "cd").ok());
    EXPECT_EQ(testing::ReadHostFile(directory / "OUT.TXT"), "abcd");
    ASSERT_TRUE(ports->FinishJobs().ok());
    ASSERT_TRUE(ports->Send("OUT.TXT", "ef").ok());
    EXPECT_EQ(testing::ReadHostFile(directory / "OUT.TXT"), "ef");
    ASSERT_TRUE(ports->FinishJobs().ok());
    ASSERT_TRUE(ports->Send("LPT2", "gh").ok());
    EXPECT_EQ(testing::ReadHostFile(directory / "lpt2.out"), "abcdgh");
}

TEST(HostPrinterPorts, KnowsWhichFileAPortOrNameWritesInto) {
    testing::TemporaryDirectory directory;
    testing::WriteHostFile(directory / "DEMO.LAB", "x");
    testing::EnvironmentVariable lpt1("YAL_LPT1", (directory / "demo.lab").string());
    testing::EnvironmentVariable lpt2("YAL_LPT2", (directory / "." / "DEMO.LAB").string());
    testing::EnvironmentVariable lpt3("YAL_LPT3", "|cat > " + (directory / "DEMO.LAB").string());
    testing::WorkingDirectory here(directory.path());
    auto ports = MakeHostPrinterPorts();
    EXPECT_FALSE(ports->WritesInto("LPT1", "DEMO.LAB"));  // another name, no such file yet
    EXPECT_TRUE(ports->WritesInto("LPT2", "DEMO.LAB"));
    EXPECT_TRUE(ports->WritesInto("lpt2", "demo.lab"));   // found without regard to case
    EXPECT_TRUE(ports->WritesInto("demo.lab", "DEMO.LAB"));
    EXPECT_FALSE(ports->WritesInto("LPT3", "DEMO.LAB"));  // a command, not a file
    EXPECT_FALSE(ports->WritesInto("OTHER.PRN", "DEMO.LAB"));
}

// A FIFO nobody reads would make the open wait for ever: the port is not ready instead.
TEST(HostPrinterPorts, AFifoWithoutReaderFailsAtOnce) {
    testing::TemporaryDirectory directory;
    ASSERT_EQ(::mkfifo((directory / "fifo").c_str(), 0600), 0);
    testing::EnvironmentVariable port("YAL_LPT1", (directory / "fifo").string());
    auto ports = MakeHostPrinterPorts();
    Status sent = ports->Send("LPT1", "x");
    ASSERT_FALSE(sent.ok());
    EXPECT_EQ(sent.error().code, 21);
    EXPECT_FALSE(ports->Send((directory / "fifo").string(), "x").ok());
}

TEST(HostPrinterPorts, ForcedStatusAndMissingDevice) {
    testing::EnvironmentVariable forced("YAL_LPT1_STATUS", "0x30");
    testing::EnvironmentVariable missing("YAL_LPT3", "/dev/yal-no-such-printer");
    auto ports = MakeHostPrinterPorts();
    EXPECT_EQ(ports->Status(0), 0x30);
    EXPECT_NE(ports->Status(2), 0x90);
    EXPECT_FALSE(ports->Send("LPT3", "x").ok());
}

TEST(HostPrinterPorts, PipeIsOnePrintJobPerRun) {
    testing::TemporaryDirectory directory;
    std::string out = (directory / "job").string();
    {
        testing::EnvironmentVariable port("YAL_LPT1", "|cat >> " + out + "; echo END >> " + out);
        auto ports = MakeHostPrinterPorts();
        EXPECT_EQ(ports->Status(0), 0x90);
        ASSERT_TRUE(ports->Send("PRN", "one ").ok());
        ASSERT_TRUE(ports->Send("LPT1", "two\n").ok());
    }
    EXPECT_EQ(testing::ReadHostFile(out), "one two\nEND\n");
}

// A mistyped queue or a failing command once counted as printed, and the serial numbers of
// the labels that never came out were stored.
TEST(HostPrinterPorts, APrintCommandThatFailsIsAWriteFailureAtTheEndOfTheJob) {
    const char* const failing[] = {
        "cat >/dev/null; exit 1",
        "yal-no-such-print-command",
        "false",
        "kill -9 $$",
        "head -c 1 >/dev/null",  // stops reading early and exits 0
    };
    for (const char* command : failing) {
        testing::EnvironmentVariable port("YAL_LPT1", std::string("|") + command);
        auto ports = MakeHostPrinterPorts();
        // What the writes say depends on how fast the command ends; the finish always knows.
        for (int i = 0; i < 64; ++i) (void)ports->Send("LPT1", std::string(4096, 'x'));
        Status finished = ports->FinishJobs();
        ASSERT_FALSE(finished.ok()) << command;
        EXPECT_EQ(finished.error().code, 29) << command;
    }
}

TEST(HostPrinterPorts, AFinishedJobLetsTheNextStepStartANewOne) {
    testing::TemporaryDirectory directory;
    std::string out = (directory / "jobs").string();
    testing::EnvironmentVariable port("YAL_LPT2", "|cat >> " + out + "; echo . >> " + out);
    auto ports = MakeHostPrinterPorts();
    ASSERT_TRUE(ports->Send("LPT2", "a").ok());
    ASSERT_TRUE(ports->FinishJobs().ok());
    EXPECT_EQ(testing::ReadHostFile(out), "a.\n");
    ASSERT_TRUE(ports->Send("LPT2", "b").ok());
    ASSERT_TRUE(ports->FinishJobs().ok());
    EXPECT_EQ(testing::ReadHostFile(out), "a.\nb.\n");
    EXPECT_TRUE(ports->FinishJobs().ok());  // nothing left to finish
}

}  // namespace
}  // namespace yal::platform
