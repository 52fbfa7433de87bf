/*
 * Decides where the output of a printer port goes. DestinationOf first reads the port's
 * environment variable and sorts its value by prefix; without a value it falls back to a device
 * path. The text after a queue prefix goes through ParseQueueAddress, which cuts it from the
 * right: options, then host and port, then the queue name. Nothing is opened or contacted here,
 * and malformed text is not reported as an error.
 */
#include "platform/printer/printer_destination.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace yal::platform {

namespace {
constexpr std::string_view kCupsPrefix = "cups:";
constexpr std::string_view kPdfPrefix = "pdf:";
constexpr std::string_view kSheetOption = "seite=";
constexpr std::string_view kPinsOption = "nadeln=";

// The limit of five digits keeps std::stoi in range; "8631" gives 8631, while "70000" and "63a"
// give 0.
int PortNumber(const std::string& text) {
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) return 0;
    int port = std::stoi(text);
    return port <= 65535 ? port : 0;
}

}  // namespace

// "etikett@server:8631?seite=A4&nadeln=24" gives queue etikett, host server, port 8631, sheet A4
// and pins 24. Unknown options are ignored, and the last of a repeated option wins.
QueueAddress ParseQueueAddress(const std::string& text) {
    QueueAddress address;
    std::string rest = text;
    if (std::size_t question = rest.find('?'); question != std::string::npos) {
        std::string options = rest.substr(question + 1);
        rest.erase(question);
        for (std::size_t at = 0; at <= options.size();) {
            std::size_t end = std::min(options.find('&', at), options.size());
            std::string option = options.substr(at, end - at);
            if (option.starts_with(kSheetOption)) address.sheet = option.substr(kSheetOption.size());
            if (option.starts_with(kPinsOption)) address.pins = option.substr(kPinsOption.size());
            // When no & follows, end is the size, so this steps past it and ends the loop.
            at = end + 1;
        }
    }
    if (std::size_t at = rest.find('@'); at != std::string::npos) {
        std::string host = rest.substr(at + 1);
        rest.erase(at);
        if (std::size_t colon = host.rfind(':'); colon != std::string::npos) {
            address.port = PortNumber(host.substr(colon + 1));
            host.erase(colon);
        }
        address.host = host;
    }
    address.queue = rest;
    return address;
}

// The number counts from 0 but the variable from 1: printer 0 reads YAL_LPT1. An empty variable
// counts as unset.
PortDestination DestinationOf(int printerNumber) {
    std::string variable = "YAL_LPT" + std::to_string(printerNumber + 1);
    if (const char* value = std::getenv(variable.c_str()); value && *value) {
        std::string_view text(value);
        if (text[0] == '|') return {DestinationKind::Pipe, value + 1, {}};
        if (text.starts_with(kCupsPrefix))
            return {DestinationKind::CupsQueue, {}, ParseQueueAddress(std::string(text.substr(kCupsPrefix.size())))};
        if (text.starts_with(kPdfPrefix))
            return {DestinationKind::PdfQueue, {}, ParseQueueAddress(std::string(text.substr(kPdfPrefix.size())))};
        return {DestinationKind::Path, value, {}};
    }
    std::string usb = "/dev/usb/lp" + std::to_string(printerNumber);
    // Tests existence only, so a device that may not be opened is still chosen.
    if (::access(usb.c_str(), F_OK) == 0) return {DestinationKind::Path, usb, {}};
    return {DestinationKind::Path, "/dev/lp" + std::to_string(printerNumber), {}};
}

bool IsDevicePath(const std::string& path) { return path.rfind("/dev/", 0) == 0; }

}  // namespace yal::platform
