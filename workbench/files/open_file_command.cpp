/*
 * Runs the file dialog as the Datei-Manager and acts on the command it returns with. Edit opens
 * the file, print passes it on, and copy and delete go through the hand-over, after which
 * cmOpenFile is posted and the dialog returns. Installing creates the hand-over within the
 * application and returns it, so it has to run before the file manager's installation, which takes
 * that object and fills its slots.
 */
#include "workbench/files/open_file_command.hpp"

#include "platform/cp437.hpp"
#include "platform/files/dos_find.hpp"
#include "platform/files/host_file.hpp"
#include "workbench/editor/open_editor.hpp"
#include "workbench/files/choose_file.hpp"
#include "workbench/files/file_hand_over.hpp"
#include "workbench/files/workbench_file_dialog.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/message_boxes.hpp"
#include "workbench/shell/settings.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {
namespace {

constexpr std::uint16_t kFileManagerHelp = 28;
constexpr std::uint16_t kFileManagerHistory = 100;
constexpr std::uint16_t kFileManagerButtons = fdEditButton | fdCopyButton | fdDeleteButton | fdPrintButton;

// A name without an entry gives false, so a file that does not exist yet goes through to
// OpenEditor; only an existing entry that is no plain file gives true.
bool IsSomethingButAPlainFile(const std::string& fileName) {
    return platform::EntryOf(fileName).has_value() && !platform::IsExistingFile(fileName);
}

FileDialogChoice AskInFileManagerDialog(YalApplication& application) {
    application.helpCtx = kFileManagerHelp;
    // Printing text is off while the dialog runs and comes back only if it was on before.
    bool printTextEnabled = application.CommandEnabled(cmPrintText);
    application.DisableCommands({cmPrintText});
    FileDialogChoice choice =
        RunFileDialog(application, {"Datei-Manager", application.state().FileMask, kFileManagerButtons, kFileManagerHistory, application.state().FileMask});
    if (printTextEnabled) application.EnableCommands({cmPrintText});
    application.helpCtx = 0;
    return choice;
}

}  // namespace

void EditChosenFile(YalApplication& application, EditorState& editorState, const std::string& fileName) {
    if (IsSomethingButAPlainFile(fileName)) {
        MessageBox(application, Cp437("\x03") + fileName + Cp437("\r\r\x03ist keine gewöhnliche Datei."),
                   mfError | mfOKButton);
        return;
    }
    OpenEditor(application, editorState, fileName, true);
}

void OpenFileCommand(YalApplication& application, EditorState& editorState, const FileHandOver& handOver) {
    FileDialogChoice choice = AskInFileManagerDialog(application);
    switch (choice.command) {
        case cmOK:
        case cmFileOpen: EditChosenFile(application, editorState, choice.fileName); break;
        case cmCopySelected:
            CopyChosenFile(application, handOver, choice.fileName);
            // Posting the command, instead of calling this function again, keeps a series of
            // copies from nesting one call inside the other.
            application.PostCommand(cmOpenFile);
            break;
        case cmDeleteSelected:
            DeleteChosenFile(application, handOver, choice.fileName);
            application.PostCommand(cmOpenFile);
            break;
        case cmPrintSelected: PrintChosenFile(application, choice.fileName); break;
        // Any other result, such as Abbruch, leaves the dialog closed and changes nothing.
        default: break;
    }
}

FileHandOver& InstallFileDialogCommands(YalApplication& application, EditorState& editorState) {
    // The application holds the object. The handler below captures it and editorState by
    // reference, so both must live as long as the registration.
    FileHandOver& handOver = application.AddPartState<FileHandOver>();
    application.dispatch().Register(cmOpenFile, [&editorState, &handOver](YalApplication& app) {
        OpenFileCommand(app, editorState, handOver);
    });
    application.partHooks().chooseFileName = ChooseFileName;
    return handOver;
}

}  // namespace yal::workbench
