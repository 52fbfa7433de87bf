/*
 * Records each child before deciding whether to run it, so scripted children appear in the list
 * too.
 */
#include "platform/testing/fake_processes.hpp"

namespace yal::platform {

Result<int> RecordingProcesses::Run(const ChildProgram& child) {
    children.push_back(child);
    if (whileRunning) whileRunning(child);
    if (!runChildren) return scriptedOutcome;
    // Redirections go into a copy; children keeps the caller's request.
    ChildProgram run = child;
    if (run.inputFile.empty()) run.inputFile = EndedInput();
    if (run.outputFile.empty() && !captureFile.empty()) run.outputFile = captureFile;
    return RunChild(run);
}

}  // namespace yal::platform
