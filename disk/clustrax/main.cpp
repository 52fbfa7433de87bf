/*
 * Converts the arguments from UTF-8 to CP437, the character set RunClustrax expects, and runs it
 * on a full-screen console with the available memory as its budget.
 */
#include <string>
#include <vector>

#include "common/console.hpp"
#include "disk/clustrax/clustrax.hpp"
#include "platform/cp437.hpp"
#include "platform/memory_info.hpp"

int main(int argc, char** argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.push_back(yal::Utf8ToCp437(argv[i]));
    yal::Console console(yal::ConsoleLayout::FullScreen);
    return yal::clustrax::RunClustrax(arguments, console, yal::platform::AvailableMemoryBytes());
}
