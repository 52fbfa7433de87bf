/*
 * Decides where a printer's output goes by reading the environment afresh on each call, so a
 * changed variable counts from the next lookup.
 */
#include "platform/printer_destination.hpp"

#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace yal::platform {

namespace {
constexpr std::string_view kCupsPrefix = "cups:";
}

PortDestination DestinationOf(int printerNumber) {
    std::string variable = "YAL_LPT" + std::to_string(printerNumber + 1);
    if (const char* value = std::getenv(variable.c_str()); value && *value) {
        if (value[0] == '|') return {DestinationKind::Pipe, value + 1};
        if (std::string_view(value).starts_with(kCupsPrefix)) return {DestinationKind::CupsQueue, value + kCupsPrefix.size()};
        return {DestinationKind::Path, value};
    }
    // Neither variable nor USB device leaves /dev/lpN, which is returned without a check, so
    // callers must cope with a path that does not exist.
    std::string usb = "/dev/usb/lp" + std::to_string(printerNumber);
    if (::access(usb.c_str(), F_OK) == 0) return {DestinationKind::Path, usb};
    return {DestinationKind::Path, "/dev/lp" + std::to_string(printerNumber)};
}

bool IsDevicePath(const std::string& path) { return path.rfind("/dev/", 0) == 0; }

}  // namespace yal::platform
