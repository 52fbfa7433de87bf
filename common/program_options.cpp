/*
 * Handles the options common to the suite's programs before a program reads its own arguments. The
 * list is walked from the front and the first argument that decides ends the walk: an exit code
 * ends the run, an empty result lets the program go on with the arguments that remain.
 */
#include "common/program_options.hpp"

namespace yal {
namespace {

constexpr int kAnswered = 0;

bool AsksForHelp(const std::string& argument) { return argument == "--help" || argument == "-h"; }

bool IsLongOption(const std::string& argument) { return argument.size() > 2 && argument.starts_with("--"); }

}  // namespace

std::string_view SuiteVersion() { return YAL_VERSION; }

std::string SuiteVersionShort() {
    std::string_view version = SuiteVersion();
    std::size_t firstDot = version.find('.');
    // A missing dot passes npos on, and substr then keeps the whole text; "2.38.1" has its second
    // dot at 4 and gives "2.38".
    std::size_t secondDot = firstDot == std::string_view::npos ? firstDot : version.find('.', firstDot + 1);
    return std::string(version.substr(0, secondDot));
}

std::optional<int> AnswerCommonOptions(const ProgramUsage& program, std::vector<std::string>& arguments,
                                       std::FILE* out, std::FILE* errors, std::size_t examined) {
    for (std::size_t i = 0; i < arguments.size() && i < examined; ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--") {
            // Erasing invalidates the reference and shifts the later arguments, so the function
            // returns at once and they stay unexamined.
            arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(i));
            return std::nullopt;
        }
        if (AsksForHelp(argument)) {
            std::fwrite(program.usage.data(), 1, program.usage.size(), out);
            return kAnswered;
        }
        if (argument == "--version") {
            std::fprintf(out, "%.*s (YAL) %.*s\n", static_cast<int>(program.name.size()), program.name.data(),
                         static_cast<int>(SuiteVersion().size()), SuiteVersion().data());
            return kAnswered;
        }
        // Comes after the known names, so every other long option among the examined arguments is
        // refused; short ones such as "-x" pass through to the program.
        if (IsLongOption(argument)) {
            std::fprintf(errors, "%.*s: unbekannte Option %s (%.*s --help zeigt die Aufrufe)\n",
                         static_cast<int>(program.name.size()), program.name.data(), argument.c_str(),
                         static_cast<int>(program.name.size()), program.name.data());
            return kUsageExitCode;
        }
    }
    return std::nullopt;
}

}  // namespace yal
