/*
 * Asks for a character set file and a list file, has font::LinkCharacterSet join them and reports
 * how it went. While linking runs, it calls back with an entry's name, and the wait window is
 * replaced by one for that entry. The returned fault carries a kind that selects the message; the
 * kind None shows nothing. A cancelled or empty prompt at either step ends the command before any
 * linking.
 */
#include "workbench/font/charset_link_command.hpp"

#include <memory>
#include <optional>
#include <string>

#include "font/charset_link.hpp"
#include "platform/cp437.hpp"
#include "workbench/font/font_notices.hpp"
#include "workbench/shell/wait_window.hpp"
#include "workbench/shell/workbench_state.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {
namespace {

constexpr std::uint16_t kLinkHelpContext = 21;

using Kind = font::LinkFault::Kind;

// The answer to a prompt, or nothing when it was cancelled or left empty.
std::optional<std::string> Ask(YalApplication& application, std::string_view prompt, std::size_t maxLength) {
    application.state().InputBuffer.clear();
    application.InputDialog(prompt);
    // At most maxLength characters of the answer are kept; a longer one is cut without a message.
    std::string answer = application.state().InputBuffer.substr(0, maxLength);
    application.state().InputBuffer.clear();
    if (!application.state().InputAccepted || answer.empty()) return std::nullopt;
    return answer;
}

// Serves the three faults that concern an entry of the list, so its last line names the list file
// the user typed as the place to look.
void ShowAbandoned(tui::ViewHost& host, const std::string& what, const std::string& listFile) {
    ShowCentredNotice(host, {what, " Verbinden abgebrochen.", Cp437("Prüfen Sie ") + listFile});
}

void ShowLinkFault(tui::ViewHost& host, const font::LinkFault& fault, const std::string& listFile) {
    switch (fault.kind) {
        case Kind::None: break;
        case Kind::SetIsBackup:
            ShowCentredNotice(host, {fault.name, "kann nicht seine eigene .SIK-Sicherung sein", " Verbinden abgebrochen."});
            break;
        case Kind::ListMissing: ShowCentredNotice(host, {fault.name + " nicht gefunden"}); break;
        case Kind::EntryMissing: ShowAbandoned(host, fault.name + " nicht gefunden", listFile); break;
        case Kind::EntryIsSet: ShowAbandoned(host, fault.name + " ist die Zeichensatzdatei selbst", listFile); break;
        case Kind::EntryIsList: ShowAbandoned(host, fault.name + " ist die Zeichenliste selbst", listFile); break;
        case Kind::ReadFailed: ShowFailure(host, "Fehler beim Lesen von", fault.name, fault.reason); break;
        case Kind::WriteFailed: ShowWriteFailure(host, fault.name, fault.reason); break;
    }
}

void Link(YalApplication& application) {
    std::optional<std::string> setFile = Ask(application, "Zeichensatzdatei / Namen eingeben", WorkbenchState::InputBufferSize);
    if (!setFile) return;
    std::optional<std::string> listFile = Ask(application, "Zeichenliste / Dateinamen eingeben", 79);
    if (!listFile) return;
    std::unique_ptr<WaitWindow> joining;
    font::LinkFault fault = font::LinkCharacterSet(*setFile, *listFile, [&](const std::string& entry) {
        // The old window must go first: assigning directly would build the new one while the old
        // one still stood, and take the old one down afterwards.
        joining.reset();
        // The width follows the name, so an entry of 8 characters gets a window 20 columns wide.
        joining = std::make_unique<WaitWindow>(application, tui::Rect(0, 0, static_cast<int>(entry.size()) + 12, 3),
                                               true, "Verbinde", "\x03" + entry);
    });
    // Takes down the window of the last entry before a fault message can appear.
    joining.reset();
    ShowLinkFault(application, fault, *listFile);
}

}  // namespace

void LinkFontCharacterSet(YalApplication& application) {
    application.helpCtx = kLinkHelpContext;
    // Link returns early in several places; calling it from here lets the help context be reset
    // after each of them.
    Link(application);
    application.helpCtx = 0;
}

}  // namespace yal::workbench
