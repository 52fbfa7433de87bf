/*
 * Asks a queue's scheduler about the queue, each question over a connection of its own that closes
 * on return. The state comes from the options of the named destination, reachability from whether
 * a connection opens, and the state message from an IPP request. A missing library, connection or
 * answer gives an empty or false result, not an error.
 */
#include "platform/printer/cups_queue.hpp"

#include "platform/printer/cups_connection.hpp"
#include "platform/printer/cups_library.hpp"

namespace yal::platform {
namespace {

std::string OptionOf(const CupsLibrary& cups, const cups_dest_t& destination, const char* name) {
    // libcups returns nullptr for an option that is not there, and a std::string must not be built
    // from that, so it becomes an empty string.
    const char* value = cups.getOption(name, destination.num_options, destination.options);
    return value ? value : "";
}

}  // namespace

std::optional<QueueAttributes> ReadQueueAttributes(const QueueAddress& address) {
    const std::string& queue = address.queue;
    // Without a name libcups would answer for the default queue.
    if (queue.empty()) return std::nullopt;
    const CupsLibrary* cups = Cups();
    if (!cups) return std::nullopt;
    std::unique_ptr<CupsConnection> connection = CupsConnection::Open(*cups, address);
    if (!connection) return std::nullopt;
    cups_dest_t* destination = cups->getNamedDest(connection->get(), queue.c_str(), nullptr);
    if (!destination) return std::nullopt;
    // OptionOf returns copies, so the attributes stay valid after the destination is freed below.
    QueueAttributes attributes{OptionOf(*cups, *destination, "printer-state"),
                               OptionOf(*cups, *destination, "printer-is-accepting-jobs"),
                               OptionOf(*cups, *destination, "printer-state-reasons")};
    cups->freeDests(1, destination);
    return attributes;
}

bool SchedulerReachable(const QueueAddress& address) {
    const CupsLibrary* cups = Cups();
    return cups && CupsConnection::Open(*cups, address) != nullptr;
}

std::string ReadQueueStateMessage(const QueueAddress& address) {
    const std::string& queue = address.queue;
    if (queue.empty()) return {};
    const CupsLibrary* cups = Cups();
    if (!cups) return {};
    std::unique_ptr<CupsConnection> connection = CupsConnection::Open(*cups, address);
    if (!connection) return {};
    char uri[HTTP_MAX_URI];
    cups->assembleUriF(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", cups->port(), "/printers/%s",
                       queue.c_str());
    ipp_t* request = cups->newRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    cups->addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    cups->addString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-state-message");
    // cupsDoRequest frees the request itself, whether or not it succeeds; only the response is
    // left to delete.
    ipp_t* response = cups->doRequest(connection->get(), request, "/");
    if (!response) return {};
    std::string message;
    // The text belongs to the response and has to be copied before that is deleted. A response
    // without the attribute leaves the message empty.
    if (ipp_attribute_t* attribute = cups->findAttribute(response, "printer-state-message", IPP_TAG_TEXT))
        if (const char* text = cups->getString(attribute, 0, nullptr)) message = text;
    cups->deleteIpp(response);
    return message;
}

}  // namespace yal::platform
