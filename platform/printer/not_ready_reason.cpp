/*
 * Words the reason why a printer cannot print as one German line, from a status byte, an errno, a
 * queue's attributes or a queue that gave none. Causes are tested in a fixed order and the first
 * that fits is reported; what fits none is shown more or less as it came. Names and messages from
 * outside are converted from UTF-8 to CP437 on the way.
 */
#include "platform/printer/not_ready_reason.hpp"

#include <cerrno>
#include <cstdio>

#include "platform/cp437.hpp"
#include "platform/host_error.hpp"

namespace yal::platform {
namespace {

constexpr std::uint8_t kNotBusy = 0x80;
constexpr std::uint8_t kPaperOut = 0x20;
constexpr std::uint8_t kSelected = 0x10;

std::string QueueName(const std::string& queue) { return "Warteschlange " + Utf8ToCp437(queue); }

bool HasPaperReason(const std::string& reasons) {
    return reasons.find("media-empty") != std::string::npos || reasons.find("media-needed") != std::string::npos;
}

}  // namespace

std::string ReasonOfStatus(std::uint8_t status) {
    // The order decides when several bits apply: 30h reports missing paper although the not-busy
    // bit is clear too.
    if (status & kPaperOut) return "Kein Papier im Drucker";
    if (!(status & kSelected)) return "Der Drucker ist nicht ONLINE geschaltet";
    // This bit is set when the printer is free, so 10h (selected only) means busy, while 90h
    // passes all three tests and is shown as a number.
    if (!(status & kNotBusy)) return "Der Drucker ist belegt";
    char text[32];
    std::snprintf(text, sizeof text, "Druckerstatus %02Xh", status);
    return text;
}

std::string ReasonOfDevice(const std::string& path, int hostErrno) {
    switch (hostErrno) {
        case ENOENT:
        case ENXIO:
        case ENODEV: return "Kein Drucker an " + Utf8ToCp437(path) + " angeschlossen";
        case EACCES:
        case EPERM: return Cp437("Zugriff verweigert - Benutzer in der Gruppe lp?");
        case EBUSY: return Utf8ToCp437(path) + " ist von einem anderen Programm belegt";
        default: return Utf8ToCp437(path) + ": " + Cp437(DosErrorText(DosErrorFromErrno(hostErrno)));
    }
}

std::string ReasonOfQueue(const std::string& queue, const QueueAttributes& attributes) {
    std::string reason;
    // The IPP printer-state arrives as text, and 5 means stopped. It is tested first, so a stopped
    // queue that also refuses jobs is reported as stopped. Any accepting value but "true", even an
    // empty one, counts as refusing.
    if (attributes.state == "5")
        reason = QueueName(queue) + " ist angehalten";
    else if (attributes.accepting != "true")
        reason = QueueName(queue) + Cp437(" nimmt keine Aufträge an");
    else if (HasPaperReason(attributes.reasons))
        reason = "Kein Papier im Drucker";
    else
        reason = QueueName(queue) + ": " + Utf8ToCp437(attributes.reasons);
    // The scheduler's own message follows whichever reason was chosen.
    if (!attributes.message.empty()) reason += ": " + Utf8ToCp437(attributes.message);
    return reason;
}

std::string ReasonOfSilentQueue(const std::string& queue, bool schedulerReached) {
    // An empty name is settled first, and a queue is called missing only once its scheduler was
    // reached.
    if (queue.empty()) return "Keine Warteschlange angegeben (cups:)";
    if (!schedulerReached) return "Der CUPS-Dienst ist nicht erreichbar";
    return QueueName(queue) + " gibt es nicht";
}

}  // namespace yal::platform
