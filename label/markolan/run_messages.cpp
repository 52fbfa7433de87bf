/*
 * Shows the run's messages with an alarm and builds the errors that carry its end upwards. Pauses
 * wait for Enter and return nothing, so the caller must end the run itself; a stop returns an
 * error holding the exit code.
 */
#include "label/markolan/run_messages.hpp"

#include <string>

#include "common/port_routines.hpp"
#include "platform/cp437.hpp"

namespace yal::label {
namespace {

constexpr std::uint8_t kWindowAttribute = 0x70;
constexpr std::uint8_t kAlarmAttribute = 0x4E;

}  // namespace

// The console has said everything already: code 0 for a run that is over, else the exit code.
Error EndOfRun() { return Error::AlreadyReported(); }
// Code 0 alone marks the end of a run, so ReportedFailure(0) would count as one too.
bool IsEndOfRun(const Error& error) { return error.alreadyReported() && error.code == 0; }
Error ReportedFailure(int code) { return Error{"", code, ErrorKind::AlreadyReported}; }
bool IsReported(const Error& error) { return error.alreadyReported(); }

void ErrorPause(Console& console, std::string_view message, RunState& run, int exitCode) {
    Beep3();
    console.SetAttribute(kAlarmAttribute);
    console.WriteLine(message);
    run.ready = false;
    // The first failure's code stays: after 3, a later 5 changes nothing.
    if (run.exitCode == 0) run.exitCode = exitCode;
    console.Write(Cp437("Bitte RETURN <─┘ drücken..."));
    console.SetAttribute(kWindowAttribute);
    console.WaitForEnter();
}

Error ErrorStop(Console& console, std::string_view message, int exitCode) {
    console.WriteLine(message);
    Beep3();
    // The code travels in the error, not in a RunState as with ErrorPause.
    return ReportedFailure(exitCode);
}

void ImportEndNotice(Console& console) {
    console.SetAttribute(kAlarmAttribute);
    console.WriteLine();
    console.WriteLine("Die Importdatei ist zu Ende.");
    console.WriteLine(Cp437("Bitte prüfen Sie in der Labeldatei"));
    console.WriteLine("die gespeicherte Seriennummer.");
    Beep3();
    console.Write(Cp437("Bitte Return <─┘ drücken"));
    console.SetAttribute(kWindowAttribute);
    console.WaitForEnter();
}

// Meant for errors not yet reported: one from ReportedFailure has an empty message.
void ReportIoFailure(Console& console, const Error& error) {
    console.WriteLine();
    console.WriteLine("Laufzeitfehler " + std::to_string(error.code) + ": " + error.message);
    Beep3();
}

}  // namespace yal::label
