/*
 * Converts the command line to CP437, hands it to RunGlyphner and returns its exit code.
 */
#include "common/console.hpp"
#include "common/program_options.hpp"
#include "platform/cp437.hpp"
#include "utilities/glyphner/glyphner.hpp"

namespace {

constexpr yal::ProgramUsage kUsage{"glyphner",
    "Aufruf: glyphner STILCODE PORT\n"
    "Sendet die Fontdatei FNTSTILCODE.DAT an den Drucker (PRN, LPT1-LPT3)\n"
    "oder in eine Datei.\n"
    "Beispiel: glyphner P#127 LPT2 sendet FNTP#127.DAT. Mehr in man glyphner.\n"};

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> hostArguments(argv + 1, argv + argc);
    // A value means a common option was already answered and is the exit code, so no console is
    // set up and nothing is sent.
    if (auto answered = yal::AnswerCommonOptions(kUsage, hostArguments, stdout, stderr)) return *answered;
    std::vector<std::string> arguments;
    for (const std::string& argument : hostArguments) arguments.push_back(yal::Utf8ToCp437(argument));
    yal::Console console(yal::ConsoleLayout::Lines);
    return yal::glyphner::RunGlyphner(arguments, console);
}
