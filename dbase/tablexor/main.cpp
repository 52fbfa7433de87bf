/*
 * Answers the common options or else converts the arguments to code page 437 and runs the table
 * conversion, whose result becomes the exit code.
 */
#include "common/console.hpp"
#include "common/program_options.hpp"
#include "dbase/tablexor/tablexor.hpp"
#include "platform/cp437.hpp"

namespace {

constexpr yal::ProgramUsage kUsage{"tablexor",
    "Aufruf: tablexor TABELLE.DBF [/F]\n"
    "Wandelt eine dBase-Tabelle in die Importtextdatei für markolan.\n"
    "  /F    Textdatei TABELLE.TXT schreiben (sonst die Zeilen zeigen)\n"
    "Mehr in man tablexor.\n"};

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> hostArguments(argv + 1, argv + argc);
    // An answered option ends the program here with its own exit code, before a console is
    // created.
    if (auto answered = yal::AnswerCommonOptions(kUsage, hostArguments, stdout, stderr)) return *answered;
    std::vector<std::string> arguments;
    for (const std::string& argument : hostArguments) arguments.push_back(yal::Utf8ToCp437(argument));
    yal::Console console(yal::ConsoleLayout::Window);
    return yal::dbase::RunTablexor(arguments, console);
}
