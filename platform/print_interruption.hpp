#pragma once

namespace yal::platform {

// A program that prints a run of numbered labels must not be ended half way by SIGINT
// (Ctrl-C), SIGTERM or SIGHUP with its print command still feeding the printer or its queue
// job waiting for the rest. While a PrintingInProgress lives, such a signal is caught: every
// running print command is ended at once (its whole process group gets SIGTERM), the signal
// is remembered, the program's next printer step fails, and the program cancels its queue
// jobs and then ends by that signal (EndByInterruption). Outside of it the signals keep their
// usual effect.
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

// For the print commands: a command started in a process group of its own (its id) is
// ended with the printing when a signal interrupts it.
void WatchPrintCommand(int processGroup);
void ForgetPrintCommand(int processGroup);

}  // namespace yal::platform
