#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "platform/printer/print_interruption.hpp"
#include "platform/printer/print_pipe.hpp"
#include "platform/testing/program_run.hpp"

namespace fs = std::filesystem;

namespace yal::platform {
namespace {

// How a print command found itself at its start, as /proc showed it to the command.
struct CommandStart {
    pid_t pid = 0;
    pid_t group = 0;
    unsigned long long blocked = ~0ull;
    unsigned long long ignored = ~0ull;
};

// A shell would not do: it clears its signal mask itself, and blocks every signal for a
// moment while it starts a program.
bool RunReportingCommand(const fs::path& directory) {
    auto pipe = PrintPipe::StartProgram({"/bin/cp", "/proc/self/stat", "/proc/self/status", directory.string()});
    return pipe && (*pipe)->Finish().ok();
}

unsigned long long StatusMask(const std::string& status, const std::string& key) {
    std::size_t at = status.find("\n" + key + ":\t");
    return at == std::string::npos ? ~0ull : std::stoull(status.substr(at + key.size() + 3, 16), nullptr, 16);
}

CommandStart ReadReport(const fs::path& directory) {
    std::istringstream stat(testing::ReadHostFile(directory / "stat"));
    std::string name, state;
    pid_t parent = 0;
    CommandStart start;
    stat >> start.pid >> name >> state >> parent >> start.group;
    std::string status = testing::ReadHostFile(directory / "status");
    start.blocked = StatusMask(status, "SigBlk");
    start.ignored = StatusMask(status, "SigIgn");
    return start;
}

constexpr unsigned long long Bit(int signal) { return 1ull << (signal - 1); }

// The program blocks signals and ignores SIGPIPE while it prints; the command starts with
// nothing blocked and SIGPIPE back, in the program's process group until the program
// catches print interruptions, which end the command's group of its own.
TEST(PrintPipe, ACommandStartsWithDefaultSignalsInTheRightProcessGroup) {
    testing::TemporaryDirectory directory;
    const fs::path report = directory.path();
    sigset_t blocked, before;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGUSR1);
    ::sigprocmask(SIG_BLOCK, &blocked, &before);
    bool ran = RunReportingCommand(report);
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
    ASSERT_TRUE(ran);
    CommandStart plain = ReadReport(report);
    EXPECT_EQ(plain.group, ::getpgrp());
    EXPECT_EQ(plain.blocked, 0u);
    EXPECT_EQ(plain.ignored & Bit(SIGPIPE), 0u);

    // Catching interruptions stays for the rest of a process: a child of the test's does it.
    pid_t catching = ::fork();
    if (catching == 0) {
        CatchPrintInterruptions();
        std::_Exit(RunReportingCommand(report) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(catching, &status, 0), catching);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    CommandStart own = ReadReport(report);
    EXPECT_EQ(own.group, own.pid);
    EXPECT_NE(own.group, ::getpgrp());
    EXPECT_EQ(own.blocked, 0u);
    EXPECT_EQ(own.ignored & Bit(SIGPIPE), 0u);
}

}  // namespace
}  // namespace yal::platform
