/*
 * Checks how the calls for other programs are put together, without starting any: the executable,
 * its argument words and the redirected files. It also covers reading the viewer's top row from
 * text.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/testing/program_run.hpp"
#include "workbench/shell/program_start.hpp"

namespace fs = std::filesystem;

namespace yal::workbench {
namespace {

TEST(ProgramStart, TheSuitesProgramIsStartedWithItsParameterWords) {
    testing::EnvironmentVariable path("PATH", YAL_BIN_DIR);
    auto call = ProgramCall("RESETTOR.EXE", "LPT2 x;rm -rf ~ $(id)");
    ASSERT_TRUE(call.has_value());
    EXPECT_EQ(call->executable, fs::path(YAL_BIN_DIR) / "resettor");
    // The words are split at blanks only. Characters special to a shell stay ordinary text, so
    // "x;rm" is a single argument.
    EXPECT_EQ(call->arguments, (std::vector<std::string>{"LPT2", "x;rm", "-rf", "~", "$(id)"}));
    EXPECT_FALSE(ProgramCall("NICHTDA.EXE", "").has_value());
    EXPECT_FALSE(ProgramCall("", "").has_value());
}

TEST(ProgramStart, ADosCommandGoesToTheCommandProcessor) {
    testing::TemporaryDirectory directory;
    testing::WorkingDirectory here(directory.path());
    testing::EnvironmentVariable comspec("COMSPEC", "/bin/sh");
    auto redirected = DosCommandCall("ls -l", true);
    EXPECT_EQ(redirected.executable, fs::path("/bin/sh"));
    // Here the whole line is one argument after -c, because the command processor does the
    // splitting itself.
    EXPECT_EQ(redirected.arguments, (std::vector<std::string>{"-c", "ls -l"}));
    EXPECT_EQ(redirected.outputFile.filename(), "ANTWORT.DOS");
    EXPECT_EQ(redirected.inputFile, platform::EndedInput());
    // Without redirection the command talks to the user on the terminal.
    EXPECT_TRUE(DosCommandCall("ls", false).outputFile.empty());
    EXPECT_TRUE(DosCommandCall("ls", false).inputFile.empty());
}

TEST(ProgramStart, ViewerTopIsClampedToOneToTwenty) {
    struct Case {
        const char* text;
        int row;
    };
    // Blanks before the number are skipped and "$A" is read as hexadecimal 10. Text without a
    // number gives 1, and 21 is cut to 20.
    for (Case c : {Case{"5", 5}, Case{"1", 1}, Case{"20", 20}, Case{"21", 20}, Case{"99999", 20}, Case{"0", 1},
                   Case{"-3", 1}, Case{"", 1}, Case{"abc", 1}, Case{" 7", 7}, Case{"$A", 10}})
        EXPECT_EQ(ViewerTopRow(c.text), c.row) << c.text;
}

}  // namespace
}  // namespace yal::workbench
