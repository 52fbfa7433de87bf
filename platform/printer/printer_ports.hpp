#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/result.hpp"

namespace yal::platform {

// The BIOS printer number of a port name ("PRN" and "LPT1" are 0, "LPT2" 1, "LPT3" 2, in
// any letter case), or -1 for every other name, which is a file.
int PrinterNumber(std::string_view name);

// What the printer status service returns for a port without a printer behind it.
inline constexpr std::uint8_t kNoPrinterStatus = 0x09;  // time-out and I/O error

// A destination opened for one printing step; closing it ends the step.
class PrinterOutput {
public:
    virtual ~PrinterOutput() = default;
    virtual Status Write(std::string_view bytes) = 0;
    virtual Status Close() = 0;
};

// The parallel ports of the PC and printer output to files, as DOS offered them.
class PrinterPorts {
public:
    virtual ~PrinterPorts() = default;
    // The BIOS printer status byte (interrupt 17h, function 02) of printer 0..2.
    virtual std::uint8_t Status(int printerNumber) = 0;
    // Why printer 0..2 is not ready, in one German line (CP437): the queue's state, a
    // device that is missing or that the user may not open, what the status byte shows.
    // Empty when it is ready or nothing more is known.
    virtual std::string NotReadyReason(int printerNumber) {
        (void)printerNumber;
        return {};
    }
    // Opens a port name or a file name for writing. Ports accumulate what every step sends;
    // a file receives what the steps of one job send, from its start.
    virtual Result<std::unique_ptr<PrinterOutput>> Open(std::string_view name) = 0;
    // Ends the print job: a print command behind a pipe gets its end of input and is waited
    // for, a queue's job gets its document finished, and a command that failed or a job the
    // queue did not take is reported as a write failure; a file starts anew with the next job. A program calls it before it counts its printing as done; a program run
    // that never calls it is one job.
    virtual yal::Status FinishJobs() { return {}; }
    // Ends the print jobs without printing the rest: print commands are ended, queue jobs
    // cancelled (an interrupted program must leave nothing half sent behind).
    virtual void CancelJobs() {}
    // Whether a job is open that FinishJobs will end: a print command's or a queue's (which
    // it may have to wait for), or a file named in place of a port.
    virtual bool HasOpenJobs() const { return false; }
    // Whether what is sent to the port or file name would land in the given file.
    virtual bool WritesInto(std::string_view name, std::string_view dosFileName) {
        (void)name, (void)dosFileName;
        return false;
    }

    // Open, write, close: one step.
    yal::Status Send(std::string_view name, std::string_view bytes);
};

// The host's ports: YAL_LPT1..YAL_LPT3 name a device, a file, "|command" or "cups:QUEUE"; the
// default is /dev/usb/lpN, else /dev/lpN. YAL_LPTn_STATUS forces the status byte.
std::unique_ptr<PrinterPorts> MakeHostPrinterPorts();

// The parallel port driver hands back the port's status register; the BIOS passes it on
// with the acknowledge and error lines inverted. USB printers report only the paper,
// select and error lines, so they count as not busy and without acknowledge.
enum class PrinterDeviceKind { Parallel, Usb };
std::uint8_t BiosStatusFromLpStatus(int lpStatus, PrinterDeviceKind kind);

}  // namespace yal::platform
