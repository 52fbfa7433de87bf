/*
 * Converts the arguments to code page 437, opens a window-layout console and returns the label
 * run's exit code.
 */
#include "common/console.hpp"
#include "label/markolan.hpp"
#include "platform/cp437.hpp"

int main(int argc, char** argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.push_back(yal::Utf8ToCp437(argv[i]));
    yal::Console console(yal::ConsoleLayout::Window);
    return yal::label::RunMarkolan(arguments, console);
}
