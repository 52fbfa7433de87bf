#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/program_run.hpp"

namespace yal {
namespace {

const std::vector<std::string> kPrograms = {"yal",      "markolan", "tablexor", "glyphner",
                                            "resettor", "sektorix", "clustrax", "punktor"};

std::vector<std::string> NamesIn(const std::filesystem::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) names.push_back(entry.path().filename());
    return names;
}

testing::ProgramOutcome RunIn(const testing::TemporaryDirectory& directory, const std::string& program,
                              std::vector<std::string> arguments) {
    // A home of its own, so that a program that wrongly went on to seed or write would show it.
    return testing::RunProgram({program, std::move(arguments), {{"HOME", directory.path()}}, "", directory.path()});
}

TEST(CommonOptions, EveryProgramAnswersHelpVersionAndUnknownLongOptions) {
    struct Case {
        std::string argument;
        int exitCode;
        bool onOutput;       // the answer on standard output, nothing on standard error
        std::string answer;  // begins the answer, after the program's name where it has one
    } cases[] = {
        {"--help", 0, true, "Aufruf: "},
        {"-h", 0, true, "Aufruf: "},
        {"--version", 0, true, " (YAL) 2."},
        {"--foo", 2, false, ": "},
    };
    for (const std::string& program : kPrograms) {
        for (const Case& c : cases) {
            testing::TemporaryDirectory directory;
            auto outcome = RunIn(directory, program, {c.argument});
            std::string where = program + " " + c.argument;
            EXPECT_EQ(outcome.exitCode, c.exitCode) << where;
            const std::string& answer = c.onOutput ? outcome.output : outcome.errors;
            const std::string& quiet = c.onOutput ? outcome.errors : outcome.output;
            EXPECT_EQ(quiet, "") << where;
            if (c.argument == "--version" || c.argument == "--foo") {
                EXPECT_TRUE(answer.starts_with(program + c.answer)) << where << ": " << answer;
                EXPECT_EQ(answer.find('\n'), answer.size() - 1) << where << ": one line";
                if (c.argument == "--foo") {
                    EXPECT_NE(answer.find("Option --foo"), std::string::npos) << answer;
                }
            } else {
                EXPECT_NE(answer.find(c.answer + program), std::string::npos) << where << ": " << answer;
            }
            EXPECT_EQ(NamesIn(directory.path()), std::vector<std::string>{}) << where << ": a file was made";
        }
    }
}

TEST(CommonOptions, TheVersionIsTheSameInEveryProgram) {
    testing::TemporaryDirectory directory;
    std::string first = RunIn(directory, "yal", {"--version"}).output;
    first = first.substr(first.find(' '));
    for (const std::string& program : kPrograms)
        EXPECT_EQ(RunIn(directory, program, {"--version"}).output, program + first) << program;
}

TEST(CommonOptions, AnOptionAfterTheFileNameCountsAndTwoDashesEndTheOptions) {
    testing::TemporaryDirectory directory;
    auto help = RunIn(directory, "markolan", {"DEMO.LAB", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("Aufruf: markolan"), std::string::npos) << help.output;
    // After "--" a name that looks like an option is a name: resettor writes its two bytes there.
    auto reset = RunIn(directory, "resettor", {"--", "-h"});
    EXPECT_EQ(reset.exitCode, 0) << reset.output << reset.errors;
    EXPECT_EQ(testing::ReadHostFile(directory / "-h"), "\x1b@");
    auto preview = RunIn(directory, "punktor", {"--", "-h"});
    EXPECT_EQ(preview.exitCode, 0) << preview.errors;
    EXPECT_EQ(preview.output.find("Aufruf: punktor"), std::string::npos) << "the file read, not the help shown";
}

TEST(CommonOptions, ClustraxSearchTextMayBeginWithDashes) {
    // Only the options in front of the drive are the program's own; the text after it is
    // searched for as typed, so "--help" there is no call for the usage text.
    testing::TemporaryDirectory directory;
    auto outcome = RunIn(directory, "clustrax", {"/z", "Q:", "--help"});
    EXPECT_EQ(outcome.output.find("Aufruf: clustrax"), std::string::npos) << outcome.output;
}

}  // namespace
}  // namespace yal
