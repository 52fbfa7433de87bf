/*
 * Times a program from its start until its output on a pseudo terminal holds a given text. The
 * test keeps the primary side and reads it; the child opens the second side by name as its
 * controlling terminal. Whether the text came or not, the child is ended and waited for while the
 * primary side is still open and read.
 */
#include "platform/testing/terminal_run.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/testing/child_launch.hpp"

namespace yal::testing {
namespace {

using Clock = std::chrono::steady_clock;

int OpenTerminalPair(int columns, int rows, std::string& secondName) {
    int primary = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (primary < 0 || ::grantpt(primary) != 0 || ::unlockpt(primary) != 0) throw std::runtime_error("posix_openpt");
    secondName = ::ptsname(primary);
    winsize size{};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    ::ioctl(primary, TIOCSWINSZ, &size);
    return primary;
}

// In the child: the terminal becomes its controlling terminal and its standard streams.
void TakeTerminal(const std::string& secondName) {
    ::setsid();
    // setsid has to come first, since only a session leader without a controlling terminal can
    // take one.
    int second = ::open(secondName.c_str(), O_RDWR);
    if (second < 0) ::_exit(126);
    ::ioctl(second, TIOCSCTTY, 0);
    for (int fd = 0; fd < 3; ++fd) ::dup2(second, fd);
    if (second > 2) ::close(second);
}

// Reads what is there within the wait; false at the end of the output.
bool ReadSome(int primary, std::string& output, int waitMs) {
    pollfd poll{primary, POLLIN, 0};
    if (::poll(&poll, 1, waitMs) <= 0) return true;
    char buffer[65536];
    ssize_t n = ::read(primary, buffer, sizeof buffer);
    // On Linux the read fails with EIO once no process holds the second side, so an error counts
    // as the end too.
    if (n <= 0) return false;
    output.append(buffer, static_cast<std::size_t>(n));
    return true;
}

void EndAndWait(pid_t child, int primary) {
    ::kill(child, SIGTERM);
    std::string rest;
    auto giveUp = Clock::now() + std::chrono::seconds(5);
    int status = 0;
    // Reading goes on while the child shuts down, as a full terminal would block its last writes;
    // after five seconds SIGKILL ends it.
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (Clock::now() > giveUp) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            break;
        }
        if (!ReadSome(primary, rest, 10)) rest.clear();
    }
}

}  // namespace

std::optional<std::chrono::nanoseconds> TimeUntilShown(const TerminalCall& call) {
    std::string secondName;
    int primary = OpenTerminalPair(call.columns, call.rows, secondName);
    auto start = Clock::now();
    pid_t child = LaunchChild(call.program, [&] { TakeTerminal(secondName); });
    std::string output;
    std::optional<std::chrono::nanoseconds> shown;
    auto giveUp = start + call.patience;
    while (Clock::now() < giveUp) {
        if (!ReadSome(primary, output, 1)) break;
        // The whole output is searched because the text may be split between two reads; the match
        // is on raw bytes, so an escape sequence inside the text prevents it.
        if (output.find(call.awaited) != std::string::npos) {
            shown = Clock::now() - start;
            break;
        }
    }
    EndAndWait(child, primary);
    ::close(primary);
    return shown;
}

}  // namespace yal::testing
