/*
 * Sends one font data file to the printer port in the state, or only prepares the printer for such
 * data. Send asks for the character, refuses a port that leads into the data file, checks that the
 * printer is ready and then lets SendCharacter write the preamble and SendDataFile the data. Both
 * commands end what they wrote with FinishPrintJob. A flag saying that a notice was shown travels
 * back up to it, so that one failure is not reported twice.
 */
#include "workbench/font/font_send_commands.hpp"

#include <string>

#include "common/hex_text.hpp"
#include "common/port_routines.hpp"
#include "font/download.hpp"
#include "font/mask_file.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "platform/printer/printer_ports.hpp"
#include "platform/files/host_file.hpp"
#include "workbench/font/font_notices.hpp"
#include "workbench/shell/message_boxes.hpp"
#include "workbench/shell/settings.hpp"
#include "workbench/shell/wait_window.hpp"
#include "workbench/shell/workbench_state.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {
namespace {

constexpr std::uint16_t kSendHelpContext = 19;
constexpr std::uint16_t kInitHelpContext = 18;

void ShowNotReady(tui::ViewHost& host) { ShowNotice(host, "Der Drucker ist nicht bereit"); }

void ShowSendFailure(tui::ViewHost& host, const std::string& port, const Error& error) {
    ShowFailure(host, "Fehler beim Senden an", port, error.message);
}

platform::PrinterPorts& Printers() { return *platform::CurrentMachine().printers; }

// Sends the data file under the "Sende" window; its notices come after the window is gone.
// True when a notice was shown.
bool SendDataFile(YalApplication& application, const std::string& dataFile) {
    const std::string& port = application.state().PrinterPort;
    auto text = font::ReadDownloadData(dataFile);
    if (!text) {
        ShowFailure(application, "Fehler beim Lesen von", dataFile, text.error().message);
        return true;
    }
    // Declared outside the block so that the result outlives the window. It holds an error when
    // the port failed, 0 when the data went through, or the number of the first bad line.
    Result<int> badLine = 0;
    {
        // The width follows the name: FNTD#65.DAT has 11 characters and gives a window 23 columns
        // wide.
        WaitWindow sending(application, tui::Rect(0, 0, static_cast<int>(dataFile.size()) + 12, 3), true, "Sende",
                           "\x03" + dataFile);
        badLine = font::WriteDownloadData(*text, port);
    }
    if (!badLine) {
        ShowSendFailure(application, port, badLine.error());
        return true;
    }
    if (*badLine == 0) return false;
    ShowCentredNotice(application, {"Fehler in " + dataFile + " / Zeile " + std::to_string(*badLine), "",
                                    "Drucker AUS- u. EINschalten"});
    return true;
}

// The preamble and the data file, one print job; true when a notice was shown.
bool SendCharacter(YalApplication& application, char styleLetter, const std::string& dataFile) {
    const std::string& port = application.state().PrinterPort;
    // The preamble goes out before the data file is looked for, so a missing file still leaves the
    // printer reset.
    if (auto sent = font::WriteDownloadPreamble(styleLetter, port); !sent) {
        ShowSendFailure(application, port, sent.error());
        return true;
    }
    if (!platform::IsExistingFile(dataFile)) {
        ShowCentredNotice(application, {dataFile, "nicht gefunden"});
        return true;
    }
    return SendDataFile(application, dataFile);
}

// A print queue behind a pipe has taken the job only when its command ended well.
void FinishPrintJob(tui::ViewHost& host, const std::string& port, bool noticeShown) {
    // FinishJobs runs in any case; only its notice is held back when an earlier one was shown.
    if (auto finished = Printers().FinishJobs(); !finished && !noticeShown) ShowSendFailure(host, port, finished.error());
}

void Send(YalApplication& application) {
    application.state().InputBuffer.clear();
    application.InputDialog("Font Senden / Eingabe z.B. E#127");
    std::string answer = application.state().InputBuffer;
    if (!application.state().InputAccepted || answer.empty()) return;
    char styleLetter = UpperCase(answer.substr(0, 1))[0];
    // The name keeps the letter as typed, so d#67 gives FNTd#67.DAT, while the preamble gets the
    // capital D.
    std::string dataFile = font::DataFileName(answer);
    // The reset would empty the data file before it is read; a port can be mapped to it.
    const std::string& port = application.state().PrinterPort;
    if (Printers().WritesInto(port, dataFile)) {
        // A negative number means that the destination is not a printer port but a file, and the
        // notice words the two cases differently.
        bool isPort = platform::PrinterNumber(port) >= 0;
        ShowCentredNotice(application,
                          {port + (isPort ? Cp437(" führt in die Datendatei,") : std::string(" ist die Datendatei selbst,")),
                           "nichts gesendet"});
        return;
    }
    if (!PrinterReady(port)) {
        ShowNotReady(application);
        return;
    }
    // The argument is evaluated first, so the character is sent before the job is finished.
    FinishPrintJob(application, port, SendCharacter(application, styleLetter, dataFile));
}

void Initialise(tui::ViewHost& host, const std::string& port) {
    if (!PrinterReady(port)) {
        ShowNotReady(host);
        return;
    }
    bool noticeShown = false;
    // A failure does not return here, because the job still has to be finished below.
    if (auto sent = font::InitPrinter(port); !sent) {
        ShowSendFailure(host, port, sent.error());
        noticeShown = true;
    }
    FinishPrintJob(host, port, noticeShown);
}

}  // namespace

void SendFontCharacter(YalApplication& application) {
    application.helpCtx = kSendHelpContext;
    Send(application);
    application.helpCtx = 0;
}

void InitialiseFontPrinter(YalApplication& application) {
    application.helpCtx = kInitHelpContext;
    Initialise(application, application.state().PrinterPort);
    application.helpCtx = 0;
}

}  // namespace yal::workbench
