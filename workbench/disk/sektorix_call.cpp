/*
 * Builds the sector editor's parameter lines from the user's input, which is passed on without
 * being examined. Read and write also name the work file, and a line that cannot be passed on
 * comes back as a refusal text for a message box.
 */
#include "workbench/disk/sektorix_call.hpp"

#include "platform/cp437.hpp"

namespace yal::workbench {
namespace {

SektorixCall Checked(std::string parameters) {
    // Exactly 80 characters still pass. A report line spends six on "/i:" and " /v", which leaves
    // 74 for the input.
    if (parameters.size() > kSektorixLineLength)
        return SektorixRefusal{Cp437("\x03" "Die Eingabe ist zu lang:\r\x03" "SEKTORIX erhält höchstens 80 Zeichen.")};
    return SektorixLine{std::move(parameters)};
}

// The work file's name is one argument of the parameter line, which is split at blanks.
SektorixCall WithWorkFile(std::string prefix, std::string_view programDir, std::string_view suffix) {
    if (programDir.find(' ') != std::string_view::npos)
        return SektorixRefusal{Cp437("\x03" "Das Programmverzeichnis enthält ein Leerzeichen:\r\x03") +
                               std::string(programDir)};
    return Checked(prefix + " " + WorkFileName(programDir) + std::string(suffix));
}

}  // namespace

std::string WorkFileName(std::string_view programDir) {
    // No separator is added, so programDir must already end with one.
    return std::string(programDir) + std::string(kSektorixWorkFile);
}

SektorixCall ReadCall(std::string_view input, std::string_view programDir) {
    return WithWorkFile("/r:" + std::string(input), programDir, " /v");
}

SektorixCall WriteCall(std::string_view input, std::string_view programDir) {
    return WithWorkFile("/W" + std::string(input), programDir, " /V");
}

SektorixCall InfoCall(std::string_view input) { return Checked("/i:" + std::string(input) + " /v"); }

}  // namespace yal::workbench
