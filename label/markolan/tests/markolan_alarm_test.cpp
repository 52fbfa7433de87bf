// The alarm and the window cannot be seen through a pipe: these runs are in-process, with
// the speaker, printer and terminal of the tests.

#include <gtest/gtest.h>

#include "common/console.hpp"
#include "label/exit_codes.hpp"
#include "label/markolan/markolan.hpp"
#include "label/markolan/tests/markolan_fixture.hpp"
#include "platform/testing/fixed_clock.hpp"
#include "platform/testing/recording_speaker.hpp"
#include "platform/testing/fake_printer_ports.hpp"
#include "platform/terminal/headless_terminal.hpp"
#include "platform/machine.hpp"
#include "platform/speaker.hpp"

namespace yal::label::testing {
namespace {

class MarkolanInProcess : public MarkolanRun {
protected:
    int RunInside(const std::vector<std::string>& arguments) {
        yal::testing::WorkingDirectory inside(directory_.path());
        platform::MachineOverride machine({&ports_, &speaker_, &clock_, &terminal_, &screen_});
        Console console(ConsoleLayout::Window);
        return RunMarkolan(arguments, console);
    }
    platform::FakePrinterPorts ports_;
    platform::RecordingSpeaker speaker_;
    platform::FixedClock clock_;
    platform::HeadlessTerminal terminal_;
    platform::CellScreen screen_;
};

TEST_F(MarkolanInProcess, EveryCopyBeyondTheDataBeepsAndTheNoticeOnceMore) {
    yal::testing::WriteHostFile(directory_ / "K.TXT", ImportText(5));
    WriteLabel({{header::LabelsAcross, "2"}, {header::ImportFile, "K.TXT"}}, {"~IMP~01", "x"});
    EXPECT_EQ(RunInside({"TEST.LAB", "10"}), 0);
    // Block 3: data set 5 is there, data set 6 is not, for each of the two lines.
    EXPECT_EQ(speaker_.sequences.size(), 3u);
    EXPECT_EQ(ports_.received[0], RunStart(36, "", 0) + Block({" N1\t N2", "x\tx"}, 36) + Block({" N3\t N4", "x\tx"}, 36) +
                                      Block({" N5\t", "x\tx"}, 36));
    EXPECT_NE(LabelBytes().find("LETZTE SERIENNUMMER ________:0\r\n"), std::string::npos);
}

TEST_F(MarkolanInProcess, ErrorPauseBeepsAndShowsItsMessageOnRed) {
    WriteLabel({{header::PrinterType, "13"}}, {"X"});
    EXPECT_EQ(RunInside({"TEST.LAB", "1"}), exit_code::kBadLabelValue);
    EXPECT_EQ(speaker_.sequences.size(), 1u);
    EXPECT_EQ(ports_.opens, 0);
    // The window keeps its last picture: find the message row.
    for (int row = 6; row <= 16; ++row) {
        if (terminal_.RowUtf8(row).find("Ungültiger DruckerTyp !") == std::string::npos) continue;
        EXPECT_EQ(terminal_.picture().at(7, row).attribute, 0x4E);
        return;
    }
    ADD_FAILURE() << "message not on the screen";
}

TEST_F(MarkolanInProcess, DateComesFromTheClock) {
    clock_.now = {2026, 1, 9};
    WriteLabel({}, {"~DATUM~"});
    RunInside({"TEST.LAB", "1"});
    EXPECT_EQ(ports_.received[0], RunStart(36, "", 0) + Block({"09.01.2026"}, 36) + Block({}, 36));
}

}  // namespace
}  // namespace yal::label::testing
