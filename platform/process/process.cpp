#include "platform/process/process.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "platform/cp437.hpp"
#include "platform/files/file_descriptor.hpp"
#include "platform/host_error.hpp"
#include "platform/files/output_file.hpp"

extern char** environ;

namespace yal::platform {
namespace {

// The parent ignores the terminal's interrupt and quit keys while it waits, as a
// command processor does; the child gets the default handling back.
class IgnoredTerminalSignals {
public:
    IgnoredTerminalSignals() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGINT, &ignore, &savedInterrupt_);
        ::sigaction(SIGQUIT, &ignore, &savedQuit_);
    }
    ~IgnoredTerminalSignals() {
        ::sigaction(SIGINT, &savedInterrupt_, nullptr);
        ::sigaction(SIGQUIT, &savedQuit_, nullptr);
    }
    IgnoredTerminalSignals(const IgnoredTerminalSignals&) = delete;
    IgnoredTerminalSignals& operator=(const IgnoredTerminalSignals&) = delete;

private:
    struct sigaction savedInterrupt_ {};
    struct sigaction savedQuit_ {};
};

class SpawnSetup {
public:
    SpawnSetup() {
        ::posix_spawn_file_actions_init(&actions_);
        ::posix_spawnattr_init(&attributes_);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGINT);
        sigaddset(&defaults, SIGQUIT);
        sigaddset(&defaults, SIGPIPE);
        ::posix_spawnattr_setsigdefault(&attributes_, &defaults);
        sigset_t none;
        sigemptyset(&none);
        ::posix_spawnattr_setsigmask(&attributes_, &none);
        ::posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    }
    ~SpawnSetup() {
        ::posix_spawn_file_actions_destroy(&actions_);
        ::posix_spawnattr_destroy(&attributes_);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    void RedirectOutput(int fd) {
        ::posix_spawn_file_actions_adddup2(&actions_, fd, STDOUT_FILENO);
        ::posix_spawn_file_actions_adddup2(&actions_, STDOUT_FILENO, STDERR_FILENO);
    }
    void RedirectInput(const std::string& path) {
        ::posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, path.c_str(), O_RDONLY, 0);
    }
    void ChangeDirectory(const std::string& path) { ::posix_spawn_file_actions_addchdir_np(&actions_, path.c_str()); }
    const posix_spawn_file_actions_t* actions() const { return &actions_; }
    const posix_spawnattr_t* attributes() const { return &attributes_; }

private:
    posix_spawn_file_actions_t actions_;
    posix_spawnattr_t attributes_;
};

int ExitCodeOf(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

// A relative program path names a file from the parent's directory, also for a child
// that starts in a directory of its own.
std::string ExecutablePath(const ChildProgram& child) {
    bool relativePath = child.executable.is_relative() && child.executable.has_parent_path();
    if (child.workingDirectory.empty() || !relativePath) return child.executable.string();
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(child.executable, error);
    return error ? child.executable.string() : absolute.string();
}

}  // namespace

std::filesystem::path EndedInput() { return "/dev/null"; }

Result<int> RunChild(const ChildProgram& child) {
    std::string executable = ExecutablePath(child);
    if (executable.empty()) return HostError(ENOENT);
    std::vector<std::string> hostArguments;
    hostArguments.push_back(executable);
    for (const std::string& argument : child.arguments) hostArguments.push_back(Cp437ToUtf8(argument));
    std::vector<char*> argv;
    for (std::string& argument : hostArguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    SpawnSetup setup;
    if (!child.inputFile.empty()) setup.RedirectInput(child.inputFile.string());
    // The output file is opened here, as every output is, so that a name planted in its
    // place is refused before the child starts.
    FileDescriptor output;
    if (!child.outputFile.empty()) {
        auto opened = OpenOutput(child.outputFile.string(), O_TRUNC);
        if (!opened) return opened.error();
        output = std::move(*opened);
        setup.RedirectOutput(output.get());
    }
    if (!child.workingDirectory.empty()) setup.ChangeDirectory(child.workingDirectory.string());

    IgnoredTerminalSignals ignored;
    pid_t pid = 0;
    bool searchPath = executable.find('/') == std::string::npos;
    int failure = searchPath
                      ? ::posix_spawnp(&pid, executable.c_str(), setup.actions(), setup.attributes(), argv.data(), environ)
                      : ::posix_spawn(&pid, executable.c_str(), setup.actions(), setup.attributes(), argv.data(), environ);
    if (failure != 0) return HostError(failure);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return HostError(errno);
    }
    return ExitCodeOf(status);
}

std::filesystem::path CommandProcessorFrom(const char* comspec, const char* shell) {
    if (comspec && *comspec) return comspec;
    if (shell && *shell) return shell;
    return "/bin/sh";
}

std::filesystem::path CommandProcessor() {
    return CommandProcessorFrom(std::getenv("COMSPEC"), std::getenv("SHELL"));
}

ChildProgram CommandProcessorCall(std::string_view commandLineCp437) {
    ChildProgram call;
    call.executable = CommandProcessor();
    call.arguments = {"-c", std::string(commandLineCp437)};
    return call;
}

ChildProgram InteractiveCommandProcessor() {
    ChildProgram call;
    call.executable = CommandProcessor();
    return call;
}

}  // namespace yal::platform
