#pragma once

#include <string>

namespace yal::platform {

// What stands behind a printer port: a path (a device or a plain file, appended to), a
// print command fed through a pipe, or a CUPS queue. Each kind is opened and asked for its
// status by code of its own in the printer ports.
enum class DestinationKind { Path, Pipe, CupsQueue };

struct PortDestination {
    DestinationKind kind = DestinationKind::Path;
    std::string target;  // the path, the command, or the queue's name
};

// YAL_LPTn of printer 0..2 ("|command" is a pipe, "cups:QUEUE" a queue), else /dev/usb/lpN,
// else /dev/lpN.
PortDestination DestinationOf(int printerNumber);

// A path under /dev/: a printer that is not attached, never a file to create.
bool IsDevicePath(const std::string& path);

}  // namespace yal::platform
