/*
 * Checks GLYPHNER by its exit code, its messages and the exact bytes that reach the destination.
 * The fixture runs the program in a temporary directory with LPT1 mapped to lpt1.out there, and
 * the tests write the data files first and read the results afterwards. The last test instead
 * calls RunGlyphner in-process with fake ports and a recording speaker. Many cases pin down the
 * order of the program's checks, because a refused run must leave its destination as it was.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/console.hpp"
#include "platform/testing/recording_speaker.hpp"
#include "platform/testing/fake_printer_ports.hpp"
#include "platform/machine.hpp"
#include "platform/speaker.hpp"
#include "platform/testing/program_run.hpp"
#include "utilities/glyphner/glyphner.hpp"

namespace yal {
namespace {

using namespace std::string_literals;
using testing::ReadHostFile;
using testing::WriteHostFile;

const std::string kHelpStart = "Mit GLYPHNER.EXE können Sie einen mit MATRIXEL erstellten Zeichensatz\n";
// The closing lines of the help as one block, so a match shows that the text ran through to its
// end in the right order.
const std::string kHelpEnd =
    "MATRIXEL│SENDE ZEICHEN von MATRIXEL (MX.EXE).\n"
    "Der Name der zu sendenden Datendatei wird von GLYPHNER.EXE\n"
    "automatisch erzeugt. Zusätzlich muß das verwendete Druckerport\n"
    "angegeben werden.\n"
    "Beispiel: GLYPHNER P#127 LPT2\n"
    "Der Zeichensatz in der Datendatei FNTP#127.DAT\n"
    "wird zum Drucker am Port LPT2 gesendet.\n";

class Glyphner : public ::testing::Test {
protected:
    testing::ProgramOutcome Run(std::vector<std::string> arguments, std::map<std::string, std::string> environment = {}) {
        // emplace leaves an existing entry alone, so a test that passes its own YAL_LPT1 keeps it.
        environment.emplace("YAL_LPT1", (directory_ / "lpt1.out").string());
        return testing::RunProgram({"glyphner", std::move(arguments), std::move(environment), "", directory_.path()});
    }
    // A file that was never created reads as empty, so a test expecting "" accepts both an
    // unopened and an empty output.
    std::string Printed() { return std::filesystem::exists(directory_ / "lpt1.out") ? ReadHostFile(directory_ / "lpt1.out") : ""; }
    testing::TemporaryDirectory directory_;
};

TEST_F(Glyphner, WithoutArgumentsShowsTitleAndHelp) {
    auto outcome = Run({});
    EXPECT_EQ(outcome.exitCode, 2);
    // Position 0 means that the title comes before anything else.
    EXPECT_EQ(outcome.output.find("GLYPHNER"), 0u);
    EXPECT_NE(outcome.output.find(kHelpStart), std::string::npos);
    EXPECT_NE(outcome.output.find(kHelpEnd), std::string::npos);
    // Only a style and code, no destination: refused the same way.
    outcome = Run({"P#127"});
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_NE(outcome.output.find(kHelpEnd), std::string::npos);
    EXPECT_EQ(Printed(), "");
}

TEST_F(Glyphner, SwitchedOffPrinterGetsNothing) {
    // The data file exists, so the printer's state is the only reason left to refuse.
    WriteHostFile(directory_ / "FNTP#127.DAT", "#1\r\n");
    auto outcome = Run({"P#127", "LPT2"}, {{"YAL_LPT2", (directory_ / "lpt2.out").string()}, {"YAL_LPT2_STATUS", "0xD0"}});
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_NE(outcome.output.find("Drucker nicht bereit\n"), std::string::npos);
    // Not even an empty file may appear: the refusal has to come before the port is opened.
    EXPECT_FALSE(std::filesystem::exists(directory_ / "lpt2.out"));
}

TEST_F(Glyphner, LowerCaseStyleFindsTheFileWithoutRegardToCase) {
    WriteHostFile(directory_ / "FNTE#127.DAT", "#27\r\n'x\r\n");
    auto outcome = Run({"e#127", "prn"});
    EXPECT_EQ(outcome.exitCode, 0);
    // The lower-case e must select the same preamble as E. After it come the data bytes: #27 gives
    // \x1b and 'x gives x. The s suffix keeps the zero bytes, where a plain literal would be cut
    // at the first one.
    EXPECT_EQ(Printed(), "\x1b@\x1bx\x01\x1bM\x1b:\x00\x00\x00\x1bx"s);
    EXPECT_NE(outcome.output.find("FNTe#127.DAT zum Drucker an prn gesendet\n"), std::string::npos);
}

// The reset and quality bytes once went missing: the data step made the file anew.
TEST_F(Glyphner, FileDestinationReceivesTheWholeStreamOfTheRun) {
    WriteHostFile(directory_ / "FNTP#65.DAT", "#65\r\n$42\r\n");
    // The old content begins with a download preamble, so the file may be replaced. Its tail must
    // be gone afterwards, which shows that the run does not append to it.
    WriteHostFile(directory_ / "OUT.BIN", "\x1b@\x1bx\x00\x1b:\x00\x00\x00" "from an earlier run"s);
    // Every port forced to "not ready": a file destination must not ask any of them.
    auto outcome = Run({"P#65", "OUT.BIN"}, {{"YAL_LPT1_STATUS", "0"}, {"YAL_LPT2_STATUS", "0"}, {"YAL_LPT3_STATUS", "0"}});
    EXPECT_EQ(outcome.exitCode, 0);
    // #65 is decimal and gives A, $42 is hexadecimal and gives B. The literal is split because A
    // and B are hex digits and would otherwise be read as part of the \x00 escape.
    EXPECT_EQ(ReadHostFile(directory_ / "OUT.BIN"), "\x1b@\x1bx\x01\x1bP\x1b:\x00\x00\x00" "AB"s);
}

// A destination that is the data file itself would be emptied by the preamble before the
// data is read: the font would be lost.
TEST_F(Glyphner, DataFileAsDestinationIsLeftAlone) {
    const std::string data = "#27\r\n#38\r\n";
    WriteHostFile(directory_ / "FNTP#127.DAT", data);
    // The destination differs from the data file's name only in case and must still be recognised
    // as the same file.
    auto outcome = Run({"P#127", "fntp#127.dat"});
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_EQ(ReadHostFile(directory_ / "FNTP#127.DAT"), data);
    EXPECT_NE(outcome.output.find("fntp#127.dat ist die Datendatei selbst, nichts gesendet\n"), std::string::npos);
}

TEST_F(Glyphner, BadLineNamesFileAndLineAfterTheBytesBeforeIt) {
    WriteHostFile(directory_ / "FNTP#127.DAT", "#1\r\n#2\r\n\r\n#3\r\n");
    auto outcome = Run({"P#127", "LPT1"});
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_EQ(Printed(), "\x1b@\x1bx\x01\x1bP\x1b:\x00\x00\x00\x01\x02"s);
    EXPECT_NE(outcome.output.find("\nFehler in FNTP#127.DAT / Zeile 3\nDrucker AUS- und wieder EINschalten.\n\n" + kHelpStart),
              std::string::npos);
}

// The preamble once went out before the data file was looked for, and emptied a file named
// as destination.
TEST_F(Glyphner, MissingDataFileSendsNothing) {
    WriteHostFile(directory_ / "b4.txt", "Angebot Nr. 4\r\n");
    // The missing font has to be noticed for a port and for a file alike, with neither of them
    // touched.
    for (const char* destination : {"LPT1", "b4.txt"}) {
        auto outcome = Run({"D#65", destination});
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_NE(outcome.output.find("FNTD#65.DAT nicht gefunden\n\n" + kHelpStart), std::string::npos);
    }
    EXPECT_EQ(Printed(), "");
    EXPECT_EQ(ReadHostFile(directory_ / "b4.txt"), "Angebot Nr. 4\r\n");
}

// Only an empty file or an earlier download is replaced by a download.
TEST_F(Glyphner, AFileThatIsNoDownloadIsNeverReplaced) {
    WriteHostFile(directory_ / "FNTP#65.DAT", "#65\r\n");
    const std::string letter = "Angebot Nr. 4\r\n";
    // The three contents are plain text, text that starts like a preamble and then departs from
    // it, and a preamble cut short. The last shows that a partial match is not enough.
    for (const std::string& held : {letter, "\x1b@ Angebot"s, "\x1b@"s}) {
        WriteHostFile(directory_ / "b4.txt", held);
        auto outcome = Run({"P#65", "b4.txt"});
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_NE(outcome.output.find("b4.txt ist keine Download-Datei von GLYPHNER und wird nicht überschrieben\n"),
                  std::string::npos);
        EXPECT_EQ(ReadHostFile(directory_ / "b4.txt"), held);
    }
    // An empty file holds nothing to lose, so it is accepted although it has no preamble.
    WriteHostFile(directory_ / "LEER.BIN", "");
    ASSERT_EQ(Run({"P#65", "LEER.BIN"}).exitCode, 0);
    EXPECT_EQ(ReadHostFile(directory_ / "LEER.BIN"), "\x1b@\x1bx\x01\x1bP\x1b:\x00\x00\x00" "A"s);
}

// A print command that failed once counted as sent.
TEST_F(Glyphner, AFailingPrintCommandIsASendFailure) {
    WriteHostFile(directory_ / "FNTP#65.DAT", "#65\r\n");
    // The first command reads everything and then exits with 1, the second does not exist and the
    // third ends without reading. The first can only be caught by its exit status, after all bytes
    // were taken.
    for (const char* command : {"|cat >/dev/null; exit 1", "|yal-no-such-print-command", "|false"}) {
        auto outcome = Run({"P#65", "LPT2"}, {{"YAL_LPT2", command}});
        EXPECT_EQ(outcome.exitCode, 2) << command;
        EXPECT_NE(outcome.output.find("Fehler beim Senden an LPT2: Schreib-/Lesefehler (Druckbefehl endete mit"), std::string::npos)
            << outcome.output;
        // The success message must not appear beside the error.
        EXPECT_EQ(outcome.output.find("gesendet\n"), std::string::npos);
    }
    // The counterpart: a command that succeeds receives the complete stream and the run returns 0.
    auto outcome = Run({"P#65", "LPT2"}, {{"YAL_LPT2", "|cat > " + (directory_ / "job").string()}});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(ReadHostFile(directory_ / "job"), "\x1b@\x1bx\x01\x1bP\x1b:\x00\x00\x00" "A"s);
}

// A FIFO as the data file once made the program wait for ever; a directory was reported as
// a failure of the printer.
TEST_F(Glyphner, ADataFileThatIsNoFileIsNamed) {
    // The two cases fail at different steps. A FIFO already counts as not found, while a directory
    // passes the existence check and fails when it is read.
    ASSERT_EQ(::mkfifo((directory_ / "FNTP#65.DAT").c_str(), 0600), 0);
    auto outcome = Run({"P#65", "OUT.BIN"});
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_NE(outcome.output.find("FNTP#65.DAT nicht gefunden\n"), std::string::npos);
    std::filesystem::create_directory(directory_ / "FNTP#66.DAT");
    outcome = Run({"P#66", "LPT1"});
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_NE(outcome.output.find("Fehler beim Lesen von FNTP#66.DAT: Zugriff verweigert\n"), std::string::npos);
}

TEST_F(Glyphner, APortMappedToTheDataFileIsRefused) {
    const std::string data = "#27\r\n";
    WriteHostFile(directory_ / "FNTP#127.DAT", data);
    // The destination's name gives no hint here; only the port's mapping leads to the data file.
    // The wording of the message differs from that for a file named directly.
    auto outcome = Run({"P#127", "LPT2"}, {{"YAL_LPT2", (directory_ / "FNTP#127.DAT").string()}});
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_EQ(ReadHostFile(directory_ / "FNTP#127.DAT"), data);
    EXPECT_NE(outcome.output.find("LPT2 führt in die Datendatei, nichts gesendet\n"), std::string::npos);
}

// The alarm cannot be heard through a pipe; in-process the speaker records it.
TEST(GlyphnerAlarm, NotReadyPrinterSoundsTwice) {
    platform::FakePrinterPorts ports;
    // The ports are indexed from 0, so entry 1 is LPT2.
    ports.status[1] = 0xD0;
    platform::RecordingSpeaker speaker;
    // Has to be in place before RunGlyphner, which takes its printers from the current machine.
    platform::MachineOverride machine({&ports, &speaker});
    Console console(ConsoleLayout::Lines);
    // No data file is set up: the printer is checked before the font is looked for.
    EXPECT_EQ(glyphner::RunGlyphner({"P#127", "LPT2"}, console), 2);
    EXPECT_EQ(speaker.sequences.size(), 2u);
    // One query of LPT2 alone, and no open, shows that the refusal rests on a single status check.
    EXPECT_EQ(ports.statusQueries, std::vector<int>{1});
    EXPECT_EQ(ports.opens, 0);
}

}  // namespace
}  // namespace yal
