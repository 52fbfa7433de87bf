/*
 * Asks the CUPS scheduler about a print queue, opening a new connection per question. The general
 * attributes come from the queue's destination options, the state message from an IPP request of
 * its own. Results are copied into strings before the libcups structures that hold them are freed,
 * and a failure comes back as an empty result.
 */
#include "platform/cups_queue.hpp"

#include <cups/cups.h>

#include "platform/cups_connection.hpp"

namespace yal::platform {
namespace {

// An option the destination lacks becomes an empty string, so callers cannot tell it from an empty
// value.
std::string OptionOf(const cups_dest_t& destination, const char* name) {
    const char* value = ::cupsGetOption(name, destination.num_options, destination.options);
    return value ? value : "";
}

}  // namespace

std::optional<QueueAttributes> ReadQueueAttributes(const std::string& queue) {
    // Without a name libcups would answer for the default queue.
    if (queue.empty()) return std::nullopt;
    std::unique_ptr<CupsConnection> connection = CupsConnection::Open();
    if (!connection) return std::nullopt;
    cups_dest_t* destination = ::cupsGetNamedDest(connection->get(), queue.c_str(), nullptr);
    if (!destination) return std::nullopt;
    QueueAttributes attributes{OptionOf(*destination, "printer-state"), OptionOf(*destination, "printer-is-accepting-jobs"),
                               OptionOf(*destination, "printer-state-reasons")};
    ::cupsFreeDests(1, destination);
    return attributes;
}

bool SchedulerReachable() { return CupsConnection::Open() != nullptr; }

std::string ReadQueueStateMessage(const std::string& queue) {
    if (queue.empty()) return {};
    std::unique_ptr<CupsConnection> connection = CupsConnection::Open();
    if (!connection) return {};
    // The URI only names the printer, with special characters in the queue name encoded; the
    // request itself travels over connection.
    char uri[HTTP_MAX_URI];
    ::httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ::ippPort(), "/printers/%s",
                       queue.c_str());
    ipp_t* request = ::ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ::ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ::ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-state-message");
    // cupsDoRequest frees the request even when it fails, so only the response is left to delete.
    ipp_t* response = ::cupsDoRequest(connection->get(), request, "/");
    if (!response) return {};
    std::string message;
    if (ipp_attribute_t* attribute = ::ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT))
        if (const char* text = ::ippGetString(attribute, 0, nullptr)) message = text;
    ::ippDelete(response);
    return message;
}

}  // namespace yal::platform
