#include "platform/terminal/posix_terminal.hpp"

#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>

#include "platform/files/descriptor_io.hpp"
#include "platform/terminal/end_request.hpp"
#include "platform/terminal/key_decoder.hpp"
#include "platform/terminal/terminal_renderer.hpp"

namespace yal::platform {
namespace {

volatile std::sig_atomic_t gResized = 0;

void OnWindowChange(int) { gResized = 1; }

// How long an Esc waits for the rest of a sequence before it counts as the Esc key.
constexpr int kEscapeTimeoutMs = 40;

void WriteAll(const std::string& bytes) { (void)WriteAllToDescriptor(STDOUT_FILENO, bytes); }

class PosixTerminal : public Terminal {
public:
    PosixTerminal() : interactive_(::isatty(STDOUT_FILENO) && ::isatty(STDIN_FILENO)) {}
    ~PosixTerminal() override { Stop(); }

    bool Interactive() const override { return interactive_; }

    void Start(TerminalMode mode) override {
        if (!interactive_ || started_) return;
        mode_ = mode;
        // The settings of the first start are the user's: a child program run in between
        // may leave others behind, and those must not be what Stop gives back.
        if (!haveSaved_) haveSaved_ = ::tcgetattr(STDIN_FILENO, &saved_) == 0;
        if (haveSaved_) {
            termios raw = saved_;
            raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT);
            raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
            raw.c_cc[VMIN] = 1;
            raw.c_cc[VTIME] = 0;
            ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
        }
        struct sigaction action {};
        action.sa_handler = OnWindowChange;
        ::sigaction(SIGWINCH, &action, nullptr);
        if (mode == TerminalMode::FullScreenApplication) {
            // Bracketed paste: a pasted text comes marked, so that it is inserted as it is
            // and none of its characters is taken as a key.
            WriteAll("\x1b[?1049h\x1b[?1000h\x1b[?1002h\x1b[?1006h\x1b[?2004h");
            alternateScreen_ = true;
            mouseReports_ = true;
        }
        renderer_.Invalidate();
        started_ = true;
    }

    void Stop() override {
        StepAside();
        if (!alternateScreen_) return;
        WriteAll("\x1b[?1049l");
        alternateScreen_ = false;
    }

    void StepAside() override {
        if (!started_) return;
        std::string restore = "\x1b[0m\x1b[0 q\x1b[?25h";
        if (mouseReports_) restore += "\x1b[?2004l\x1b[?1006l\x1b[?1002l\x1b[?1000l";
        if (mode_ == TerminalMode::ConsoleProgram) restore += "\r\n";
        WriteAll(restore);
        mouseReports_ = false;
        if (haveSaved_) ::tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
        started_ = false;
    }

    int Columns() const override { return Size().ws_col > 0 ? Size().ws_col : 80; }
    int Rows() const override { return Size().ws_row > 0 ? Size().ws_row : 25; }

    void Present(const CellScreen& screen) override {
        if (!started_) return;
        WriteAll(renderer_.Render(screen));
    }

    void KeepWhatIsShown(const CellScreen& screen) override {
        if (started_) renderer_.Assume(screen);
    }

    std::optional<InputEvent> Poll(int timeoutMs) override {
        for (;;) {
            if (EndRequestSignal() != 0) {
                InputEvent event;
                event.kind = EventKind::EndRequest;
                return event;
            }
            if (auto event = decoder_.Next()) return event;
            if (gResized) {
                gResized = 0;
                renderer_.Invalidate();
                InputEvent event;
                event.kind = EventKind::Resize;
                return event;
            }
            if (inputEnded_) {
                // A hung-up terminal sends nothing more and reports so at once: a bounded
                // wait is waited out, so that the event loop does not spin; a wait for ever
                // would never end and reports the end at once.
                if (decoder_.Holding() || decoder_.Pasting()) {
                    decoder_.FinishInput();
                    continue;
                }
                if (timeoutMs > 0) ::poll(nullptr, 0, timeoutMs);
                return std::nullopt;
            }
            int wait = decoder_.WaitingForEscapeTimeOut() ? kEscapeTimeoutMs : timeoutMs;
            pollfd input{STDIN_FILENO, POLLIN, 0};
            int ready = ::poll(&input, 1, wait);
            if (ready < 0) {
                if (errno == EINTR) continue;
                return std::nullopt;
            }
            if (ready == 0) {
                if (!decoder_.WaitingForEscapeTimeOut()) return std::nullopt;
                decoder_.Flush();
                continue;
            }
            char bytes[256];
            ssize_t n = ::read(STDIN_FILENO, bytes, sizeof bytes);
            if (n <= 0) {
                if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
                inputEnded_ = true;
                continue;
            }
            decoder_.Feed(std::string_view(bytes, static_cast<std::size_t>(n)));
        }
    }

    void Bell() override {
        if (interactive_) WriteAll("\a");
    }

private:
    winsize Size() const {
        winsize size{};
        ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size);
        return size;
    }

    bool interactive_;
    bool started_ = false;
    // What Start switched on and the end must switch off again.
    bool alternateScreen_ = false;
    bool mouseReports_ = false;
    TerminalMode mode_ = TerminalMode::ConsoleProgram;
    bool inputEnded_ = false;
    bool haveSaved_ = false;
    termios saved_{};
    TerminalRenderer renderer_;
    KeyDecoder decoder_;
};

}  // namespace

std::unique_ptr<Terminal> MakePosixTerminal() { return std::make_unique<PosixTerminal>(); }

}  // namespace yal::platform
