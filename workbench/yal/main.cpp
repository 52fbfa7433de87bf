#include <iostream>
#include <string>
#include <vector>

#include "common/program_options.hpp"
#include "platform/clock.hpp"
#include "platform/terminal/end_request.hpp"
#include "platform/terminal/posix_terminal.hpp"
#include "workbench/shell/program_dir.hpp"
#include "workbench/shell/startup.hpp"
#include "workbench/shell/yal_application.hpp"
#include "workbench/yal/workbench_parts.hpp"

namespace {

constexpr yal::ProgramUsage kUsage{"yal",
    "Aufruf: yal [DATEI ...]\n"
    "Die Werkbank: Editor, Label- und Fontwerkstatt, Druckerausgabe, Dateimanager,\n"
    "Sektoren, Rechner und ASCII-Tabelle im Terminal (mindestens 80 x 25).\n"
    "Jede DATEI öffnet ein Editorfenster; ohne DATEI liest yal den Desktop\n"
    "des aktuellen Verzeichnisses. F1 Hilfe, F10 Menü, Alt-X Ende. Mehr in man yal.\n"};

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (auto answered = yal::AnswerCommonOptions(kUsage, arguments, stdout, stderr)) return *answered;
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
    yal::workbench::YalApplication application(*terminal, *clock);
    yal::workbench::InstallWorkbenchParts(application);
    return yal::workbench::RunWorkbench(application, arguments);
}
