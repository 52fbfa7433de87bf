/*
 * Runs the real resettor program in a temporary directory and checks exit code, messages and the
 * bytes that arrive. Environment variables say where a port such as LPT1 leads (a file, a device,
 * a command) and can force its status; an argument that is no port is a file name in that
 * directory. Exit code 0 stands for a reset or the help, 1 for a file left alone, 2 for a printer
 * not ready.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/testing/program_run.hpp"

namespace yal {
namespace {

using testing::ReadHostFile;
using testing::RunProgram;

// Each test has its own empty directory as the program's working directory, so a bare argument
// such as RESET.BIN ends up there.
class Resettor : public ::testing::Test {
protected:
    testing::ProgramOutcome Run(std::vector<std::string> arguments, std::map<std::string, std::string> environment = {}) {
        return RunProgram({"resettor", std::move(arguments), std::move(environment), "", directory_.path()});
    }
    testing::TemporaryDirectory directory_;
};

TEST_F(Resettor, ReadyPrinterOnLpt1GetsEscAt) {
    // A port name counts in small letters too: the bytes go where YAL_LPT1 points, not to a file
    // called lpt1.
    auto outcome = Run({"lpt1"}, {{"YAL_LPT1", (directory_ / "lpt1.out").string()}});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(ReadHostFile(directory_ / "lpt1.out"), "\x1b@");
    EXPECT_NE(outcome.output.find("Drucker-RESET wurde ausgeführt\n"), std::string::npos);
}

TEST_F(Resettor, PortWithoutPrinterIsNotReady) {
    auto outcome = Run({"LPT3"}, {{"YAL_LPT3", "/dev/yal-no-such-printer"}});
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_NE(outcome.output.find("Drucker nicht bereit\n"), std::string::npos);
    EXPECT_EQ(outcome.output.find("RESET wurde"), std::string::npos);
}

TEST_F(Resettor, SwitchedOffPrinterGetsNothing) {
    auto outcome = Run({"LPT2"}, {{"YAL_LPT2", (directory_ / "lpt2.out").string()}, {"YAL_LPT2_STATUS", "0xD0"}});
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_NE(outcome.output.find("Drucker nicht bereit"), std::string::npos);
    // The status is asked before anything is sent, so the file behind the port is not even
    // created.
    EXPECT_FALSE(std::filesystem::exists(directory_ / "lpt2.out"));
}

// A print command that failed, or a FIFO nobody reads, once counted as a reset printer (or
// made the program wait for ever).
TEST_F(Resettor, APortThatDoesNotTakeTheResetIsNotReady) {
    ASSERT_EQ(::mkfifo((directory_ / "fifo").c_str(), 0600), 0);
    // A leading | marks a command. The first one reads the bytes but exits with 1, the second does
    // not exist, and the FIFO has no reader.
    const std::map<std::string, std::string> ports[] = {
        {{"YAL_LPT1", "|cat >/dev/null; exit 1"}},
        {{"YAL_LPT1", "|yal-no-such-print-command"}},
        {{"YAL_LPT1", (directory_ / "fifo").string()}},
    };
    for (const auto& environment : ports) {
        auto outcome = Run({"LPT1"}, environment);
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_NE(outcome.output.find("Drucker nicht bereit\n"), std::string::npos) << environment.begin()->second;
        EXPECT_EQ(outcome.output.find("RESET wurde"), std::string::npos);
    }
    // Named as an argument the FIFO is no port, yet the outcome is 2 and not the 1 of a file that
    // holds something else.
    auto outcome = Run({"fifo"});
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_NE(outcome.output.find("Drucker nicht bereit\n"), std::string::npos);
}

TEST_F(Resettor, WithoutArgumentShowsTheHelp) {
    auto outcome = Run({});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_NE(outcome.output.find(
                  "Mit RESETTOR.EXE können Sie Ihren Drucker initialisieren (RESET).\n"
                  "Das verwendete Druckerport muß als Parameter angegeben werden.\n"
                  "Beispiel: RESETTOR LPT2\n"
                  "Der Drucker am Port LPT2 wird initialisiert.\n"),
              std::string::npos);
}

TEST_F(Resettor, FileNameReceivesEscAtWithoutStatusQuery) {
    // A forced "not ready" on every port shows that no port status was asked.
    auto outcome = Run({"RESET.BIN"}, {{"YAL_LPT1_STATUS", "0"}, {"YAL_LPT2_STATUS", "0"}, {"YAL_LPT3_STATUS", "0"}});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(ReadHostFile(directory_ / "RESET.BIN"), "\x1b@");
    EXPECT_NE(outcome.output.find("Drucker-RESET wurde ausgeführt"), std::string::npos);
}

// A letter named in place of a port was once cut down to ESC @. Only an empty file or an
// earlier reset file is replaced.
TEST_F(Resettor, AFileThatIsNoResetFileIsNeverReplaced) {
    // Two resets in a row begin like a reset file, so a check of the first two bytes alone would
    // let them be overwritten.
    for (const std::string& held : {std::string("Sehr geehrte Damen und Herren,\r\n"), std::string("\x1b@\x1b@")}) {
        testing::WriteHostFile(directory_ / "brief.txt", held);
        auto outcome = Run({"brief.txt"});
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_NE(outcome.output.find("brief.txt ist keine Reset-Datei von RESETTOR und wird nicht überschrieben\n"),
                  std::string::npos);
        EXPECT_EQ(ReadHostFile(directory_ / "brief.txt"), held);
    }
    for (const char* held : {"", "\x1b@"}) {
        testing::WriteHostFile(directory_ / "RESET.BIN", held);
        EXPECT_EQ(Run({"RESET.BIN"}).exitCode, 0);
        EXPECT_EQ(ReadHostFile(directory_ / "RESET.BIN"), "\x1b@");
    }
}

TEST_F(Resettor, SlashQuestionMarkShowsTheHelpAndMakesNoFile) {
    auto outcome = Run({"/?"});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_NE(outcome.output.find("Beispiel: RESETTOR LPT2\n"), std::string::npos);
    // An empty directory shows that /? was not taken for a file name.
    EXPECT_TRUE(std::filesystem::is_empty(directory_.path()));
}

}  // namespace
}  // namespace yal
