/*
 * Converts the arguments to code page 437 and picks the console layout from them before the
 * console is made. The console is closed before the exit code of the run is returned.
 */
#include "common/console.hpp"
#include "disk/sektorix/sektorix.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"

int main(int argc, char** argv) {
    std::vector<std::string> parameters;
    for (int i = 1; i < argc; ++i) parameters.push_back(yal::Utf8ToCp437(argv[i]));
    yal::Console console(yal::sektorix::WorkFileGoesToStandardOutput(parameters) ? yal::ConsoleLayout::Lines
                                                                                 : yal::ConsoleLayout::FullScreen);
    int exitCode = yal::sektorix::RunSektorix(parameters, console, *yal::platform::CurrentMachine().disks);
    console.Close();
    return exitCode;
}
