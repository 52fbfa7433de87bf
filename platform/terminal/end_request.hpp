#pragma once

namespace yal::platform {

// The system's requests to end the program: SIGTERM (a shutdown, a kill) and SIGHUP (the
// terminal went away, as with a dropped connection). Caught, they no longer end the
// program on the spot: the terminal reports them as an input event (EventKind::EndRequest),
// and the program ends in order, giving the terminal back and keeping unsaved work.
void CatchEndRequests();
// The signal that asked the program to end, or 0.
int EndRequestSignal();

}  // namespace yal::platform
