/*
 * Answers the editors' requests for messages and dialogs. InstallEditorDialog registers a function
 * that passes each request to WorkbenchEditorDialog, which first looks for a message box text and,
 * if there is none, chooses between the file name dialog, the help on a word and the framework's
 * own dialogs. The return value is the command the user's answer stands for, and a chosen file
 * name travels back in the dialog data.
 */
#include "workbench/editor/editor_dialog_hook.hpp"

#include <optional>

#include "tui/file_names.hpp"
#include "tui/message_box.hpp"
#include "workbench/editor/editor_messages.hpp"
#include "workbench/editor/text_help.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {
namespace {

std::uint16_t BoxKind(EditorMessage::Kind kind) {
    switch (kind) {
        case EditorMessage::Kind::Error: return tui::mfError;
        case EditorMessage::Kind::Warning: return tui::mfWarning;
        case EditorMessage::Kind::Information: break;
    }
    return tui::mfInformation;
}

std::uint16_t BoxButtons(EditorMessage::Answers answers) {
    switch (answers) {
        case EditorMessage::Answers::YesNoCancel: return tui::mfYesNoCancel;
        case EditorMessage::Answers::YesNo: return tui::mfYesButton | tui::mfNoButton;
        case EditorMessage::Answers::Ok: break;
    }
    return tui::mfOKButton;
}
constexpr std::uint16_t kSaveAsHistory = 101;
constexpr std::uint16_t kSaveAsHelp = 61;

// The search dialogs and their boxes are the framework's; their help is the workbench's.
constexpr std::uint16_t kFindHelp = 118;
constexpr std::uint16_t kReplaceHelp = 119;
constexpr std::uint16_t kGotoLineHelp = 121;

// 0 means that the workbench has no help of its own for the code; the caller then leaves the
// application's help context alone.
std::uint16_t SearchHelpContext(tui::EditorDialogCode code) {
    switch (code) {
        case tui::EditorDialogCode::Find: return kFindHelp;
        case tui::EditorDialogCode::Replace:
        case tui::EditorDialogCode::ReplacePrompt: return kReplaceHelp;
        case tui::EditorDialogCode::GotoLine: return kGotoLineHelp;
        default: return 0;
    }
}

// The help context belongs to the whole application, so it is set just for the time of the dialog
// and then put back; otherwise the search help would still come up afterwards.
std::uint16_t RunWithHelpContext(YalApplication& application, std::uint16_t context, tui::EditorDialogCode code,
                                 tui::EditorDialogData& data) {
    std::uint16_t before = application.helpCtx;
    application.helpCtx = context;
    std::uint16_t answer = tui::DefaultEditorDialog(application, code, data);
    application.helpCtx = before;
    return answer;
}

std::uint16_t ShowMessage(YalApplication& application, const EditorMessage& message) {
    std::uint16_t options = BoxKind(message.kind) | BoxButtons(message.answers);
    if (message.defaultNo) options |= tui::mfDefaultNo;
    std::uint16_t answer = tui::MessageBox(application, message.text, options);
    // A box with a single button counts as answered with OK however it was closed, so Esc does not
    // reach the editor as a cancel.
    return message.answers == EditorMessage::Answers::Ok ? cmOK : answer;
}

// The file dialog lists the directory of the file being saved, with its name ready in
// the name line.
std::uint16_t AskFileName(YalApplication& application, tui::EditorDialogData& data) {
    // For C:\TEXTE\BRIEF.TXT the mask is C:\TEXTE\*.* and the name line holds BRIEF.TXT.
    std::string mask = tui::DirectoryPart(data.fileName) + "*.*";
    std::string name = tui::NamePart(data.fileName);
    auto& choose = application.partHooks().chooseFileName;
    // Without a file dialog installed the request counts as cancelled, and the file name stays as
    // it was.
    if (!choose) return cmCancel;
    std::uint16_t before = application.helpCtx;
    application.helpCtx = kSaveAsHelp;
    std::optional<std::string> chosen = choose(application, {"Speichern als", mask, fdOKButton, kSaveAsHistory, name});
    application.helpCtx = before;
    if (!chosen) return cmCancel;
    data.fileName = *chosen;
    return cmOK;
}

}  // namespace

std::uint16_t WorkbenchEditorDialog(YalApplication& application, tui::EditorDialogCode code,
                                    tui::EditorDialogData& data) {
    // Must come before the switch: message codes have no case there and would end up in the
    // framework's dialog.
    if (auto message = EditorMessageFor(code, data.fileName)) return ShowMessage(application, *message);
    switch (code) {
        case tui::EditorDialogCode::SaveAs: return AskFileName(application, data);
        // Help leaves nothing for the editor to carry out, hence the cancel.
        case tui::EditorDialogCode::TextHelp: application.ShowHelpTopic(KeywordHelpTopic(data.word)); return cmCancel;
        default:
            if (std::uint16_t context = SearchHelpContext(code))
                return RunWithHelpContext(application, context, code, data);
            return tui::DefaultEditorDialog(application, code, data);
    }
}

void InstallEditorDialog(YalApplication& application) {
    // The application is held by reference and must outlive the installed routine.
    tui::SetEditorDialog([&application](tui::EditorDialogCode code, tui::EditorDialogData& data) {
        return WorkbenchEditorDialog(application, code, data);
    });
}

}  // namespace yal::workbench
