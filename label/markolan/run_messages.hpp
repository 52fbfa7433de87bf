#pragma once

#include <string_view>

#include "common/console.hpp"
#include "platform/result.hpp"

namespace yal::label {

// Whether the run may still print: every error pause turns it off, and the first one's
// exit code is the program's (exit_codes.hpp).
struct RunState {
    bool ready = true;
    int exitCode = 0;
};

// How a run ends before its regular end. An error with code 0 ends it after an error pause,
// whose exit code the RunState holds. A reported failure has its message on the screen
// already and ends the program with its code. Any other error is an input/output failure
// that the program still has to report, and its number is the exit code.
Error EndOfRun();
bool IsEndOfRun(const Error& error);
Error ReportedFailure(int code);
bool IsReported(const Error& error);

// Beep, the message in yellow on red, the run-ready flag off, and a wait for Enter. The
// exit code is kept unless an earlier pause has set one; a notice after which the run
// goes on gives exit_code::kDone.
void ErrorPause(Console& console, std::string_view message, RunState& run, int exitCode);
// The message in the window's colours and the beep; the caller ends the run at once, with
// the exit code.
Error ErrorStop(Console& console, std::string_view message, int exitCode);
// The notice that the import text file has run out of data sets, with a wait for Enter.
void ImportEndNotice(Console& console);
// The report of an input/output failure that ends the program: names the error number.
void ReportIoFailure(Console& console, const Error& error);

}  // namespace yal::label
