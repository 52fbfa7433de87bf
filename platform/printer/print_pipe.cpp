#include "platform/printer/print_pipe.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/cp437.hpp"
#include "platform/files/descriptor_io.hpp"
#include "platform/host_error.hpp"
#include "platform/printer/print_interruption.hpp"

extern char** environ;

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

Result<pid_t> SpawnReadingFrom(int readEnd, const char* path, const std::vector<const char*>& argv, bool groupOfItsOwn) {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawnattr_init(&attributes);
    ::posix_spawn_file_actions_adddup2(&actions, readEnd, STDIN_FILENO);
    // The program ignores SIGPIPE for itself; the command gets the usual handling back.
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    ::posix_spawnattr_setsigdefault(&attributes, &defaults);
    // The command starts with no signal blocked, whatever the program blocks meanwhile.
    sigset_t none;
    sigemptyset(&none);
    ::posix_spawnattr_setsigmask(&attributes, &none);
    short flags = POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK;
    // In a group of its own, an interrupted program can end the command with all it started
    // (the spooler it feeds, a pipeline).
    if (groupOfItsOwn) {
        ::posix_spawnattr_setpgroup(&attributes, 0);
        flags |= POSIX_SPAWN_SETPGROUP;
    }
    ::posix_spawnattr_setflags(&attributes, flags);
    pid_t child = 0;
    int error = ::posix_spawn(&child, path, &actions, &attributes, const_cast<char* const*>(argv.data()), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::posix_spawnattr_destroy(&attributes);
    if (error != 0) return HostError(error);
    return child;
}

}  // namespace

Result<std::unique_ptr<PrintPipe>> PrintPipe::Start(const std::string& command) {
    return Spawned("/bin/sh", {"sh", "-c", command.c_str(), nullptr});
}

Result<std::unique_ptr<PrintPipe>> PrintPipe::StartProgram(const std::vector<std::string>& arguments) {
    std::vector<const char*> argv;
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    argv.push_back(nullptr);
    return Spawned(arguments.front().c_str(), argv);
}

Result<std::unique_ptr<PrintPipe>> PrintPipe::Spawned(const char* path, const std::vector<const char*>& argv) {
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
    Result<pid_t> child = SpawnReadingFrom(ends[0], path, argv, groupOfItsOwn);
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
