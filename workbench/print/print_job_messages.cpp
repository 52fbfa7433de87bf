/*
 * Puts up the error boxes of a print job. The exported functions build a German text and hand it
 * to one helper, which shows it with an OK button, so no answer goes back to the job. Special
 * letters in the literals pass through Cp437; names, destinations and reasons are appended as they
 * come and must already be in CP437.
 */
#include "workbench/print/print_job_messages.hpp"

#include "platform/cp437.hpp"
#include "tui/message_box.hpp"

namespace yal::workbench {
namespace {

void ShowError(tui::ViewHost& host, const std::string& text) {
    tui::MessageBox(host, text, tui::mfError | tui::mfOKButton);
}

}  // namespace

// The literal is split after \x03 because the D that follows is a hex digit and would be taken
// into the escape.
void ShowPrinterNotReady(tui::ViewHost& host, const std::string& reason) {
    ShowError(host, "\x03" "Der Drucker ist nicht bereit\r\x03" + reason);
}

void ShowPortNotReady(tui::ViewHost& host, const std::string& port, const std::string& reason) {
    ShowError(host, "\r\x03" "Der Drucker an " + port + " ist nicht bereit !\r\x03" + reason + "\r");
}

void ShowDriverNotLoaded(tui::ViewHost& host) {
    ShowError(host, Cp437("\x03Kann den Druckertreiber nicht laden !\r\x03"
                          "Der Treiber muß sich im\r\x03Unterverzeichnis \\TREIBER befinden."));
}

void ShowPrinterNotFound(tui::ViewHost& host) { ShowError(host, "\x03Kann den Drucker nicht finden\r"); }

void ShowFileNotOpened(tui::ViewHost& host, const std::string& fileName) {
    ShowError(host, Cp437("\x03Kann die Datei nicht öffnen\r\r\x03") + fileName);
}

// Printing into the text itself, its driver or the presets file would destroy it before
// or while it is read.
void ShowDestinationRefused(tui::ViewHost& host, const std::string& destination) {
    ShowError(host, Cp437("\x03In diese Datei wird nicht gedruckt:\r\x03") + destination +
                    Cp437("\r\x03Sie ist der Text, der Treiber oder YAL_PRN.CFG."));
}

void ShowPrintFailed(tui::ViewHost& host, const std::string& destination, const Error& error) {
    ShowError(host, Cp437("\x03" "Druckfehler an ") + destination + " !\r\r\x03" + error.message);
}

}  // namespace yal::workbench
