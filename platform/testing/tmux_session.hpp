#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace yal::testing {

// A program in a real terminal: a detached tmux session of columns × rows on a tmux server
// of the test's own (the socket name), so that tests running side by side cannot disturb it,
// and without any tmux configuration. The command is a shell command line. The server ends
// with the object.
class TmuxSession {
public:
    TmuxSession(std::string socket, const std::string& command, int columns = 80, int rows = 25);
    ~TmuxSession();
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    // Whether tmux started the session.
    bool started() const { return started_; }
    // The pane's text as tmux shows it.
    std::string Screen();
    // One key by tmux's name ("Enter", "M-x", "F2"), or several in order.
    void Send(const std::string& key);
    void Send(std::initializer_list<std::string> keys);
    // Sends the text as typed characters.
    void Type(const std::string& text);
    // Pastes the text as a terminal pastes a selection: bracketed when the program asked
    // for it.
    void Paste(const std::string& text);
    // Waits up to twenty seconds for the text to appear on the screen (or to go).
    bool WaitFor(const std::string& text, bool shown = true);
    bool WaitUntilGone(const std::string& text) { return WaitFor(text, false); }
    // Waits up to twenty seconds for the session to end with its command.
    bool WaitForEnd();
    // A value of the pane from tmux's formats, e.g. "#{alternate_on}".
    std::string PaneFormat(const std::string& format);
    // The process id of the program the pane's shell started.
    std::string ProgramPid();

private:
    std::string Tmux(std::vector<std::string> arguments, int* exitCode = nullptr);

    std::string socket_;
    bool started_ = false;
};

// Waits up to twenty seconds for the file to appear (or to go).
bool WaitForFile(const std::filesystem::path& path, bool present = true);
inline bool WaitUntilFileGone(const std::filesystem::path& path) { return WaitForFile(path, false); }

}  // namespace yal::testing
