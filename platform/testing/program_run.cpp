/*
 * Runs programs for the tests and makes changes to the test process that undo themselves.
 * RunProgram puts pipes on the child's three standard streams, moves the data in one poll loop
 * until both output streams have ended, and then collects the exit status. The scoped classes
 * change something in their constructor and undo it in their destructor; the working directory and
 * the environment belong to the whole process, so nested objects of one kind must end in reverse
 * order.
 */
#include "platform/testing/program_run.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/testing/child_launch.hpp"

#ifndef YAL_BIN_DIR
#define YAL_BIN_DIR "."
#endif

namespace fs = std::filesystem;

namespace yal::testing {

std::string BuiltProgram(const std::string& name) {
    // A name with a slash is already a path: "/bin/sh" stays as it is, while "tool" is looked for
    // in YAL_BIN_DIR.
    if (name.find('/') != std::string::npos) return name;
    return std::string(YAL_BIN_DIR) + "/" + name;
}

ProgramOutcome RunProgram(const ProgramCall& call) {
    int in[2], out[2], err[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0 || ::pipe(err) != 0) throw std::runtime_error("pipe");
    pid_t child = LaunchChild(call, [&] {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        // A child that kept its copy of in[1] would hold its own input open and never read the end
        // of it.
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) ::close(fd);
    });
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    ::signal(SIGPIPE, SIG_IGN);

    ProgramOutcome outcome;
    std::size_t written = 0;
    if (call.input.empty()) {
        ::close(in[1]);
        in[1] = -1;
    }
    bool outOpen = true, errOpen = true;
    // The loop ends at the end of both streams, not at the child's exit, so a process the child
    // leaves behind with them open prolongs it.
    while (outOpen || errOpen) {
        pollfd fds[3];
        int count = 0;
        if (outOpen) fds[count++] = {out[0], POLLIN, 0};
        if (errOpen) fds[count++] = {err[0], POLLIN, 0};
        if (in[1] >= 0) fds[count++] = {in[1], POLLOUT, 0};
        if (::poll(fds, static_cast<nfds_t>(count), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int i = 0; i < count; ++i) {
            // A hang-up can set revents without POLLIN; the read below then returns 0 and marks
            // that stream as ended.
            if (!fds[i].revents) continue;
            if (fds[i].fd == in[1]) {
                ssize_t n = ::write(in[1], call.input.data() + written, call.input.size() - written);
                if (n > 0) written += static_cast<std::size_t>(n);
                // With SIGPIPE ignored, a child that stops reading shows here as a failed write,
                // and the rest of the input is dropped.
                if (n < 0 || written == call.input.size()) {
                    ::close(in[1]);
                    in[1] = -1;
                }
                continue;
            }
            char buffer[65536];
            ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            bool isOut = fds[i].fd == out[0];
            if (n <= 0) {
                (isOut ? outOpen : errOpen) = false;
                continue;
            }
            (isOut ? outcome.output : outcome.errors).append(buffer, static_cast<std::size_t>(n));
        }
    }
    if (in[1] >= 0) ::close(in[1]);
    ::close(out[0]);
    ::close(err[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A signal is told as shells tell it: exit(3) gives 3, SIGKILL (9) gives 137.
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return outcome;
}

TemporaryDirectory::TemporaryDirectory() {
    std::string pattern = (fs::temp_directory_path() / "yal-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
    path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code error;
    fs::remove_all(path_, error);
}

std::string ReadHostFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void WriteHostFile(const fs::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
}

int RunShell(const std::string& command) {
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool ToolAvailable(const std::string& tool) {
    return RunShell("command -v " + tool + " >/dev/null 2>&1") == 0;
}

WorkingDirectory::WorkingDirectory(const fs::path& path) : saved_(fs::current_path()) { fs::current_path(path); }
WorkingDirectory::~WorkingDirectory() {
    std::error_code error;
    fs::current_path(saved_, error);
}

EnvironmentVariable::EnvironmentVariable(const std::string& name, const std::string& value) : name_(name) {
    const char* old = std::getenv(name.c_str());
    // An empty value and no variable are different states to restore; the old text is copied
    // because setenv may invalidate the pointer.
    hadValue_ = old != nullptr;
    if (old) saved_ = old;
    ::setenv(name.c_str(), value.c_str(), 1);
}

EnvironmentVariable::~EnvironmentVariable() {
    if (hadValue_)
        ::setenv(name_.c_str(), saved_.c_str(), 1);
    else
        ::unsetenv(name_.c_str());
}

}  // namespace yal::testing
