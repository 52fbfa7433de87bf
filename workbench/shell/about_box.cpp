/*
 * Builds the about box anew for each call and runs it modally. MakeAboutBox joins the framed
 * title, the version line and the credits into one static text above an OK button, and
 * ShowAboutBox owns that dialog until the modal run has ended.
 */
#include "workbench/shell/about_box.hpp"

#include <memory>

#include "common/program_options.hpp"
#include "platform/cp437.hpp"
#include "tui/dialog.hpp"
#include "tui/button.hpp"
#include "tui/static_text.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {
namespace {

// Every line begins with the centring mark.
constexpr const char* kAboutText =
    "\x03╔═══════════════════════╗\r"
    "\x03║        T E X T        ║\r"
    "\x03║       F O N T S       ║\r"
    "\x03║      L A B E L S      ║\r"
    "\x03║    S E K T O R E N    ║\r"
    "\x03║       editieren       ║\r"
    "\x03╚═══════════════════════╝\r"
    "\r";

std::string VersionLine() { return "\x03Version  " + SuiteVersionShort() + "\r"; }

// Holds an ü, so MakeAboutBox passes it through Cp437 like the frame. It is the last line and
// needs no closing \r.
std::string CreditsLine() {
    const std::string_view made = "YAL-Werkstatt ";
    const std::string_view where = "für Linux";
    std::string line(1, '\x03');
    line.append(made).append(where);
    return line;
}

std::unique_ptr<tui::Dialog> MakeAboutBox() {
    auto dialog = std::make_unique<tui::Dialog>(tui::Rect(0, 0, 31, 16), "");
    dialog->options |= tui::ofCentered;
    // Seven frame lines, an empty one, the version and the credits make ten lines, which fit the
    // eleven rows from 1 to 12.
    dialog->Insert(std::make_unique<tui::StaticText>(tui::Rect(1, 1, 30, 12),
                                                     Cp437(kAboutText) + VersionLine() + Cp437(CreditsLine())));
    dialog->Insert(std::make_unique<tui::Button>(tui::Rect(10, 13, 20, 15), "O~K", cmOK,
                                                 tui::bfDefault));
    return dialog;
}

}  // namespace

void ShowAboutBox(YalApplication& application) {
    auto dialog = MakeAboutBox();
    // The help context belongs to the application, not to the dialog, so it is set back to 0 after
    // the run.
    application.helpCtx = 72;
    application.ExecuteDialog(*dialog);
    application.helpCtx = 0;
}

}  // namespace yal::workbench
