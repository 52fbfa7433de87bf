#include <gtest/gtest.h>

#include "platform/printer_ports.hpp"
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

TEST(HostPrinterPorts, FileMappedPortAccumulatesAndFileNameStartsAnew) {
    testing::TemporaryDirectory directory;
    testing::EnvironmentVariable port("YAL_LPT2", (directory / "lpt2.out").string());
    testing::WorkingDirectory here(directory.path());
    auto ports = MakeHostPrinterPorts();
    EXPECT_EQ(ports->Status(1), 0x90);
    ASSERT_TRUE(ports->Send("LPT2", "ab").ok());
    ASSERT_TRUE(ports->Send("lpt2", "cd").ok());
    EXPECT_EQ(testing::ReadHostFile(directory / "lpt2.out"), "abcd");
    ASSERT_TRUE(ports->Send("OUT.TXT", "ab").ok());
    ASSERT_TRUE(ports->Send("OUT.TXT", "cd").ok());
    EXPECT_EQ(testing::ReadHostFile(directory / "OUT.TXT"), "cd");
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

}  // namespace
}  // namespace yal::platform
