/*
 * Runs the console probe as a child process with a string as its input and checks the plain text
 * it writes.
 */
#include <gtest/gtest.h>

#include "platform/testing/program_run.hpp"

namespace yal {
namespace {

TEST(ConsolePlain, WritesLinesAndReadsAnswersFromStandardInput) {
    auto outcome = testing::RunProgram({CONSOLE_PROBE, {}, {}, "j\nMüller\n\n", {}});
    EXPECT_EQ(outcome.exitCode, 0);
    // The key answer continues its prompt's line, while the line read ends the one after "Name: ".
    // "Statuszeile" is missing because direct screen writes are left out.
    EXPECT_EQ(outcome.output,
              "Überschrift\n"
              "Antwort (J/N)? Taste j\n"
              "Name: \n"
              "Name [Müller]\n"
              "-> ENTER\n"
              "Ende\n");
}

TEST(ConsolePlain, ClosedInputNeverHangs) {
    auto outcome = testing::RunProgram({CONSOLE_PROBE, {}, {}, "", {}});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_NE(outcome.output.find("Antwort (J/N)? Taste N\n"), std::string::npos) << "the implied answer right after the question";
    EXPECT_NE(outcome.output.find("Name []"), std::string::npos);
    EXPECT_NE(outcome.output.find("Ende"), std::string::npos);
}

}  // namespace
}  // namespace yal
