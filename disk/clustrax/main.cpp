/*
 * Lets the common option handling answer first; only when it gives no answer are the arguments
 * converted to CP437 and passed to the scanner on a full-screen console, whose result becomes the
 * exit code.
 */
#include <string>
#include <vector>

#include "common/console.hpp"
#include "common/program_options.hpp"
#include "disk/clustrax/clustrax.hpp"
#include "platform/cp437.hpp"
#include "platform/memory_info.hpp"

namespace {

constexpr yal::ProgramUsage kUsage{"clustrax",
    "Aufruf: clustrax [/h] [/i] [/n] [/u] [/b] [/s] [/a] [/z] LAUFWERK TEXT\n"
    "Durchsucht einen FAT-Datenträger Cluster für Cluster nach TEXT\n"
    "(mit /h nach Hex-Bytes) und nennt zu jedem Fund die Datei, auch gelöschte.\n"
    "Ohne Argumente zeigt clustrax seine Hilfeseiten. Mehr in man clustrax.\n"};

// The search text after the drive may itself begin with "--": only the options in front
// of the drive are looked at.
std::size_t LeadingOptions(const std::vector<std::string>& arguments) {
    // Counting stops at the first argument with neither prefix: for /s c --help the count is 1, so
    // --help stays search text.
    std::size_t count = 0;
    while (count < arguments.size() && (arguments[count].starts_with('-') || arguments[count].starts_with('/'))) ++count;
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> hostArguments(argv + 1, argv + argc);
    if (auto answered = yal::AnswerCommonOptions(kUsage, hostArguments, stdout, stderr, LeadingOptions(hostArguments)))
        return *answered;
    std::vector<std::string> arguments;
    // Converted only now, because the common options are given the arguments as the host passed
    // them.
    for (const std::string& argument : hostArguments) arguments.push_back(yal::Utf8ToCp437(argument));
    yal::Console console(yal::ConsoleLayout::FullScreen);
    return yal::clustrax::RunClustrax(arguments, console, yal::platform::AvailableMemoryBytes());
}
