#include "platform/terminal/end_request.hpp"

#include <signal.h>

#include <csignal>
#include <initializer_list>

namespace yal::platform {
namespace {

volatile std::sig_atomic_t gEndRequest = 0;

void OnEndRequest(int signal) { gEndRequest = signal; }

}  // namespace

void CatchEndRequests() {
    struct sigaction action {};
    action.sa_handler = OnEndRequest;
    // No SA_RESTART: a wait for input returns at once with EINTR and sees the request.
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

int EndRequestSignal() { return gEndRequest; }

}  // namespace yal::platform
