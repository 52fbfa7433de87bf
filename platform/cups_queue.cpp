#include "platform/cups_queue.hpp"

#include "platform/cups_connection.hpp"
#include "platform/cups_library.hpp"

namespace yal::platform {
namespace {

std::string OptionOf(const CupsLibrary& cups, const cups_dest_t& destination, const char* name) {
    const char* value = cups.getOption(name, destination.num_options, destination.options);
    return value ? value : "";
}

}  // namespace

std::optional<QueueAttributes> ReadQueueAttributes(const std::string& queue) {
    // Without a name libcups would answer for the default queue.
    if (queue.empty()) return std::nullopt;
    const CupsLibrary* cups = Cups();
    if (!cups) return std::nullopt;
    std::unique_ptr<CupsConnection> connection = CupsConnection::Open(*cups);
    if (!connection) return std::nullopt;
    cups_dest_t* destination = cups->getNamedDest(connection->get(), queue.c_str(), nullptr);
    if (!destination) return std::nullopt;
    QueueAttributes attributes{OptionOf(*cups, *destination, "printer-state"),
                               OptionOf(*cups, *destination, "printer-is-accepting-jobs"),
                               OptionOf(*cups, *destination, "printer-state-reasons")};
    cups->freeDests(1, destination);
    return attributes;
}

}  // namespace yal::platform
