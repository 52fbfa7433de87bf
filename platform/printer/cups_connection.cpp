#include "platform/printer/cups_connection.hpp"

#include "platform/printer/cups_library.hpp"

namespace yal::platform {
namespace {

// A scheduler that does not answer makes a printer that is not ready, not a program that
// waits for ever.
constexpr int kConnectMilliseconds = 5000;
constexpr double kAnswerSeconds = 30.0;

// libcups would ask for a password on the terminal, which the workbench holds in raw mode
// and which a program started from a batch file has nobody at: a queue that wants one
// refuses the job instead.
const char* NoPassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

}  // namespace

std::unique_ptr<CupsConnection> CupsConnection::Open(const CupsLibrary& cups, const QueueAddress& address) {
    cups.setPasswordCB2(NoPassword, nullptr);
    const bool own = !address.host.empty();
    http_t* http = cups.connect2(own ? address.host.c_str() : cups.server(), own ? address.port : cups.port(), nullptr, AF_UNSPEC,
                                 cups.encryption(), 1, kConnectMilliseconds, nullptr);
    if (!http) return nullptr;
    cups.setTimeout(http, kAnswerSeconds, nullptr, nullptr);
    return std::unique_ptr<CupsConnection>(new CupsConnection(cups, http));
}

CupsConnection::~CupsConnection() { cups_.close(http_); }

}  // namespace yal::platform
