/*
 * Stands in for real printers by keeping all output in strings that a test can read. Open hands
 * out a writer bound to the string of a port or a file, and FinishJobs ends the job, after which
 * the next opening of a file empties it again.
 */
#include "platform/testing/fake_printer_ports.hpp"

#include "platform/host_error.hpp"
#include "platform/printer/not_ready_reason.hpp"

namespace yal::platform {
namespace {

class StringOutput : public PrinterOutput {
public:
    explicit StringOutput(std::string& target) : target_(target) {}
    Status Write(std::string_view bytes) override {
        target_.append(bytes);
        return {};
    }
    Status Close() override { return {}; }

private:
    // A reference, so bytes show up in the test's string at once; the ports object must outlive
    // its outputs.
    std::string& target_;
};

}  // namespace

std::uint8_t FakePrinterPorts::Status(int printerNumber) {
    // Recorded before the range check, so queries for printers that do not exist are kept too.
    statusQueries.push_back(printerNumber);
    if (printerNumber < 0 || printerNumber > 2) return kNoPrinterStatus;
    return status[static_cast<std::size_t>(printerNumber)];
}

std::string FakePrinterPorts::NotReadyReason(int printerNumber) {
    if (printerNumber < 0 || printerNumber > 2) return {};
    std::uint8_t shown = status[static_cast<std::size_t>(printerNumber)];
    // 0x90 is the ready status the ports start with, so it has no reason to give.
    return shown == 0x90 ? std::string() : ReasonOfStatus(shown);
}

Result<std::unique_ptr<PrinterOutput>> FakePrinterPorts::Open(std::string_view name) {
    ++opens;
    if (failOpen) return DosError(kAccessDenied);
    jobOpen_ = true;
    int number = PrinterNumber(name);
    if (number >= 0)
        return std::unique_ptr<PrinterOutput>(std::make_unique<StringOutput>(received[static_cast<std::size_t>(number)]));
    // The first step of the job makes the file anew; later steps add to it.
    std::string& file = files[std::string(name)];
    // insert reports true only for a name new to this job. Opening A, B, A empties A once, and the
    // second opening appends.
    if (jobFiles_.insert(std::string(name)).second) file.clear();
    return std::unique_ptr<PrinterOutput>(std::make_unique<StringOutput>(file));
}

yal::Status FakePrinterPorts::FinishJobs() {
    ++finishes;
    // The job ends even when failFinish makes the call report an error.
    jobFiles_.clear();
    jobOpen_ = false;
    if (failFinish) return DosError(kWriteFault);
    return {};
}

bool FakePrinterPorts::WritesInto(std::string_view name, std::string_view dosFileName) {
    int number = PrinterNumber(name);
    // A negative number means the name is no port, so it is compared as a file name.
    if (number < 0) return name == dosFileName;
    const std::string& mapped = portFiles[static_cast<std::size_t>(number)];
    return !mapped.empty() && mapped == dosFileName;
}

}  // namespace yal::platform
