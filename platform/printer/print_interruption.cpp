#include "platform/printer/print_interruption.hpp"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>

namespace yal::platform {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Room for the print commands of all three printer ports and one more.
std::array<std::atomic<pid_t>, 4> gCommands{};
std::atomic<bool> gCaught{false};
std::atomic<int> gPrinting{0};
volatile std::sig_atomic_t gInterruption = 0;

void EndCommands() {
    for (std::atomic<pid_t>& command : gCommands)
        if (pid_t group = command.load(); group > 0) ::kill(-group, SIGTERM);
}

void OnInterruption(int signal) {
    EndCommands();
    if (gPrinting.load() == 0) {
        // Nothing is being printed: the signal has its usual effect.
        ::signal(signal, SIG_DFL);
        ::raise(signal);
        return;
    }
    gInterruption = signal;
}

}  // namespace

void CatchPrintInterruptions() {
    struct sigaction action {};
    action.sa_handler = OnInterruption;
    // No SA_RESTART: a wait returns with EINTR and can see the interruption.
    sigemptyset(&action.sa_mask);
    for (int signal : kSignals) ::sigaction(signal, &action, nullptr);
    gCaught = true;
}

PrintingInProgress::PrintingInProgress() { gPrinting.fetch_add(1); }

PrintingInProgress::~PrintingInProgress() { gPrinting.fetch_sub(1); }

int PrintInterruption() { return gInterruption; }

void EndByInterruption() {
    int signal = gInterruption;
    ::signal(signal, SIG_DFL);
    ::raise(signal);
    std::_Exit(128 + signal);
}

bool PrintCommandsInGroupsOfTheirOwn() { return gCaught; }

void WatchPrintCommand(int processGroup) {
    for (std::atomic<pid_t>& command : gCommands) {
        pid_t empty = 0;
        if (command.compare_exchange_strong(empty, processGroup)) return;
    }
}

void ForgetPrintCommand(int processGroup) {
    for (std::atomic<pid_t>& command : gCommands) {
        pid_t watched = processGroup;
        if (command.compare_exchange_strong(watched, 0)) return;
    }
}

}  // namespace yal::platform
