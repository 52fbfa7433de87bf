#pragma once

namespace yal::platform {

// A program that prints a run of numbered labels must not be ended half way by SIGINT
// (Ctrl-C), SIGTERM or SIGHUP with its print command still feeding the printer or its queue
// job waiting for the rest. Once CatchPrintInterruptions was called, its print commands run
// in a process group of their own, and such a signal ends every running one at once (its
// whole group gets SIGTERM). While a PrintingInProgress lives, the signal is then only
// remembered: the program's next printer step fails, and the program cancels its queue jobs
// and ends by that signal (EndByInterruption). At any other moment it ends the program as
// usual. Programs that never call it keep their print commands in their own group, where
// the terminal's Ctrl-C reaches both.
void CatchPrintInterruptions();

class PrintingInProgress {
public:
    PrintingInProgress();
    ~PrintingInProgress();
    PrintingInProgress(const PrintingInProgress&) = delete;
    PrintingInProgress& operator=(const PrintingInProgress&) = delete;
};

// The signal that interrupted the printing, or 0.
int PrintInterruption();

// Ends the program by the interrupting signal, with that signal's usual action, so that
// the shell or the program that started it sees how it ended.
[[noreturn]] void EndByInterruption();

// For the print commands: whether a command is to run in a process group of its own, and
// the groups of the running ones, which an interruption ends.
bool PrintCommandsInGroupsOfTheirOwn();
void WatchPrintCommand(int processGroup);
void ForgetPrintCommand(int processGroup);

}  // namespace yal::platform
