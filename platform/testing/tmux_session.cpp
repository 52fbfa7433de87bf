/*
 * Drives a program in a detached tmux session by running the tmux client once for each action. The
 * session's calls go through Tmux(), which adds the socket name so that they reach the same
 * server, and they address the session as "main". The program runs on its own meanwhile, so a test
 * sends keys and then polls, through the waiting methods, for what they should bring about.
 */
#include "platform/testing/tmux_session.hpp"

#include <chrono>
#include <thread>

#include "platform/testing/program_run.hpp"

namespace yal::testing {
namespace {

// 400 steps of 50 ms make twenty seconds of sleep; the time the checks themselves take comes on
// top.
constexpr int kWaitSteps = 400;
constexpr auto kWaitStep = std::chrono::milliseconds(50);

const std::string& TmuxPath() {
    // Looked up once per test process; without tmux the path stays empty.
    static const std::string path = [] {
        std::string found = RunProgram({"/bin/sh", {"-c", "command -v tmux"}, {}, "", {}}).output;
        while (!found.empty() && (found.back() == '\n' || found.back() == '\r')) found.pop_back();
        return found;
    }();
    return path;
}

std::string WithoutLineEnds(std::string value) {
    while (!value.empty() && value.back() == '\n') value.pop_back();
    return value;
}

}  // namespace

TmuxSession::TmuxSession(std::string socket, const std::string& command, int columns, int rows)
    : socket_(std::move(socket)) {
    int exitCode = -1;
    // With no client attached, -x and -y give the session its size. Exit code 0 tells that the
    // session was made, not that the command works.
    Tmux({"-f", "/dev/null", "new-session", "-d", "-x", std::to_string(columns), "-y", std::to_string(rows), "-s",
          "main", command},
         &exitCode);
    started_ = exitCode == 0;
}

TmuxSession::~TmuxSession() { Tmux({"kill-server"}); }

std::string TmuxSession::Screen() { return Tmux({"capture-pane", "-p", "-t", "main"}); }

void TmuxSession::Send(const std::string& key) { Tmux({"send-keys", "-t", "main", key}); }

void TmuxSession::Send(std::initializer_list<std::string> keys) {
    std::vector<std::string> arguments{"send-keys", "-t", "main"};
    arguments.insert(arguments.end(), keys.begin(), keys.end());
    Tmux(arguments);
}

// -l sends the text literally; without it "Enter" would be pressed as a key.
void TmuxSession::Type(const std::string& text) { Tmux({"send-keys", "-t", "main", "-l", text}); }

void TmuxSession::Paste(const std::string& text) {
    TemporaryDirectory directory;
    WriteHostFile(directory / "paste", text);
    Tmux({"load-buffer", "-b", "paste", (directory / "paste").string()});
    Tmux({"paste-buffer", "-p", "-d", "-b", "paste", "-t", "main"});
}

bool TmuxSession::WaitFor(const std::string& text, bool shown) {
    for (int i = 0; i < kWaitSteps; ++i) {
        // Waiting for a text to go succeeds at once if it has not appeared yet, so wait for it to
        // show first.
        if ((Screen().find(text) != std::string::npos) == shown) return true;
        std::this_thread::sleep_for(kWaitStep);
    }
    return false;
}

bool TmuxSession::WaitForEnd() {
    for (int i = 0; i < kWaitSteps; ++i) {
        int exitCode = 0;
        Tmux({"has-session", "-t", "main"}, &exitCode);
        if (exitCode != 0) return true;
        std::this_thread::sleep_for(kWaitStep);
    }
    return false;
}

std::string TmuxSession::PaneFormat(const std::string& format) {
    return WithoutLineEnds(Tmux({"display-message", "-p", "-t", "main", format}));
}

std::string TmuxSession::ProgramPid() {
    std::string pid = RunProgram({"/usr/bin/ps", {"-o", "pid=", "--ppid", PaneFormat("#{pane_pid}")}, {}, "", {}}).output;
    // ps pads the number on the left and prints one line per child: "  4321\n  4400\n" gives
    // "4321", and no child gives an empty string.
    pid.erase(0, pid.find_first_not_of(' '));
    return pid.substr(0, pid.find_first_of(" \n"));
}

std::string TmuxSession::Tmux(std::vector<std::string> arguments, int* exitCode) {
    // -L is an option of tmux itself and must stand before the command name.
    arguments.insert(arguments.begin(), {"-L", socket_});
    ProgramOutcome outcome = RunProgram({TmuxPath(), arguments, {{"TERM", "xterm-256color"}}, "", {}});
    if (exitCode != nullptr) *exitCode = outcome.exitCode;
    return outcome.output;
}

bool WaitForFile(const std::filesystem::path& path, bool present) {
    for (int i = 0; i < kWaitSteps && std::filesystem::exists(path) != present; ++i)
        std::this_thread::sleep_for(kWaitStep);
    // Looks again because the file may have changed during the last sleep.
    return std::filesystem::exists(path) == present;
}

}  // namespace yal::testing
