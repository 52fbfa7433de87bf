#include "platform/printer/print_pipe.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/cp437.hpp"
#include "platform/files/descriptor_io.hpp"
#include "platform/host_error.hpp"
#include "platform/printer/print_interruption.hpp"
#include "platform/process/spawn_setup.hpp"

namespace yal::platform {
namespace {

Error CommandFailed(const std::string& how) {
    return Error{Cp437("Schreib-/Lesefehler (Druckbefehl " + how + ")"), kWriteFault};
}

Status OutcomeOf(int waitStatus) {
    if (WIFEXITED(waitStatus) && WEXITSTATUS(waitStatus) == 0) return {};
    if (WIFEXITED(waitStatus)) return CommandFailed("endete mit " + std::to_string(WEXITSTATUS(waitStatus)));
    if (WIFSIGNALED(waitStatus)) return CommandFailed("durch Signal " + std::to_string(WTERMSIG(waitStatus)) + " beendet");
    return CommandFailed("nicht beendet");
}

Result<pid_t> SpawnReadingFrom(int readEnd, const std::string& path, const std::vector<std::string>& arguments,
                               bool groupOfItsOwn) {
    // The program ignores SIGPIPE for itself; the command gets the usual handling back.
    SpawnSetup setup({SIGPIPE});
    setup.InputFrom(readEnd);
    // In a group of its own, an interrupted program can end the command with all it started
    // (the spooler it feeds, a pipeline).
    if (groupOfItsOwn) setup.InGroupOfItsOwn();
    return setup.Start(path, arguments);
}

}  // namespace

Result<std::unique_ptr<PrintPipe>> PrintPipe::Start(const std::string& command) {
    return Spawned("/bin/sh", {"sh", "-c", command});
}

Result<std::unique_ptr<PrintPipe>> PrintPipe::StartProgram(const std::vector<std::string>& arguments) {
    return Spawned(arguments.front(), arguments);
}

Result<std::unique_ptr<PrintPipe>> PrintPipe::Spawned(const std::string& path, const std::vector<std::string>& arguments) {
    // A print command that ends early must not kill the program with SIGPIPE: its end is
    // reported as a write failure instead.
    ::signal(SIGPIPE, SIG_IGN);
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return HostError(errno);
    const bool groupOfItsOwn = PrintCommandsInGroupsOfTheirOwn();
    // An interruption between the start and the watch would miss the command.
    sigset_t interruptions, before;
    sigemptyset(&interruptions);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&interruptions, signal);
    ::sigprocmask(SIG_BLOCK, &interruptions, &before);
    Result<pid_t> child = SpawnReadingFrom(ends[0], path, arguments, groupOfItsOwn);
    if (child && groupOfItsOwn) WatchPrintCommand(*child);
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
    ::close(ends[0]);
    if (!child) {
        ::close(ends[1]);
        return child.error();
    }
    return std::unique_ptr<PrintPipe>(new PrintPipe(ends[1], *child, groupOfItsOwn));
}

PrintPipe::~PrintPipe() { (void)Finish(); }

Status PrintPipe::Write(std::string_view bytes) {
    if (outcome_) return *outcome_;
    int error = WriteAllToDescriptor(fd_, bytes);
    if (error == 0) return {};
    // The command stopped reading: how it ended says more than the broken pipe does.
    writeFailure_ = HostError(error);
    return Finish();
}

void PrintPipe::Cancel() {
    if (outcome_) return;
    ::kill(groupOfItsOwn_ ? -child_ : child_, SIGTERM);
    (void)Finish();
}

Status PrintPipe::Finish() {
    if (outcome_) return *outcome_;
    ::close(fd_);
    fd_ = -1;
    int waitStatus = 0;
    pid_t waited = 0;
    do {
        waited = ::waitpid(child_, &waitStatus, 0);
    } while (waited < 0 && errno == EINTR);
    Status outcome = waited < 0 ? Status(HostError(errno)) : OutcomeOf(waitStatus);
    if (groupOfItsOwn_) ForgetPrintCommand(child_);
    // A command that stopped reading and still exited 0 did not get the whole job.
    if (outcome.ok() && !writeFailure_.ok()) outcome = writeFailure_;
    outcome_ = outcome;
    return outcome;
}

}  // namespace yal::platform
