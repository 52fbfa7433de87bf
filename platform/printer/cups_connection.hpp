#pragma once

#include <cups/http.h>

#include <memory>

#include "platform/printer/cups_library.hpp"
#include "platform/printer/printer_destination.hpp"

namespace yal::platform {

// A connection of its own to the CUPS scheduler that libcups is set up for (CUPS_SERVER,
// client.conf, else the local scheduler), closed with its owner. Each job and each status
// question has its own, so that asking for a queue's state never cuts into a document that
// is being sent.
class CupsConnection {
public:
    // To the scheduler of the queue's address; nothing when it cannot be reached.
    static std::unique_ptr<CupsConnection> Open(const CupsLibrary& cups, const QueueAddress& address);
    ~CupsConnection();
    CupsConnection(const CupsConnection&) = delete;
    CupsConnection& operator=(const CupsConnection&) = delete;

    http_t* get() const { return http_; }

private:
    CupsConnection(const CupsLibrary& cups, http_t* http) : cups_(cups), http_(http) {}
    const CupsLibrary& cups_;
    http_t* http_;
};

}  // namespace yal::platform
