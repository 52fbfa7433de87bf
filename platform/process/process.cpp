#include "platform/process/process.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "platform/cp437.hpp"
#include "platform/files/file_descriptor.hpp"
#include "platform/host_error.hpp"
#include "platform/files/output_file.hpp"
#include "platform/process/spawn_setup.hpp"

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

    // The child gets back the terminal keys the parent ignores while it waits, and the
    // broken pipe the program ignores for its print commands.
    SpawnSetup setup({SIGINT, SIGQUIT, SIGPIPE});
    if (!child.inputFile.empty()) setup.RedirectInput(child.inputFile.string());
    // The output file is opened here, as every output is, so that a name planted in its
    // place is refused before the child starts.
    FileDescriptor output;
    if (!child.outputFile.empty()) {
        YAL_TRY_ASSIGN(output, OpenOutput(child.outputFile.string(), O_TRUNC));
        setup.RedirectOutput(output.get());
    }
    if (!child.workingDirectory.empty()) setup.ChangeDirectory(child.workingDirectory.string());

    IgnoredTerminalSignals ignored;
    bool searchPath = executable.find('/') == std::string::npos;
    YAL_TRY_ASSIGN(pid_t pid, searchPath ? setup.StartFoundAlongPath(executable, hostArguments)
                                         : setup.Start(executable, hostArguments));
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
