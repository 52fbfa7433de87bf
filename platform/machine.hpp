#pragma once

#include "platform/terminal/cell_screen.hpp"
#include "platform/clock.hpp"
#include "platform/disk/disk_services.hpp"
#include "platform/printer/printer_ports.hpp"
#include "platform/speaker.hpp"
#include "platform/terminal/terminal.hpp"

namespace yal::platform {

// The PC a program runs on: its BIOS and DOS services. Programs reach them through
// CurrentMachine(), as DOS programs reached the interrupts; tests put fakes in their place
// with a MachineOverride.
struct Machine {
    PrinterPorts* printers = nullptr;
    Speaker* speaker = nullptr;
    Clock* clock = nullptr;
    Terminal* terminal = nullptr;
    CellScreen* screen = nullptr;  // the text screen memory
    DiskServices* disks = nullptr;
};

// The machine in use: the host's services unless a test replaced some of them.
Machine& CurrentMachine();

// Replaces the services that are set in replacement for as long as it lives.
class MachineOverride {
public:
    explicit MachineOverride(const Machine& replacement);
    ~MachineOverride();
    MachineOverride(const MachineOverride&) = delete;
    MachineOverride& operator=(const MachineOverride&) = delete;

private:
    Machine saved_;
};

}  // namespace yal::platform
