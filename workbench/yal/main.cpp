#include <iostream>
#include <string>
#include <vector>

#include "platform/clock.hpp"
#include "platform/end_request.hpp"
#include "platform/posix_terminal.hpp"
#include "workbench/shell/startup.hpp"
#include "workbench/shell/yal_application.hpp"
#include "workbench/yal/workbench_parts.hpp"

int main(int argc, char** argv) {
    auto terminal = yal::platform::MakePosixTerminal();
    if (!terminal->Interactive()) {
        std::cerr << "yal: die Werkbank braucht ein Terminal (Ein- und Ausgabe).\n";
        return 1;
    }
    // A shutdown or a dropped connection ends the workbench in order, its texts kept.
    yal::platform::CatchEndRequests();
    auto clock = yal::platform::MakeHostClock();
    std::vector<std::string> arguments(argv + 1, argv + argc);
    yal::workbench::YalApplication application(*terminal, *clock);
    yal::workbench::InstallWorkbenchParts(application);
    return yal::workbench::RunWorkbench(application, arguments);
}
