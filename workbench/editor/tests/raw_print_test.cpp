/*
 * Checks SendRaw against fake ports that record what they receive, against real files in a
 * temporary directory, and through host ports that pipe the job into a shell command. Where a test
 * replaces the printer ports, it declares them before the MachineOverride that points to them, so
 * they outlive it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/testing/fake_printer_ports.hpp"
#include "platform/machine.hpp"
#include "platform/testing/program_run.hpp"
#include "workbench/editor/raw_print.hpp"

namespace yal::workbench {
namespace {

TEST(RawPrint, BytesGoUnchangedToThePortOrAFile) {
    platform::FakePrinterPorts ports;
    platform::MachineOverride machine({.printers = &ports});
    const std::string bytes = "\x1b@Zeile 1\r\n\x0c\x81\xDB";
    EXPECT_EQ(SendRaw("lpt2", bytes), RawPrintFailure::None);
    // The lower-case name "lpt2" still finds the second port, which is index 1 here.
    EXPECT_EQ(ports.received[1], bytes);
    EXPECT_EQ(SendRaw("C:\\OUT.PRN", bytes), RawPrintFailure::None);
    EXPECT_EQ(ports.files["C:\\OUT.PRN"], bytes);
    ports.failOpen = true;
    EXPECT_EQ(SendRaw("LPT1", bytes), RawPrintFailure::Create);
}

TEST(RawPrint, AHostFileIsCreatedAnewAndAMissingDirectoryFails) {
    testing::TemporaryDirectory directory;
    std::string file = (directory / "druck.prn").string();
    // The old content is longer than "neu", so writing without truncation would leave a tail
    // behind.
    testing::WriteHostFile(directory / "druck.prn", "alter Inhalt, viel l\x84nger");
    EXPECT_EQ(SendRaw(file, "neu"), RawPrintFailure::None);
    EXPECT_EQ(testing::ReadHostFile(directory / "druck.prn"), "neu");
    EXPECT_EQ(SendRaw((directory / "fehlt" / "x.prn").string(), "neu"), RawPrintFailure::Create);
}

// A print queue behind a pipe that refused the job once counted as printed.
TEST(RawPrint, EachPrintingIsAJobAndAFailedPrintCommandIsAWriteFailure) {
    testing::TemporaryDirectory directory;
    std::string jobs = (directory / "jobs").string();
    auto ports = platform::MakeHostPrinterPorts();
    platform::MachineOverride machine({.printers = ports.get()});
    {
        testing::EnvironmentVariable port("YAL_LPT1", "|cat >> " + jobs + "; echo . >> " + jobs);
        EXPECT_EQ(SendRaw("LPT1", "eins"), RawPrintFailure::None);
        EXPECT_EQ(testing::ReadHostFile(jobs), "eins.\n");  // taken before the next printing
    }
    // The first command reads the whole job and then exits with 1, the second does not exist. Both
    // must give Write, not Create.
    for (const char* command : {"|cat >/dev/null; exit 1", "|yal-no-such-print-command"}) {
        testing::EnvironmentVariable port("YAL_LPT1", command);
        EXPECT_EQ(SendRaw("LPT1", "zwei"), RawPrintFailure::Write) << command;
    }
}

}  // namespace
}  // namespace yal::workbench
