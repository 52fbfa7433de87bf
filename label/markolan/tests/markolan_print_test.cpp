/*
 * Runs the label program on small label files and compares byte for byte what goes to the printer
 * port, along with the console text, the exit code and the label file afterwards. A test fills the
 * headers and text lines with WriteLabel, starts the program with Run and reads the port's output
 * with Printed. The expected stream is built from RunStart (line spacing, tab stops, print start),
 * one Block for each row of labels with its line feed, and Feed for a correction. A count that
 * fills its rows exactly still sends an empty closing block, hence the many streams that end in
 * Block({}, 36).
 */
#include "label/exit_codes.hpp"
#include "label/markolan/tests/markolan_fixture.hpp"
#include "platform/testing/disk_syncs.hpp"

namespace yal::label::testing {
namespace {

using yal::testing::ReadHostFile;
using yal::testing::WriteHostFile;

class MarkolanPrint : public MarkolanRun {};

// The label file and its backup hold the serial numbers: unlike a converted table or a dump,
// each reaches the disk before its name does, so a power cut cannot lose the last number.
TEST_F(MarkolanPrint, TheStoredSerialNumberAndTheBackupWaitForTheDisk) {
    WriteLabel({{header::LastSerialNumber, "100"}}, {"~SER_NR~"});
    yal::testing::ProgramOutcome outcome;
    // The program runs under the trace with its printer port redirected to a file. Three labels
    // after number 100 must store 103, which shows that the traced run really reached its serial
    // number update.
    auto syncs = yal::testing::DiskSyncsOf(
        {"markolan", {"TEST.LAB", "3"}, {{"YAL_LPT1", Printer().string()}}, "", directory_.path()}, outcome);
    if (!syncs) GTEST_SKIP() << "strace cannot trace here";
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    ASSERT_NE(LabelBytes().find("103"), std::string::npos);
    ASSERT_TRUE(std::filesystem::exists(directory_ / "LABELDAT.ALT"));
    // The slash after the directory's path limits the count to files inside it, so an fsync of the
    // directory itself does not match. Two is the minimum, one for the label file and one for the
    // backup; further syncs do no harm.
    int fileSyncs = 0;
    for (const std::string& sync : *syncs)
        if (sync.find("fsync(") != std::string::npos && sync.find(directory_.path().string() + "/") != std::string::npos)
            ++fileSyncs;
    EXPECT_GE(fileSyncs, 2) << ::testing::PrintToString(*syncs);
}

TEST_F(MarkolanPrint, TabStopTexts) {
    std::string eightEach;
    // Forty stops of the same value, so that the expected 32 bytes show where the list is cut.
    for (int i = 0; i < 40; ++i) eightEach += "10;";
    struct Case {
        std::string tabText;
        std::string stops;
    } cases[] = {
        {"10;55.5;", "\x08\x2c"},
        {"1;", "\x01"},
        {eightEach, std::string(32, '\x08')},  // the stops after the 32nd are ignored
        {"400;", "\x40"},                      // 320 columns: only the low byte
        {"", ""},
    };
    // In the expected bytes a stop is 0.8 times the typed number, rounded: 10 gives 8, 55.5 gives
    // 44.4 and so 0x2C, 1 gives 0.8 and so 1. 400 gives 320, which is 0x140, and 0x40 is sent.
    for (const Case& c : cases) {
        WriteLabel({{header::TabStops, c.tabText}}, {"X"});
        // Without the old output each case compares only the bytes of its own run.
        std::filesystem::remove(Printer());
        auto outcome = Run({"TEST.LAB", "1"});
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_EQ(Printed(), RunStart(36, c.stops, 0) + Block({"X"}, 36) + Block({}, 36)) << c.tabText;
    }
}

// The stop once came after ESC D had gone out without its closing 00, so that the printer
// took the next job's bytes as tab stops: nothing of the tab command is sent now.
TEST_F(MarkolanPrint, TabTextWithoutFinalSemicolonStopsBeforeAnyTabByte) {
    WriteLabel({{header::TabStops, "10;55"}, {header::LastSerialNumber, "100"}}, {"~SER_NR~"});
    std::string before = LabelBytes();
    auto outcome = Run({"TEST.LAB", "1"});
    EXPECT_EQ(outcome.exitCode, exit_code::kBadLabelValue);
    EXPECT_NE(outcome.output.find("Konvertiere TABs... 0-10-0;1--1;Fehler bei der Tabulatoreneingabe\n"), std::string::npos);
    // Only the line spacing command, ESC 3 with 36, went out before the stop. The literal is split
    // because a hex escape takes in every hex digit after it, so "\x1b3" would be read as one
    // character.
    EXPECT_EQ(Printed(), "\x1b" "3\x24");
    // The run ended early, so number 100 must still stand in the label file and no backup may have
    // been made.
    EXPECT_EQ(LabelBytes(), before);
    EXPECT_FALSE(std::filesystem::exists(directory_ / "LABELDAT.ALT"));
}

TEST_F(MarkolanPrint, ThreeLineLabelTwoAcrossWithDate) {
    if (!yal::testing::ToolAvailable("faketime")) GTEST_SKIP() << "faketime is not installed";
    WriteLabel({{header::LabelsAcross, "2"}, {header::SerialColumns, "1"}, {header::PartNumber, "SN 7"}},
               {"A~SER_NR~", "~SACH_NUMMER~", "~DATUM~"});
    // The fixed date makes the ~DATUM~ line predictable. Two labels at two across make one full
    // block, in which a tab separates the labels of each line; with no last serial number written,
    // the numbers start at 1.
    auto outcome = RunOn19930305({"TEST.LAB", "2"});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_NE(outcome.output.find("1 Block(s) + 0\n"), std::string::npos);
    EXPECT_EQ(Printed(), RunStart(36, "", 0) + Block({"A1\tA2", "SN 7\tSN 7", "05.03.1993\t05.03.1993"}, 36) + Block({}, 36));
}

TEST_F(MarkolanPrint, FullBlocksAndRemainder) {
    struct Case {
        std::string count;
        std::string summary;
        std::string stream;
    } cases[] = {
        {"7", "2 Block(s) + 1", Block({"1\t2\t3"}, 36) + Block({"4\t5\t6"}, 36) + Block({"7"}, 36)},
        {"6", "2 Block(s) + 0", Block({"1\t2\t3"}, 36) + Block({"4\t5\t6"}, 36) + Block({}, 36)},
        {"2", "0 Block(s) + 2", Block({"1\t2"}, 36)},
    };
    // The count is divided by the labels across: 7 at three across gives two full blocks and one
    // label over, 6 gives two and an empty closing block, and 2 gives no full block, only the
    // remainder.
    for (const Case& c : cases) {
        WriteLabel({{header::LabelsAcross, "3"}, {header::SerialColumns, "1"}}, {"~SER_NR~"});
        std::filesystem::remove(Printer());
        auto outcome = Run({"TEST.LAB", c.count});
        EXPECT_NE(outcome.output.find(c.summary + "\n"), std::string::npos) << c.count;
        EXPECT_EQ(Printed(), RunStart(36, "", 0) + c.stream) << c.count;
    }
}

TEST_F(MarkolanPrint, PageFeedEverySecondBlockAndAfterTheRemainder) {
    WriteLabel({{header::LabelsAcross, "2"}, {header::SerialColumns, "1"}, {header::PageFeed, "2"}}, {"~SER_NR~"});
    // Eleven labels at two across make five full blocks and one label over. The form feed follows
    // blocks 2 and 4, not block 5, and comes once more after the remainder although no second
    // block was completed.
    auto outcome = Run({"TEST.LAB", "11"});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(Printed(), RunStart(36, "", 0) + Block({"1\t2"}, 36) + Block({"3\t4"}, 36) + "\x0c" + Block({"5\t6"}, 36) +
                             Block({"7\t8"}, 36) + "\x0c" + Block({"9\t10"}, 36) + Block({"11"}, 36) + "\x0c");
}

TEST_F(MarkolanPrint, CorrectionBigFeedAndPageFeedFollowTheBlockCounter) {
    // Correction every 2 blocks (only "123" of "1234" counts), 2 extra lines after every
    // block, a page every 3 blocks; the remainder block gets the big feed and a page feed.
    WriteLabel({{header::CorrectionInterval, "2"}, {header::Correction9, "1234"}, {header::BigFeed, "2"}, {header::PageFeed, "3"}},
               {"X"});
    auto outcome = Run({"TEST.LAB", "4"});
    EXPECT_EQ(outcome.exitCode, 0);
    const std::string big = "\r\n\r\n";
    const std::string block = Block({"X"}, 36);
    // The order after a block is correction, big feed, page feed. Blocks 2 and 4 get the
    // correction and block 3 the page feed; the empty closing block gets no correction.
    EXPECT_EQ(Printed(), RunStart(36, "", 0) + block + big + block + Feed(123) + big + block + big + "\x0c" + block + Feed(123) +
                             big + Block({}, 36) + big + "\x0c");
    EXPECT_NE(outcome.output.find("Großer Vorschub 2 Zeilen...OK\n"), std::string::npos);
}

TEST_F(MarkolanPrint, PrinterTypeSelectsTheHeaders) {
    struct Case {
        std::string type;
        int spacing, start, feed, correction;
    } cases[] = {{"09", 36, 10, 40, 11}, {"24", 30, 20, 50, 22}};
    // Each case writes the values of both printer types, all different, so a value taken from the
    // other type's headers shows up in the stream. With an interval of 1 the correction follows
    // the full block but not the closing one.
    for (const Case& c : cases) {
        WriteLabel({{header::PrinterType, c.type}, {header::LineSpacing9, "36"}, {header::LineSpacing24, "30"},
                    {header::PrintStart9, "10"}, {header::PrintStart24, "20"}, {header::BlockFeed9, "40"},
                    {header::BlockFeed24, "50"}, {header::CorrectionInterval, "1"}, {header::Correction9, "11"},
                    {header::Correction24, "22"}},
                   {"X"});
        std::filesystem::remove(Printer());
        Run({"TEST.LAB", "1"});
        EXPECT_EQ(Printed(), RunStart(c.spacing, "", c.start) + Block({"X"}, c.feed) + Feed(c.correction) + Block({}, c.feed)) << c.type;
    }
}

TEST_F(MarkolanPrint, FeedValuesSendTheirLowByte) {
    // 300 is 0x12C, so 0x2C is sent. The dollar sign marks a hexadecimal value, and $1FF is cut to
    // 0xFF in the same way.
    WriteLabel({{header::BlockFeed9, "300"}, {header::PrintStart9, "$1FF"}}, {"X"});
    Run({"TEST.LAB", "1"});
    EXPECT_EQ(Printed(), RunStart(36, "", 0xFF) + Block({"X"}, 0x2C) + Block({}, 0x2C));
}

TEST_F(MarkolanPrint, CharacterSetIsSentBeforeTheLabels) {
    // The three lines show the three notations for a byte: #27 is decimal, 'A is the character
    // itself and $1b is hexadecimal. They arrive as 1B 41 1B after the setup bytes.
    WriteHostFile(directory_ / "FNTP#128.DAT", "#27\r\n'A\r\n$1b\r\n");
    WriteLabel({{header::CharacterSetFile, "FNTP#128.DAT"}}, {"X"});
    auto outcome = Run({"TEST.LAB", "1"});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_NE(outcome.output.find("Sende Zeichensatz FNTP#128.DAT zu LPT1... OK\n"), std::string::npos);
    // The s suffix takes the length from the literal; as a plain C string it would end at the
    // first zero byte.
    EXPECT_EQ(Printed(), "\x1b@\x1bx\x01\x1bP\x1b:\x00\x00\x00\x1b" "A\x1b"s + RunStart(36, "", 0) + Block({"X"}, 36) + Block({}, 36));
    // A name whose letter after FNT is no style sends no style bytes.
    WriteHostFile(directory_ / "FNTQ#1.DAT", "#1\r\n");
    WriteLabel({{header::CharacterSetFile, "FNTQ#1.DAT"}}, {"X"});
    std::filesystem::remove(Printer());
    Run({"TEST.LAB", "1"});
    EXPECT_EQ(Printed().substr(0, 8), "\x1b@\x1b:\x00\x00\x00\x01"s);
}

TEST_F(MarkolanPrint, TestPrintRepeatsWithOneLabelMoreEachTime) {
    WriteLabel({{header::LabelsAcross, "2"}, {header::LastSerialNumber, "100"}}, {"~SER_NR~ ~IMP~01"});
    WriteHostFile(directory_ / "LABELDAT.ALT", "alt");
    std::string before = LabelBytes();
    // The answers j and x each ask for another print and n ends them, so there are three passes
    // with 1, 2 and 3 labels. At two across that is a remainder alone, a full block with an empty
    // one, and a full block with one label over.
    auto outcome = Run({"TEST.LAB", "1", "/p"}, "j\nx\nn\n");
    EXPECT_EQ(outcome.exitCode, 0);
    const std::string setup = RunStart(36, "", 0);
    // Every pass sends the run start again. PROBE stands in place of the serial number, and the
    // import code is printed as it is written.
    EXPECT_EQ(Printed(), setup + Block({"PROBE ~IMP~01"}, 36) + setup + Block({"PROBE ~IMP~01\tPROBE ~IMP~01"}, 36) +
                             Block({}, 36) + setup + Block({"PROBE ~IMP~01\tPROBE ~IMP~01"}, 36) + Block({"PROBE ~IMP~01"}, 36));
    EXPECT_NE(outcome.output.find("Noch ein Probedruck ?  <N = nein, andere Taste = ja>: J\n"), std::string::npos);
    EXPECT_NE(outcome.output.find("<N = nein, andere Taste = ja>: N\n"), std::string::npos);
    // A test print uses up no numbers: the label file keeps its bytes, and the backup of an
    // earlier run is not overwritten.
    EXPECT_EQ(LabelBytes(), before);
    EXPECT_EQ(ReadHostFile(directory_ / "LABELDAT.ALT"), "alt");
}

TEST_F(MarkolanPrint, ReprintStartsAtTheTypedNumber) {
    WriteLabel({{header::LabelsAcross, "3"}, {header::SerialColumns, "3"}, {header::LastSerialNumber, "500"}}, {"~SER_NR~"});
    std::string before = LabelBytes();
    // The typed 42 replaces the stored 500 as the first number, and four labels run to 45. Three
    // serial columns pad each number on the left, as in " 42". Neither the label file nor the
    // backup is touched.
    auto outcome = Run({"TEST.LAB", "4", "/n"}, "42\n");
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_NE(outcome.output.find("Geben Sie die erste Seriennummer ein: \n"), std::string::npos);
    EXPECT_EQ(Printed(), RunStart(36, "", 0) + Block({" 42\t 43\t 44"}, 36) + Block({" 45"}, 36));
    EXPECT_EQ(LabelBytes(), before);
    EXPECT_FALSE(std::filesystem::exists(directory_ / "LABELDAT.ALT"));

    std::filesystem::remove(Printer());
    // A number with a letter in it ends the run before any byte is printed.
    outcome = Run({"TEST.LAB", "4", "/n"}, "4x\n");
    EXPECT_EQ(outcome.exitCode, exit_code::kBadInput);
    EXPECT_NE(outcome.output.find("Fehler bei der Eingabe der ersten Seriennummer\n"), std::string::npos);
    EXPECT_EQ(Printed(), "");
}

TEST_F(MarkolanPrint, ImportRunsToTheEndOfTheData) {
    WriteHostFile(directory_ / "K.TXT", ImportText(5));
    struct Case {
        std::vector<std::string> arguments;
        std::string stream;
        std::string stored;
    } cases[] = {
        {{"TEST.LAB", "10"},
         Block({"101 N1\t102 N2"}, 36) + Block({"103 N3\t104 N4"}, 36) + Block({"105 N5\t106"}, 36), "106"},
        {{"TEST.LAB", "10", "/d4"}, Block({"101 N4\t102 N5"}, 36) + Block({"103\t104"}, 36), "104"},
    };
    // Both runs ask for 10 labels but stop with the block in which the data runs out, and that
    // block is still filled. From data set 1, label 106 is the first without data and completes
    // its row. With /d4 the data ends at 102, so 103 and 104 are both printed without it. The
    // number stored is the last one printed, not 110.
    for (const Case& c : cases) {
        WriteLabel({{header::LabelsAcross, "2"}, {header::SerialColumns, "1"}, {header::LastSerialNumber, "100"},
                    {header::ImportFile, "K.TXT"}},
                   {"~SER_NR~~IMP~01"});
        std::filesystem::remove(Printer());
        auto outcome = Run(c.arguments);
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_NE(outcome.output.find("Import-Datei ist \"K.TXT\"\n"), std::string::npos);
        EXPECT_EQ(Printed(), RunStart(36, "", 0) + c.stream) << c.arguments.size();
        EXPECT_NE(outcome.output.find("\nDie Importdatei ist zu Ende.\nBitte prüfen Sie in der Labeldatei\n"
                                      "die gespeicherte Seriennummer.\nBitte Return <─┘ drücken"),
                  std::string::npos);
        EXPECT_EQ(ParseLabelFile(LabelBytes()).Header(header::LastSerialNumber), c.stored);
    }
}

TEST_F(MarkolanPrint, SerialNumberIsStoredAfterTheRun) {
    struct Case {
        std::string last;
        std::vector<std::string> text;
        std::string count;
        std::string stored;
    } cases[] = {
        {"100", {"~SER_NR~"}, "5", "105"},
        {"0", {"~SER_NR~", "~SER_NR~"}, "3", "6"},
        {"0000000000000000000000100", {"~SER_NR~"}, "5", "10500100"},  // the last 5 characters stay
        {"77", {"ohne Nummer"}, "5", "77"},
    };
    // Each serial number code on a label uses up a number, so three labels with two codes go from
    // 0 to 6. In the long value only the first 20 characters are replaced by 105, and 00100 stays
    // behind it. A label without the code keeps 77, yet the backup is still made.
    for (const Case& c : cases) {
        WriteLabel({{header::LastSerialNumber, c.last}, {header::LabelsAcross, "3"}}, c.text);
        std::string before = LabelBytes();
        auto outcome = Run({"TEST.LAB", c.count});
        EXPECT_NE(outcome.output.find("Speichere die neue Seriennummer... OK\n"), std::string::npos);
        EXPECT_EQ(ParseLabelFile(LabelBytes()).Header(header::LastSerialNumber), c.stored) << c.last;
        EXPECT_EQ(ReadHostFile(directory_ / "LABELDAT.ALT"), before) << c.last;
    }
}

TEST_F(MarkolanPrint, PortNameInLowerCaseIsAccepted) {
    WriteLabel({{header::PrinterPort, "lpt2"}}, {"X"});
    std::filesystem::path lpt2 = directory_ / "lpt2.prn";
    // The output must reach the file set for LPT2, while the one for LPT1 stays empty.
    auto outcome = Run({"TEST.LAB", "1"}, "", {{"YAL_LPT2", lpt2.string()}});
    EXPECT_NE(outcome.output.find("Druckerport = LPT2\n"), std::string::npos);
    EXPECT_EQ(yal::testing::ReadHostFile(lpt2), RunStart(36, "", 0) + Block({"X"}, 36) + Block({}, 36));
    EXPECT_EQ(Printed(), "");
}

}  // namespace
}  // namespace yal::label::testing
