// The label file and LABELDAT.ALT are the only record of which serial numbers are used: a
// kill, a full disk, a write-protected directory or a directory that vanishes during a
// serial print must leave each of them either as it was or as the run made it, whole.

#include <filesystem>

#include "label/markolan/tests/markolan_fixture.hpp"
#include "platform/testing/writer_fault_contract.hpp"

namespace yal::label::testing {
namespace {

namespace fs = std::filesystem;
using yal::testing::ProgramCall;
using yal::testing::WriterCase;
using yal::testing::WriterFault;
using yal::testing::WriterFaultContract;
using yal::testing::WriterOutcome;

constexpr const char* kEarlierBackup = "LABELDAT.ALT of an earlier run\r\n";

std::string OldLabel() { return LabelFileBytes({}, {"Nr ~SER_NR~"}); }

// Where a run that must print nothing would print: outside every directory under test.
const fs::path& WatchedPrinter() {
    static yal::testing::TemporaryDirectory directory;
    static const fs::path printer = directory / "lpt1.prn";
    return printer;
}

WriterCase SerialPrint() {
    WriterCase writer;
    writer.name = "markolan";
    // A killed run leaves the journal of its range for the next one to ask about; each run
    // here starts without one.
    writer.setUp = [](const fs::path& directory) {
        yal::testing::WriteHostFile(directory / "TEST.LAB", OldLabel());
        yal::testing::WriteHostFile(directory / "LABELDAT.ALT", kEarlierBackup);
        fs::remove(directory / "TEST.LAB.LAUF");
    };
    // The backup receives the old label file, so it holds the earlier backup or that.
    writer.outputs = {{"TEST.LAB", OldLabel()}, {"LABELDAT.ALT", kEarlierBackup}};
    writer.beside = {"lpt1.prn", "TEST.LAB.LAUF"};
    // A run of a few hundred labels, long enough for kills to land in every part of it. The
    // label file is named by its full path, so that the program finds the directory gone;
    // LABELDAT.ALT goes into the working directory, which moves with it. On a full disk and
    // a read-only one the printer is watched from outside: the run must find out before the
    // first byte that it could not store its number (it once printed the labels and then
    // ended "Laufzeitfehler 101: Datenträger voll", the next run printing them again).
    writer.program = [](const fs::path& directory, WriterFault fault) {
        bool watched = fault == WriterFault::FullDisk || fault == WriterFault::ReadOnly;
        std::string printer = watched ? WatchedPrinter().string() : (directory / "lpt1.prn").string();
        return ProgramCall{"markolan", {(directory / "TEST.LAB").string(), "300"}, {{"YAL_LPT1", printer}}, "", directory};
    };
    writer.failureReported = [](const WriterOutcome& outcome, WriterFault) {
        EXPECT_NE(outcome.text.find("Die Labeldatei kann nicht neu geschrieben werden"), std::string::npos) << outcome.text;
    };
    writer.afterFailure = [](const fs::path&, WriterFault) {
        if (fs::exists(WatchedPrinter())) {
            EXPECT_EQ(yal::testing::ReadHostFile(WatchedPrinter()), "") << "printed before the refusal";
        }
    };
    writer.kills = 250;
    writer.leastKilled = 26;
    return writer;
}

INSTANTIATE_TEST_SUITE_P(Markolan, WriterFaultContract, ::testing::Values(SerialPrint()), yal::testing::WriterTestName);

}  // namespace
}  // namespace yal::label::testing
