/*
 * Builds the host's services once, on first use, and hands out one shared table of pointers to
 * them. An override copies that table, swaps in the services its replacement sets and writes the
 * copy back when it is destroyed, so nested overrides must end in the reverse order of their
 * creation.
 */
#include "platform/machine.hpp"

#include <memory>

#include "platform/terminal/posix_terminal.hpp"

namespace yal::platform {
namespace {

struct HostMachine {
    std::unique_ptr<PrinterPorts> printers = MakeHostPrinterPorts();
    std::unique_ptr<Speaker> speaker = MakeHostSpeaker();
    std::unique_ptr<Clock> clock = MakeHostClock();
    std::unique_ptr<Terminal> terminal = MakePosixTerminal();
    std::unique_ptr<DiskServices> disks = MakeHostDiskServices();
    CellScreen screen{80, 25};
    // Must stay the last member: members are initialised in declaration order, and this one takes
    // pointers from those above.
    Machine machine{printers.get(), speaker.get(), clock.get(), terminal.get(), &screen, disks.get()};
};

HostMachine& Host() {
    static HostMachine host;
    return host;
}

}  // namespace

Machine& CurrentMachine() { return Host().machine; }

MachineOverride::MachineOverride(const Machine& replacement) : saved_(CurrentMachine()) {
    Machine& current = CurrentMachine();
    if (replacement.printers) current.printers = replacement.printers;
    if (replacement.speaker) current.speaker = replacement.speaker;
    if (replacement.clock) current.clock = replacement.clock;
    if (replacement.terminal) current.terminal = replacement.terminal;
    if (replacement.screen) current.screen = replacement.screen;
    if (replacement.disks) current.disks = replacement.disks;
}

MachineOverride::~MachineOverride() { CurrentMachine() = saved_; }

}  // namespace yal::platform
