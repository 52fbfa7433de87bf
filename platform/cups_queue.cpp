/*
 * Asks the scheduler for one named queue and collects three of its options into a plain struct,
 * over a connection opened for this question.
 */
#include "platform/cups_queue.hpp"

#include <cups/cups.h>

#include "platform/cups_connection.hpp"

namespace yal::platform {
namespace {

std::string OptionOf(const cups_dest_t& destination, const char* name) {
    // An option the queue does not report becomes an empty string.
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
    // The values are taken before the destination, which owns the option texts, is freed.
    QueueAttributes attributes{OptionOf(*destination, "printer-state"), OptionOf(*destination, "printer-is-accepting-jobs"),
                               OptionOf(*destination, "printer-state-reasons")};
    ::cupsFreeDests(1, destination);
    return attributes;
}

}  // namespace yal::platform
