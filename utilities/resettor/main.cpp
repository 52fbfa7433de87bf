/*
 * Answers the common options first, which may end the program with an exit code of their own.
 * Otherwise the arguments are recoded from UTF-8 to code page 437 and given to RunResettor, whose
 * result becomes the exit code.
 */
#include "common/console.hpp"
#include "common/program_options.hpp"
#include "platform/cp437.hpp"
#include "utilities/resettor/resettor.hpp"

namespace {

constexpr yal::ProgramUsage kUsage{"resettor",
    "Aufruf: resettor PORT\n"
    "Setzt den Drucker an PRN, LPT1, LPT2 oder LPT3 zurück (ESC @);\n"
    "jeder andere Name ist eine Datei, die die zwei Bytes erhält.\n"
    "Mehr in man resettor.\n"};

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> hostArguments(argv + 1, argv + argc);
    if (auto answered = yal::AnswerCommonOptions(kUsage, hostArguments, stdout, stderr)) return *answered;
    std::vector<std::string> arguments;
    // RunResettor joins the port name to Cp437 text in a message, so both need the same code page.
    for (const std::string& argument : hostArguments) arguments.push_back(yal::Utf8ToCp437(argument));
    yal::Console console(yal::ConsoleLayout::Lines);
    return yal::resettor::RunResettor(arguments, console);
}
