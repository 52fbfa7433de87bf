#include "workbench/shell/program_start.hpp"

#include <cstdint>

#include "common/number_text.hpp"
#include "platform/files/dos_path.hpp"
#include "platform/process/parameter_text.hpp"
#include "platform/process/program_search.hpp"

namespace yal::workbench {

std::optional<platform::ChildProgram> ProgramCall(std::string_view programName, std::string_view parameterText) {
    auto executable = platform::ResolveProgram(programName);
    if (!executable) return std::nullopt;
    platform::ChildProgram call;
    call.executable = *executable;
    call.arguments = platform::SplitParameters(parameterText);
    return call;
}

platform::ChildProgram DosCommandCall(std::string_view command, bool redirect) {
    platform::ChildProgram call = platform::CommandProcessorCall(command);
    if (redirect) {
        call.outputFile = platform::HostPath(kDosCommandOutput);
        // The user cannot see a question whose text goes into the file, so a command that
        // waits for input would hold the workbench for ever: its input has ended instead.
        call.inputFile = platform::EndedInput();
    }
    return call;
}

int ViewerTopRow(std::string_view text) {
    std::int32_t row = 0;
    if (ParseNumber32(text, row) != 0 || row < 1) return 1;
    return row > 20 ? 20 : static_cast<int>(row);
}

}  // namespace yal::workbench
