#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/printer/printer_ports.hpp"

namespace yal::platform {

// Printer ports of the tests: each port has a status to report and collects what it was
// sent; files are kept by name, each made anew by the first step of a job. Every status
// query is remembered.
class FakePrinterPorts : public PrinterPorts {
public:
    std::uint8_t Status(int printerNumber) override;
    // What the status byte of a printer that is not ready shows.
    std::string NotReadyReason(int printerNumber) override;
    Result<std::unique_ptr<PrinterOutput>> Open(std::string_view name) override;
    yal::Status FinishJobs() override;
    bool HasOpenJobs() const override { return jobOpen_; }
    // A file name is the file itself; a port writes into the file portFiles names for it.
    bool WritesInto(std::string_view name, std::string_view dosFileName) override;

    std::array<std::uint8_t, 3> status = {0x90, 0x90, 0x90};
    std::array<std::string, 3> received;   // per printer number
    std::map<std::string, std::string> files;  // by name as opened, from the run's start
    std::array<std::string, 3> portFiles;       // the file a port is mapped to, if any
    std::vector<int> statusQueries;
    int opens = 0;
    int finishes = 0;
    bool failOpen = false;
    bool failFinish = false;  // the print job is not taken at its end

private:
    std::set<std::string> jobFiles_;  // the files the current job has started
    bool jobOpen_ = false;            // something was opened since the last FinishJobs
};

}  // namespace yal::platform
