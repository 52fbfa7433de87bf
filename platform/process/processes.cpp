/*
 * Implements the process interface on the real host and keeps one process-wide pointer to the
 * implementation in use. Overrides swap that pointer and put the previous one back.
 */
#include "platform/process/processes.hpp"

#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/cp437.hpp"

namespace yal::platform {
namespace {

class HostProcesses : public Processes {
public:
    Result<int> Run(const ChildProgram& child) override { return RunChild(child); }

    void WriteText(std::string_view cp437) override {
        std::string text = Cp437ToUtf8(cp437);
        std::size_t done = 0;
        // A write may take only part of the text, so the rest is sent from done onwards; an error
        // ends the output silently.
        while (done < text.size()) {
            ssize_t n = ::write(STDOUT_FILENO, text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return;
            done += static_cast<std::size_t>(n);
        }
    }

    void WaitForEnter() override {
        char c = 0;
        for (;;) {
            ssize_t n = ::read(STDIN_FILENO, &c, 1);
            if (n < 0 && errno == EINTR) continue;
            // A child may leave the terminal without its CR-to-LF conversion: Enter is CR then.
            if (n <= 0 || c == '\n' || c == '\r') return;
        }
    }
};

Processes*& Current() {
    static HostProcesses host;
    static Processes* current = &host;
    return current;
}

}  // namespace

Processes& CurrentProcesses() { return *Current(); }

// Overrides may nest as long as they end in reverse order, since each restores what it found. The
// replacement is not owned and must outlive the override.
ProcessesOverride::ProcessesOverride(Processes& replacement) : saved_(Current()) { Current() = &replacement; }
ProcessesOverride::~ProcessesOverride() { Current() = saved_; }

}  // namespace yal::platform
