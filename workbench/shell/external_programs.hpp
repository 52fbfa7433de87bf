#pragma once

#include <string>
#include <string_view>

namespace yal::tui {
class ViewHost;
}

namespace yal::workbench {

class YalApplication;

// How a run of one of the suite's programs went. A program that did not start has had its
// error box shown already.
struct ProgramRun {
    bool started = false;
    int exitCode = 0;  // when started: the program's own, 128 + the signal that ended it
    bool Succeeded() const { return started && exitCode == 0; }
};

// Runs one of the suite's programs ("MARKOLAN.EXE", ProgramDir + "SEKTORIX.EXE") with the
// parameter line, under the "BITTE WARTEN !" window. A program
// that ends with an exit code other than 0 leaves its last output on the screen until
// Enter, whatever the state's ReturnPrompt says. The
// parameters are split into arguments and never reach a shell. A name that matches no
// program gives the box "Falsche Eingabe oder Datei nicht gefunden !" and runs nothing; a
// program that is found but cannot be started gives a box with the system's reason. The
// child starts in workingDirectory (a DOS name) when one is given, else in the
// workbench's current directory.
ProgramRun RunProgram(YalApplication& application, std::string_view programName, std::string_view parameterLine,
                      std::string_view workingDirectory = {});
// The box for a program that ended with an exit code other than 0: its name, the code and,
// where the caller knows the program's codes, what this one means.
void ShowProgramFailure(tui::ViewHost& host, std::string_view programName, int exitCode,
                        std::string_view meaning = {});

// The interactive command processor, on a cleared screen.
void DosShell(YalApplication& application);
// Asks for one DOS command and runs it through the command processor; its output goes to
// ANTWORT.DOS and into the text viewer while the state's RedirectOutput is on.
void DosCommand(YalApplication& application);

// Registers cmDosShell and cmDosCommand.
void InstallExternalPrograms(YalApplication& application);

}  // namespace yal::workbench
