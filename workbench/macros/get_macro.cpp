/*
 * Waits for a key, fetches that key's macro from a macro file and leaves its text in the
 * application's state as the pending insert text. Reading reports a file failure with a box of its
 * own and an empty text, and GetMacro answers any empty text with one last box.
 */
#include "workbench/macros/get_macro.hpp"

#include <string>

#include "workbench/editor/editor_state.hpp"
#include "workbench/macros/macro_file.hpp"
#include "workbench/macros/macro_prompt.hpp"
#include "workbench/shell/message_boxes.hpp"
#include "workbench/shell/workbench_state.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {
namespace {

std::string_view ShownName(std::string_view macroFileName) {
    return macroFileName.empty() ? DefaultMacroFileName : macroFileName;
}

void ShowFileMissing(tui::ViewHost& host, const std::string& path) {
    MessageBox(host, "\x03\r\x03Makrodatei\r\x03%s\r\x03nicht gefunden !", {path}, mfError | mfOKButton);
}

void ShowFileUnreadable(tui::ViewHost& host, const std::string& path, const std::string& reason) {
    MessageBox(host, "\x03Makrodatei\r\x03%s\r\x03kann nicht gelesen werden:\r\x03%s", {path, reason},
               mfError | mfOKButton);
}

void ShowNoMacro(tui::ViewHost& host, std::string_view macroFileName) {
    MessageBox(host, "\x03IN DER MAKRODATEI %s\r\x03IST UNTER DIESEM ZEICHEN\r\x03KEIN MAKRO DEFINIERT !",
               {std::string(ShownName(macroFileName))}, mfError | mfOKButton);
}

// The text of the key's macro; the boxes of a missing or unreadable file on the way.
std::string ReadMacro(tui::ViewHost& host, const std::string& programDir, std::string_view macroFileName, char key) {
    std::string path = MacroFilePath(programDir, macroFileName);
    MacroLookup lookup = LookUpMacro(path, key);
    switch (lookup.outcome) {
        case MacroLookup::Outcome::Found: return lookup.text;
        case MacroLookup::Outcome::NotDefined: break;
        case MacroLookup::Outcome::FileMissing: ShowFileMissing(host, path); break;
        case MacroLookup::Outcome::FileUnreadable: ShowFileUnreadable(host, path, lookup.error); break;
    }
    return {};
}

}  // namespace

bool GetMacro(YalApplication& application, std::string_view macroFileName) {
    std::uint16_t keyCode = WaitForMacroKey(application, ShownName(macroFileName));
    // The low byte is the character; a code such as 0x3100 gives 0 and is no macro key.
    char key = static_cast<char>(keyCode & 0xFF);
    bool valid = IsMacroKey(static_cast<unsigned char>(key));
    WorkbenchState& state = application.state();
    // Assigned in every case, so an earlier macro's text cannot stay pending.
    state.PendingInsertText = valid ? ReadMacro(application, state.ProgramDir, macroFileName, key) : std::string();
    // An unsuitable key, a missing file and a macro with empty text all end here, so a missing
    // file brings two boxes one after the other.
    if (state.PendingInsertText.empty()) ShowNoMacro(application, macroFileName);
    // True even when no macro was found; the caller has to look at the pending text for that.
    return valid;
}

}  // namespace yal::workbench
