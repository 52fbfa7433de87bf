#pragma once

#include <string>
#include <string_view>

namespace yal::workbench {

class YalApplication;

// The last DOS command entered, offered again at the next prompt (up to 255 characters).
extern std::string LastDosCommand;

// Runs one of the suite's programs ("MARKOLAN.EXE", ProgramDir + "SEKTORIX.EXE") with the
// parameters the caller put into InputBuffer, under the "BITTE WARTEN !" window. The
// parameters are split into arguments and never reach a shell. A name that matches no
// program gives the box "Falsche Eingabe oder Datei nicht gefunden !" and runs nothing.
void RunProgram(YalApplication& application, std::string_view programName);

// The interactive command processor, on a cleared screen.
void DosShell(YalApplication& application);
// Asks for one DOS command and runs it through the command processor; its output goes to
// ANTWORT.DOS and into the text viewer while RedirectOutput is on.
void DosCommand(YalApplication& application);

// Registers cmDosShell and cmDosCommand.
void InstallExternalPrograms(YalApplication& application);

}  // namespace yal::workbench
