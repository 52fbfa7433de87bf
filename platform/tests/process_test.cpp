/*
 * Checks the way from a typed command to a finished child: a parameter line is split into words, a
 * program name is resolved to a file, RunChild starts it with redirected streams, and a prompt
 * waits for Enter. A ChildProgram lists executable, arguments, output file, input file and working
 * directory, in that order; RunChild gives an exit code if the child ran and an error if it could
 * not start. PATH, COMSPEC, the current directory and standard input belong to the whole test
 * process, so a test sets them before the call that depends on them.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/process/parameter_text.hpp"
#include "platform/process/process.hpp"
#include "platform/process/processes.hpp"
#include "platform/process/program_search.hpp"
#include "platform/testing/program_run.hpp"

namespace fs = std::filesystem;

namespace yal::platform {
namespace {

using Words = std::vector<std::string>;

// Double quotes only group: a"b c"d becomes the one word ab cd, with the quotes dropped and the
// blank kept, and an empty pair still makes an empty word. Shell characters such as ; $( ` > and |
// stay in the words as plain text.
TEST(SplitParameters, WordsAtBlanksAndTabsWithNothingInterpreted) {
    struct Case {
        const char* text;
        Words words;
    };
    const Case cases[] = {
        {"", {}},
        {"   \t ", {}},
        {"ETIKETT.LAB 25 /N", {"ETIKETT.LAB", "25", "/N"}},
        {"  a\t\tb  ", {"a", "b"}},
        {"x.lab;touch pwned 1", {"x.lab;touch", "pwned", "1"}},
        {"$(rm -rf ~).lab", {"$(rm", "-rf", "~).lab"}},
        {"`id`>out|cat", {"`id`>out|cat"}},
        {"\"mein etikett.lab\" 1 /P", {"mein etikett.lab", "1", "/P"}},
        {"\"\" x", {"", "x"}},
        {"a\"b c\"d", {"ab cd"}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitParameters(c.text), c.words) << c.text;
}

// The first value that is neither null nor empty wins. Null is what getenv returns for an unset
// variable, and an empty one is treated the same.
TEST(CommandProcessor, ComspecThenShellThenBinSh) {
    EXPECT_EQ(CommandProcessorFrom("/usr/bin/dash", "/bin/bash"), fs::path("/usr/bin/dash"));
    EXPECT_EQ(CommandProcessorFrom("", "/bin/bash"), fs::path("/bin/bash"));
    EXPECT_EQ(CommandProcessorFrom(nullptr, nullptr), fs::path("/bin/sh"));
    EXPECT_EQ(CommandProcessorFrom(nullptr, ""), fs::path("/bin/sh"));
}

class ChildRuns : public ::testing::Test {
protected:
    // Must stay before output_, which is built from it: members are initialised in the order of
    // their declaration.
    testing::TemporaryDirectory directory_;
    fs::path output_ = directory_ / "out.txt";
};

TEST_F(ChildRuns, ArgumentsReachTheChildLiterallyAndAsUtf8) {
    testing::WorkingDirectory here(directory_.path());
    // If a shell did run one of the touch commands, its file would land in the current directory,
    // where the checks below look. printf reuses its format for each further argument, so every
    // argument comes out followed by a bar. The single byte 0x81 must arrive as the UTF-8 form of
    // ü.
    ChildProgram child{"printf", {"%s|", "a;touch pwned", "$(touch pwned2)", "`touch pwned3`", "M\x81ller"}, output_, {}, {}};
    auto exitCode = RunChild(child);
    ASSERT_TRUE(exitCode.ok()) << exitCode.error().message;
    EXPECT_EQ(*exitCode, 0);
    EXPECT_EQ(testing::ReadHostFile(output_), "a;touch pwned|$(touch pwned2)|`touch pwned3`|Müller|");
    EXPECT_FALSE(fs::exists(directory_ / "pwned"));
    EXPECT_FALSE(fs::exists(directory_ / "pwned2"));
    EXPECT_FALSE(fs::exists(directory_ / "pwned3"));
}

TEST_F(ChildRuns, ExitCodeStandardErrorAndInput) {
    testing::WriteHostFile(directory_ / "in.txt", "Eingabe\n");
    // Standard error has no field of its own and goes to the output file too. Both lines survive
    // only if the two streams share one file position; otherwise Fehler would overwrite Eingabe.
    // Exit code 3 is still a successful run.
    ChildProgram child{"/bin/sh", {"-c", "read line; echo \"$line\"; echo Fehler >&2; exit 3"}, output_,
                       directory_ / "in.txt", {}};
    auto exitCode = RunChild(child);
    ASSERT_TRUE(exitCode.ok());
    EXPECT_EQ(*exitCode, 3);
    EXPECT_EQ(testing::ReadHostFile(output_), "Eingabe\nFehler\n");
}

TEST_F(ChildRuns, AChildStartsInItsWorkingDirectoryWithRedirectionsFromTheParents) {
    testing::WorkingDirectory here(directory_.path());
    fs::create_directories(directory_ / "werk");
    fs::create_directories(directory_ / "tools");
    testing::WriteHostFile(directory_ / "tools" / "where", "#!/bin/sh\npwd\n");
    fs::permissions(directory_ / "tools" / "where", fs::perms::owner_all);
    // Both tools/where and out.txt are relative to the parent's directory. Resolved after the
    // change to werk, neither would be found or made where the test expects it.
    ChildProgram child{"tools/where", {}, "out.txt", {}, directory_ / "werk"};
    auto exitCode = RunChild(child);
    ASSERT_TRUE(exitCode.ok()) << exitCode.error().message;
    EXPECT_EQ(testing::ReadHostFile(output_), fs::canonical(directory_ / "werk").string() + "\n");
    // The change of directory must happen in the child alone; the parent stays where it was.
    EXPECT_TRUE(fs::equivalent(fs::current_path(), directory_.path()));
    child.workingDirectory = directory_ / "fehlt";
    EXPECT_FALSE(RunChild(child).ok());
}

// A path, a name to be searched for and an empty name all fail as errors. A shell would report 127
// instead, which could not be told from a child's own exit code.
TEST_F(ChildRuns, AMissingProgramIsAnErrorNotAnExitCode) {
    EXPECT_FALSE(RunChild({directory_ / "nicht-da", {}, {}, {}, {}}).ok());
    EXPECT_FALSE(RunChild({"yal-no-such-program-anywhere", {}, {}, {}, {}}).ok());
    EXPECT_FALSE(RunChild({{}, {}, {}, {}, {}}).ok());
}

TEST_F(ChildRuns, ACommandLineGoesThroughTheCommandProcessor) {
    testing::EnvironmentVariable comspec("COMSPEC", "/bin/sh");
    ChildProgram call = CommandProcessorCall("echo eins; echo zwei");
    EXPECT_EQ(call.executable, fs::path("/bin/sh"));
    call.outputFile = output_;
    ASSERT_TRUE(RunChild(call).ok());
    EXPECT_EQ(testing::ReadHostFile(output_), "eins\nzwei\n");
}

class ProgramSearch : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(suite_);
        fs::create_directories(path_);
        MakeProgram(suite_ / "markolan", true);
        MakeProgram(suite_ / "tablexor", false);
        MakeProgram(path_ / "Sektorix", true);
    }
    static void MakeProgram(const fs::path& file, bool executable) {
        testing::WriteHostFile(file, "#!/bin/sh\n");
        // The mode is what sets tablexor apart: without an execute bit even root cannot run a
        // file, so the search result is the same for root and other users.
        fs::permissions(file, executable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
    }
    testing::TemporaryDirectory directory_;
    fs::path suite_ = directory_ / "suite";
    fs::path path_ = directory_ / "bin";
};

TEST_F(ProgramSearch, GivenDirectoryThenPathIgnoringCaseAndExtension) {
    testing::EnvironmentVariable path("PATH", path_.string());
    EXPECT_EQ(ResolveProgram(suite_.string() + "\\MARKOLAN.EXE"), suite_ / "markolan");
    EXPECT_EQ(ResolveProgram(suite_.string() + "/markolan"), suite_ / "markolan");
    EXPECT_EQ(ResolveProgram("SEKTORIX.EXE"), path_ / "Sektorix");
    // The named directory holds no such program, so the search goes on to PATH with the bare name.
    EXPECT_EQ(ResolveProgram(suite_.string() + "\\SEKTORIX.COM"), path_ / "Sektorix");
    // Not executable, and not on PATH either.
    EXPECT_EQ(ResolveProgram(suite_.string() + "\\TABLEXOR.EXE"), std::nullopt);
    EXPECT_EQ(ResolveProgram(""), std::nullopt);
}

TEST_F(ProgramSearch, TheCurrentDirectoryCountsOnlyWhenNamed) {
    testing::EnvironmentVariable path("PATH", path_.string());
    testing::WorkingDirectory here(suite_);
    EXPECT_EQ(ResolveProgram("MARKOLAN.EXE"), std::nullopt);
    ASSERT_TRUE(ResolveProgram(".\\MARKOLAN.EXE").has_value());
}

TEST_F(ProgramSearch, TheRunningProgramsDirectoryIsSearchedWithoutPath) {
    fs::path here = RunningProgramDirectory();
    ASSERT_FALSE(here.empty());
    testing::EnvironmentVariable path("PATH", path_.string());
    EXPECT_TRUE(fs::equivalent(*ResolveProgram("PLATFORM_TESTS.EXE"), here / "platform_tests"));
}

// A child may leave the terminal without its line conversion, so that Enter arrives as CR:
// the return prompt must still end there and leave what follows unread.
TEST(ReturnPrompt, EnterEndsTheWaitAlsoAsCarriageReturn) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    // Six bytes: x, the carriage return and rest. With the write end closed, a wait that missed
    // the return would meet the end of input instead of hanging.
    ASSERT_EQ(::write(pipeEnds[1], "x\rrest", 6), 6);
    ::close(pipeEnds[1]);
    int saved = ::dup(STDIN_FILENO);
    ::dup2(pipeEnds[0], STDIN_FILENO);
    ::close(pipeEnds[0]);
    // The wait must take its input without reading ahead: the read below goes straight to the
    // descriptor and would miss whatever a buffer had already swallowed.
    CurrentProcesses().WaitForEnter();
    char rest[8] = {};
    ssize_t left = ::read(STDIN_FILENO, rest, sizeof rest);
    ::dup2(saved, STDIN_FILENO);
    ::close(saved);
    EXPECT_EQ(std::string(rest, left > 0 ? static_cast<std::size_t>(left) : 0), "rest");
}

}  // namespace
}  // namespace yal::platform
