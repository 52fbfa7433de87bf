#include "common/console.hpp"
#include "common/program_options.hpp"
#include "label/markolan/markolan.hpp"
#include "platform/cp437.hpp"
#include "platform/printer/print_interruption.hpp"

namespace {

constexpr yal::ProgramUsage kUsage{"markolan",
    "Aufruf: markolan LABELDATEI ANZAHL [/n] [/p] [/dN]\n"
    "Druckt ANZAHL Etiketten der Labeldatei mit fortlaufenden Seriennummern.\n"
    "  /n    Nachdruck ab einer erfragten Seriennummer (Labeldatei bleibt)\n"
    "  /p    Probedruck mit PROBE statt der Seriennummer\n"
    "  /dN   Import ab Datensatz N\n"
    "Ohne Argumente zeigt markolan seine Hilfe. Mehr in man markolan.\n"};

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> hostArguments(argv + 1, argv + argc);
    if (auto answered = yal::AnswerCommonOptions(kUsage, hostArguments, stdout, stderr)) return *answered;
    std::vector<std::string> arguments;
    for (const std::string& argument : hostArguments) arguments.push_back(yal::Utf8ToCp437(argument));
    yal::Console console(yal::ConsoleLayout::Window);
    // A signal ends the print command with the program, and one that comes while labels
    // are printed lets the run call its queue job back and say which range stays open.
    yal::platform::CatchPrintInterruptions();
    return yal::label::RunMarkolan(arguments, console);
}
