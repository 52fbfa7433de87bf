#include "common/console.hpp"
#include "common/program_options.hpp"
#include "disk/sektorix/sektorix.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"

namespace {

constexpr yal::ProgramUsage kUsage{"sektorix",
    "Aufruf: sektorix [ARBEITSDATEI] [/r:L,S,N | /w[:L,S,N]] [/b] [/h|/t] [/i[:L]]\n"
    "                 [/v] [/?]\n"
    "Kopiert Plattensektoren in eine Arbeitsdatei und schreibt sie zurück.\n"
    "  /r:L,S,N  N Sektoren ab Sektor S von Laufwerk L lesen\n"
    "  /w        die Arbeitsdatei zurückschreiben\n"
    "  /?        die ausführliche Hilfe\n"
    "Ohne Parameter fragt sektorix alles ab. Mehr in man sektorix.\n"};

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> hostArguments(argv + 1, argv + argc);
    if (auto answered = yal::AnswerCommonOptions(kUsage, hostArguments, stdout, stderr)) return *answered;
    std::vector<std::string> parameters;
    for (const std::string& argument : hostArguments) parameters.push_back(yal::Utf8ToCp437(argument));
    yal::Console console(yal::sektorix::WorkFileGoesToStandardOutput(parameters) ? yal::ConsoleLayout::Lines
                                                                                 : yal::ConsoleLayout::FullScreen);
    int exitCode = yal::sektorix::RunSektorix(parameters, console, *yal::platform::CurrentMachine().disks);
    console.Close();
    return exitCode;
}
