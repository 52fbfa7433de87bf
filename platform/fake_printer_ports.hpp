#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/printer_ports.hpp"

namespace yal::platform {

// Printer ports of the tests: each port has a status to report and collects what it was
// sent; files are kept by name. Every status query is remembered.
class FakePrinterPorts : public PrinterPorts {
public:
    std::uint8_t Status(int printerNumber) override;
    Result<std::unique_ptr<PrinterOutput>> Open(std::string_view name) override;

    std::array<std::uint8_t, 3> status = {0x90, 0x90, 0x90};
    std::array<std::string, 3> received;   // per printer number
    std::map<std::string, std::string> files;  // by name as opened
    std::vector<int> statusQueries;
    int opens = 0;
    bool failOpen = false;
};

}  // namespace yal::platform
