/*
 * Runs the directory and file manager as a modal dialog and acts on the way it ended. An edit
 * result opens the chosen file at once, while copy, delete and print first put the full name into
 * the state's SelectedFile and then hand over. The copy and delete commands read that name back,
 * do the work and post cmFileManager, so that the manager opens again. Installing registers the
 * commands and fills both slots of the hand-over, which gives the file dialog the same copy and
 * delete.
 */
#include "workbench/files/file_manager_command.hpp"

#include <optional>

#include "platform/cp437.hpp"
#include "platform/files/dos_find.hpp"
#include "platform/files/host_file.hpp"
#include "tui/desktop.hpp"
#include "tui/view.hpp"
#include "workbench/files/copy_file.hpp"
#include "workbench/files/delete_file.hpp"
#include "workbench/files/file_hand_over.hpp"
#include "workbench/files/file_manager_commands.hpp"
#include "workbench/files/file_manager_dialog.hpp"
#include "workbench/files/open_file_command.hpp"
#include "workbench/files/tree_source.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/message_boxes.hpp"
#include "workbench/shell/workbench_state.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {
namespace {

constexpr std::uint16_t kFileManagerHelp = 29;
// Larger files do not fit the editor.
constexpr std::uint64_t kEditableSize = 65500;

// A trailing backslash marks a directory: "C:\TEXTE\" and an empty string are turned down,
// "C:\TEXTE\A.TXT" passes.
bool NamesAFile(const std::string& entry) { return !entry.empty() && !entry.ends_with('\\'); }

void EditIfItFits(YalApplication& application, EditorState& editorState, const std::string& entry) {
    std::optional<platform::DirectoryEntry> found = platform::EntryOf(entry);
    // A missing entry, a directory or a file that is too large ends here without a message; 65499
    // bytes is the largest size that still opens.
    if (!found || (found->attributes & platform::attribute::Directory) || found->size >= kEditableSize) return;
    EditChosenFile(application, editorState, entry);
    application.Cascade();
}

// A pipe or a device would never end as a print job.
void HandOn(YalApplication& application, std::uint16_t requested, const std::string& entry) {
    // Copy and delete travel as posted commands and find their file in SelectedFile, so the caller
    // must have set it before. A request of 0, as after Abbruch, matches no branch and nothing
    // happens.
    if (requested == cmPrintSelected && !platform::IsExistingFile(entry))
        MessageBox(application, "\x03" + entry + Cp437("\r\r\x03ist keine gewöhnliche Datei."), mfError | mfOKButton);
    else if (requested == cmPrintSelected)
        PrintChosenFile(application, entry);
    else if (requested != 0)
        application.PostCommand(requested);
}

// Only what the manager or the file dialog picked is acted on; without a name nothing
// happens.
void CopySelectedCommand(YalApplication& application) {
    if (application.state().SelectedFile.empty()) return;
    CopySelectedFile(application, application.state().SelectedFile);
    application.PostCommand(cmFileManager);
}

void DeleteSelectedCommand(YalApplication& application) {
    if (application.state().SelectedFile.empty()) return;
    DeleteSelectedFile(application, application.state().SelectedFile);
    application.PostCommand(cmFileManager);
}

}  // namespace

void FileManagerCommand(YalApplication& application, EditorState& editorState) {
    // The earlier state is remembered, since enabling cmPrintText unconditionally at the end would
    // switch it on where it had been off.
    bool printTextEnabled = application.CommandEnabled(cmPrintText);
    application.DisableCommands({cmPrintText});
    application.helpCtx = kFileManagerHelp;
    const std::string& programDir = application.state().ProgramDir;
    FileManagerDialog dialog(application, fmAllButtons, LoadTreeForManager(application, programDir), programDir,
                             application.desktop() != nullptr ? application.desktop()->size().x : 80);
    dialog.helpCtx = kFileManagerHelp;
    // Goes out before the dialog runs, so a file listing that it sets off can come before the
    // modal loop as well.
    tui::Message(&dialog, tui::evBroadcast, cmTreeFirstShown, nullptr);
    std::uint16_t result = application.ExecuteDialog(dialog);
    std::string entry = dialog.Data();
    // Without a selected file Data() is the bare directory, such as "C:\TEXTE", which NamesAFile
    // alone would take for a file.
    bool fileChosen = dialog.HasSelectedFile() && NamesAFile(entry);
    if (result == cmOK) {
        if (fileChosen) EditIfItFits(application, editorState, entry);
    } else if (fileChosen) {
        // Must come before HandOn, whose commands read it. It is also set after Abbruch with a
        // file selected, but then requested() is 0.
        application.state().SelectedFile = entry;
        HandOn(application, dialog.requested(), entry);
    }
    if (printTextEnabled) application.EnableCommands({cmPrintText});
    application.helpCtx = 0;
}

void InstallFileManager(YalApplication& application, EditorState& editorState, FileHandOver& handOver) {
    CommandDispatch& dispatch = application.dispatch();
    // The handler keeps a reference to editorState, which therefore has to live as long as the
    // registration.
    dispatch.Register(cmFileManager, [&editorState](YalApplication& app) { FileManagerCommand(app, editorState); });
    dispatch.Register(cmCopySelected, CopySelectedCommand);
    dispatch.Register(cmDeleteSelected, DeleteSelectedCommand);
    // These slots call the copy and delete functions directly, without posting cmFileManager, so
    // the manager does not open after a copy made from the file dialog.
    handOver.copy = [](YalApplication& app, const std::string& fileName) { CopySelectedFile(app, fileName); };
    handOver.remove = [](YalApplication& app, const std::string& fileName) { DeleteSelectedFile(app, fileName); };
}

}  // namespace yal::workbench
