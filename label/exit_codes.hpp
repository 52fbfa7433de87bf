#pragma once

#include <string>

namespace yal::label {

// The exit codes of the label printer. A batch file, and the workbench, tell by them what
// became of a run. The failures of file and printer input and output end with their DOS
// error number instead (2, 3, 5, 21, 29, 101, ...); the codes of the label printer's own
// stops lie above those, so that the two never meet.
namespace exit_code {

// The run ended as asked: labels printed (also when the import file ran out and the
// numbers so far were stored), the test print ended with N, or the help screen was shown.
inline constexpr int kDone = 0;
// A serial print of a write-protected label file was refused: nothing printed, no number
// stored.
inline constexpr int kSerialNotStored = 5;
// A number on the command line or typed for a reprint does not convert (the first data
// set, the count, the first serial number).
inline constexpr int kBadInput = 40;
// The label file is not there, too large, or holds no label text.
inline constexpr int kNoLabelFile = 41;
// The port of the label file is no printer port, or leads into a file of the run.
inline constexpr int kBadPort = 42;
// The printer is not ready.
inline constexpr int kPrinterNotReady = 43;
// A value of the label file does not convert (serial number, printer type, spacing, tab
// stops, feeds, labels across, correction).
inline constexpr int kBadLabelValue = 44;
// The character set file is not there, too large, or has a faulty line.
inline constexpr int kCharacterSetFault = 45;
// The import file is not there, too large, not an import file, or the count is smaller
// than one block of labels.
inline constexpr int kImportFault = 46;
// The label file is held by another serial print, cannot be written back, or has a second
// name (a hard link) that a serial print would split from it.
inline constexpr int kLabelFileBusy = 47;
// A code line of the label text cannot be printed: not in the form, content its symbology
// cannot carry, or a code too wide or too tall for its label.
inline constexpr int kCodeFault = 48;
// An earlier serial print of the label file was interrupted and nobody said whether its
// labels were printed (no terminal to ask on, no answer, a damaged journal).
inline constexpr int kRunInterrupted = 49;

}  // namespace exit_code

// What an exit code of the label printer means, in one German line for the workbench's
// box; empty for a code it does not know.
std::string ExitCodeMeaning(int code);

}  // namespace yal::label
