/*
 * Checks the port, file, sound and clock helpers, and the direct screen write, against fakes and a
 * temporary directory. The fakes record what reaches them, so the tests can also prove that
 * something was not asked. Screen tests build an override of their own, since the fixture's has no
 * terminal or screen.
 */
#include "common/port_routines.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/video.hpp"
#include "platform/testing/fixed_clock.hpp"
#include "platform/testing/recording_speaker.hpp"
#include "platform/testing/fake_printer_ports.hpp"
#include "platform/machine.hpp"
#include "platform/testing/program_run.hpp"

namespace yal {
namespace {

class PortRoutines : public ::testing::Test {
protected:
    // The fakes are declared before machine_, which is given their addresses, so they are built
    // before it and destroyed after it.
    platform::FakePrinterPorts printers_;
    platform::RecordingSpeaker speaker_;
    platform::FixedClock clock_;
    platform::MachineOverride machine_{{&printers_, &speaker_, &clock_, nullptr, nullptr}};
};

TEST_F(PortRoutines, PrinterReadyAsksThePortsPrinterNumber) {
    printers_.status = {0x90, 0x90, 0x30};
    EXPECT_TRUE(PrinterReady("lpt2"));
    EXPECT_TRUE(PrinterReady("PRN"));
    EXPECT_TRUE(PrinterReady("Lpt1"));
    EXPECT_FALSE(PrinterReady("LPT3"));
    // The recorded numbers are 0-based: "lpt2" is 1, "PRN" and "Lpt1" are both printer 0, and
    // "LPT3" is 2.
    EXPECT_EQ(printers_.statusQueries, (std::vector<int>{1, 0, 0, 2}));
}

TEST_F(PortRoutines, OnlyExactly90hIsReady) {
    // Most values differ from 90h in a single bit: 80h and 10h lack one, D0h, 98h and 91h have one
    // more.
    for (std::uint8_t status : {0x80, 0xD0, 0x10, 0x98, 0x91, 0x00}) {
        printers_.status[0] = status;
        EXPECT_FALSE(PrinterReady("LPT1")) << int(status);
    }
}

TEST_F(PortRoutines, FileNameIsReadyWithoutAQuery) {
    EXPECT_TRUE(PrinterReady("OUT.TXT"));
    // LPT4 has no printer number, so it counts as a file name.
    EXPECT_TRUE(PrinterReady("LPT4"));
    EXPECT_TRUE(printers_.statusQueries.empty());
}

TEST_F(PortRoutines, ResetPrinterSendsEscAt) {
    ASSERT_TRUE(ResetPrinter("lpt2").ok());
    EXPECT_EQ(printers_.received[1], "\x1b@");
    // The same two bytes go to a file when the name is no port.
    ASSERT_TRUE(ResetPrinter("RESET.BIN").ok());
    EXPECT_EQ(printers_.files["RESET.BIN"], "\x1b@");
}

TEST_F(PortRoutines, Beep3PlaysThreeTones) {
    Beep3();
    ASSERT_EQ(speaker_.sequences.size(), 1u);
    EXPECT_EQ(speaker_.sequences[0], (std::vector<platform::Tone>{{440, 30}, {220, 30}, {880, 30}}));
}

TEST_F(PortRoutines, ClockTicksCountFromMidnight) {
    clock_.now.hour = 0;
    EXPECT_EQ(ClockTicks(), 0);
    clock_.now.second = 10;
    // About 18.2 ticks a second make 182 in ten seconds.
    EXPECT_EQ(ClockTicks(), 182);
    clock_.now = platform::DateTime{2026, 12, 22, 23, 59, 59, 99, 2};
    // The day's last tick is 1573039; less 24 × 65536 = 1572864 that leaves 175 in the low 16
    // bits.
    EXPECT_EQ(ClockTicks(), (1573040 - 1) & 0xFFFF);
}

TEST(FileExistsTest, FilesDirectoriesAndWildcards) {
    testing::TemporaryDirectory directory;
    std::filesystem::create_directory(directory / "SUB");
    testing::WriteHostFile(directory / "A.LAB", "");
    testing::WriteHostFile(directory / ".versteckt", "");
    std::string base = directory.path().string() + "/";
    EXPECT_TRUE(FileExists(base + "A.LAB"));
    // The search ignores case, and below it finds a name with a leading dot as well.
    EXPECT_TRUE(FileExists(base + "a.lab"));
    EXPECT_TRUE(FileExists(base + "SUB"));
    EXPECT_TRUE(FileExists(base + "*.LAB"));
    EXPECT_TRUE(FileExists(base + "?.*"));
    EXPECT_TRUE(FileExists(base + ".VERSTECKT"));
    EXPECT_FALSE(FileExists(base + "*.DAT"));
    EXPECT_FALSE(FileExists(base + "B.LAB"));
    EXPECT_FALSE(FileExists(""));
}

TEST(VideoRoutines, WriteAtUsesTheTextAttributeAndGoesOnInTheNextRow) {
    platform::CellScreen screen;
    platform::MachineOverride machine({nullptr, nullptr, nullptr, nullptr, &screen});
    SetTextAttribute(0x4E);
    // Column 79 is index 78, so two characters fit in the first row and the third moves to the
    // start of the second.
    WriteAt(79, 1, "abc");
    EXPECT_EQ(screen.at(78, 0), (platform::Cell{'a', 0x4E}));
    EXPECT_EQ(screen.at(79, 0), (platform::Cell{'b', 0x4E}));
    EXPECT_EQ(screen.at(0, 1), (platform::Cell{'c', 0x4E}));
    WriteAt(80, 25, "xyz");  // nothing past the last cell
    EXPECT_EQ(screen.at(79, 24).character, 'x');
    // The text attribute is not part of the overridden machine and outlives this test, so the
    // normal value is put back.
    SetTextAttribute(0x07);
}

}  // namespace
}  // namespace yal
