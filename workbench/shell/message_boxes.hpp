#pragma once

#include <string_view>

#include "platform/result.hpp"
#include "tui/message_box.hpp"

namespace yal::workbench {

// The workbench's message boxes are the framework's: 60 × 9, centred, titled by kind
// ("ACHTUNG", "FEHLER", "INFORMATION", "Bestätigen"), character 3 centres a line and
// character 13 breaks one.
using tui::MessageArg;
using tui::MessageBox;
using tui::mfCancelButton;
using tui::mfConfirmation;
using tui::mfError;
using tui::mfInformation;
using tui::mfNoButton;
using tui::mfOKButton;
using tui::mfOKCancel;
using tui::mfWarning;
using tui::mfYesButton;
using tui::mfYesNoCancel;

// Each box runs in the program given (host).

// An information box with an OK button showing one text centred on its line (CP437).
void ShowNotice(tui::ViewHost& host, std::string_view text);
// The notice of a save the user asked for that could not be made; with the error, also its
// reason where it names one (the link or name that was refused).
void ShowAccessDenied(tui::ViewHost& host);
void ShowAccessDenied(tui::ViewHost& host, const Error& why);

}  // namespace yal::workbench
