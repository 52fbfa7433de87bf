#pragma once

#include <string_view>

#include "common/console.hpp"
#include "platform/result.hpp"

namespace yal::label {

// How a run ends before its regular end. An error with code 0 ends it with exit code 0:
// its message is already on the screen. Any other code is an input/output failure that
// the program still has to report, and that number is the exit code.
Error EndOfRun();
bool IsEndOfRun(const Error& error);
// A failure whose message is on the screen already: ends the program with that exit code.
Error ReportedFailure(int code);
bool IsReported(const Error& error);

// Beep, the message in yellow on red, the run-ready flag off, and a wait for Enter.
void ErrorPause(Console& console, std::string_view message, bool& runReady);
// The message in the window's colours and the beep; the caller ends the run at once.
Error ErrorStop(Console& console, std::string_view message);
// The notice that the import text file has run out of data sets, with a wait for Enter.
void ImportEndNotice(Console& console);
// The report of an input/output failure that ends the program: names the error number.
void ReportIoFailure(Console& console, const Error& error);

}  // namespace yal::label
