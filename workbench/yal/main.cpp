#include <iostream>
#include <string>
#include <vector>

#include "platform/clock.hpp"
#include "platform/end_request.hpp"
#include "platform/posix_terminal.hpp"
#include "workbench/shell/program_dir.hpp"
#include "workbench/shell/startup.hpp"
#include "workbench/shell/yal_application.hpp"

int main(int argc, char** argv) {
    // The program directory names the programs the workbench runs: one another user could
    // have chosen is never used.
    if (auto problem = yal::workbench::ProgramHomeStartProblem()) {
        std::cerr << "yal: " << *problem << "\n";
        return 1;
    }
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
    return yal::workbench::RunWorkbench(application, arguments);
}
