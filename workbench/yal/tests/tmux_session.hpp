#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/testing/program_run.hpp"

namespace yal::workbench::testing {

// The real yal in a real terminal: a detached tmux session of 80 × 25 on a socket of its own,
// started in home (its program directory and drive C:) with the given arguments. When yal
// ends, its exit code goes to exit.txt in home, which appears only with its content (a test
// waiting for the file never reads it half written). The shell runs `before` ahead of yal
// and `after` once exit.txt is written.
class TmuxSession {
public:
    explicit TmuxSession(const std::filesystem::path& home, const std::string& arguments = {},
                         const std::string& socketSuffix = {}, const std::string& before = {},
                         const std::string& after = {})
        : socket_("yal-test-" + home.filename().string() + socketSuffix) {
        std::string command = "cd '" + home.string() + "' && " + before + " YAL_HOME='" + home.string() +
                              "/' YAL_DRIVE_C='" + home.string() + "' '" + yal::testing::BuiltProgram("yal") + "' " +
                              arguments + "; echo \"EXIT:$?\" > exit.part; mv exit.part exit.txt" + after;
        Tmux({"-f", "/dev/null", "new-session", "-d", "-x", "80", "-y", "25", "-s", "yal", command});
    }
    ~TmuxSession() { Tmux({"kill-server"}); }
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    std::string Screen() { return Tmux({"capture-pane", "-p", "-t", "yal"}); }
    void Send(const std::string& keys) { Tmux({"send-keys", "-t", "yal", keys}); }
    // Sends the text as typed characters.
    void Type(const std::string& text) { Tmux({"send-keys", "-t", "yal", "-l", text}); }
    // Pastes the text as a terminal pastes a selection: bracketed when yal asked for it.
    void Paste(const std::string& text) {
        std::filesystem::path file = std::filesystem::temp_directory_path() / (socket_ + ".paste");
        yal::testing::WriteHostFile(file, text);
        Tmux({"load-buffer", "-b", "test", file.string()});
        Tmux({"paste-buffer", "-p", "-d", "-b", "test", "-t", "yal"});
        std::filesystem::remove(file);
    }
    // Waits up to twenty seconds for the text to appear on the screen (or to go).
    bool WaitFor(const std::string& text, bool shown = true) {
        for (int i = 0; i < 400; ++i) {
            if ((Screen().find(text) != std::string::npos) == shown) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    bool WaitUntilGone(const std::string& text) { return WaitFor(text, false); }
    // A value of the pane from tmux's formats, e.g. "#{alternate_on}".
    std::string PaneFormat(const std::string& format) {
        std::string value = Tmux({"display-message", "-p", "-t", "yal", format});
        while (!value.empty() && value.back() == '\n') value.pop_back();
        return value;
    }
    // The process id of yal: the child of the pane's shell.
    std::string WorkbenchPid() {
        std::string pid = yal::testing::RunProgram({"/usr/bin/ps", {"-o", "pid=", "--ppid", PaneFormat("#{pane_pid}")}, {}, "", {}}).output;
        pid.erase(0, pid.find_first_not_of(' '));
        return pid.substr(0, pid.find_first_of(" \n"));
    }

private:
    std::string Tmux(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"-L", socket_});
        return yal::testing::RunProgram({TmuxPath(), arguments, {{"TERM", "xterm-256color"}}, "", {}}).output;
    }
    static std::string TmuxPath() {
        std::string path = yal::testing::RunProgram({"/bin/sh", {"-c", "command -v tmux"}, {}, "", {}}).output;
        while (!path.empty() && (path.back() == '\n' || path.back() == '\r')) path.pop_back();
        return path;
    }
    std::string socket_;
};

inline bool WaitForFile(const std::filesystem::path& path) {
    for (int i = 0; i < 400 && !std::filesystem::exists(path); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return std::filesystem::exists(path);
}

}  // namespace yal::workbench::testing
