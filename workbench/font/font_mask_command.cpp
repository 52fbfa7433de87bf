#include "workbench/font/font_mask_command.hpp"

#include <string>

#include "common/hex_text.hpp"
#include "font/mask_file.hpp"
#include "font/workshop_files.hpp"
#include "platform/cp437.hpp"
#include "platform/files/host_file.hpp"
#include "workbench/editor/open_editor.hpp"
#include "workbench/font/font_char_dialog.hpp"
#include "workbench/font/font_notices.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/message_boxes.hpp"
#include "workbench/shell/workbench_state.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {
namespace {

bool HasNotation(std::string_view code) {
    char first = code.front();
    return first == '#' || first == '$' || first == '\'';
}

// The code becomes part of a file name: a wildcard or a path separator in it would name
// other files or another directory ('* and '/ are written #42 and #47 instead).
bool FitsFileName(std::string_view code) { return code.find_first_of("*?/\\") == std::string_view::npos; }

bool MayReplace(tui::ViewHost& host) {
    return MessageBox(host, Cp437("\x03" "DIE DATEI EXISTIERT BEREITS\r\r\x03Ü B E R S C H R E I B E N  ?"),
                      mfWarning | mfOKButton | mfCancelButton) == cmOK;
}

// Writes the fresh mask unless the user keeps an existing one; false when it could not be
// written (the notice has been shown).
bool WriteMaskUnlessKept(tui::ViewHost& host, const std::string& name, bool pins24, char styleLetter,
                         const std::string& code) {
    if (platform::IsExistingFile(name) && !MayReplace(host)) return true;
    if (auto written = font::WriteNewMask(name, pins24, styleLetter, code); !written) {
        ShowWriteFailure(host, name, written.error().message);
        return false;
    }
    return true;
}

void CreateMask(YalApplication& application, FontCharRequest& request, EditorState& editorState) {
    if (!RunFontCharDialog(application, request, "Eingabe") || request.CharCode.empty()) return;
    const std::string& code = request.CharCode;
    if (!HasNotation(code) || !FitsFileName(code)) {
        ShowInputError(application, code);
        return;
    }
    request.StyleLetter = UpperCase(request.StyleLetter.substr(0, 1));
    char styleLetter = request.StyleLetter.empty() ? '\0' : request.StyleLetter.front();
    // Without one of the three styles the matrix would have no width.
    if (!font::IsStyleLetter(styleLetter)) {
        ShowNotice(application, "Keine oder falsche Schriftart eingegeben");
        return;
    }
    bool pins24 = application.state().Pins24;
    if (request.PinText != (pins24 ? "24" : "9")) {
        ShowNotice(application, Cp437("Ungültiger Druckertyp"));
        return;
    }
    std::string name = font::MaskFileName(request.StyleLetter + code);
    if (WriteMaskUnlessKept(application, name, pins24, styleLetter, code)) OpenEditor(application, editorState, name, true);
}

}  // namespace

void CreateFontMask(YalApplication& application, FontCharRequest& request, EditorState& editorState) {
    application.helpCtx = kFontMaskHelpContext;
    CreateMask(application, request, editorState);
    application.helpCtx = 0;
}

}  // namespace yal::workbench
