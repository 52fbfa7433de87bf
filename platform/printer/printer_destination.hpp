#pragma once

#include <string>

namespace yal::platform {

// What stands behind a printer port: a path (a device or a plain file, appended to), a
// print command fed through a pipe, a CUPS queue that takes the bytes raw, or a CUPS queue
// that takes the run as a PDF drawn by the preview. Each kind is opened and asked for its
// status by code of its own in the printer ports.
enum class DestinationKind { Path, Pipe, CupsQueue, PdfQueue };

// A CUPS queue as a port names it: QUEUE, QUEUE@HOST or QUEUE@HOST:PORT for the scheduler
// on HOST (port 631 unless given), without a host the one libcups is set up for
// (CUPS_SERVER, client.conf, the local one); a PDF queue may add ?seite=SIZE, the sheet
// the pages are drawn on (without it, each page is the size of the run's form), and
// nadeln=24 for a run made for a 24-pin head (options joined by &).
struct QueueAddress {
    std::string queue;
    std::string host;  // empty: the scheduler libcups is set up for
    int port = 631;
    std::string sheet;
    std::string pins = "9";
};

struct PortDestination {
    DestinationKind kind = DestinationKind::Path;
    std::string target;  // the path or the command
    QueueAddress queue;  // a queue's address
};

// YAL_LPTn of printer 0..2 ("|command" is a pipe, "cups:QUEUE" a raw queue, "pdf:QUEUE" a
// queue for PDF), else /dev/usb/lpN, else /dev/lpN.
PortDestination DestinationOf(int printerNumber);

// The address after "cups:" or "pdf:"; a port number that is none leaves the port 0, which
// no scheduler answers on.
QueueAddress ParseQueueAddress(const std::string& text);

// A path under /dev/: a printer that is not attached, never a file to create.
bool IsDevicePath(const std::string& path);

}  // namespace yal::platform
