/*
 * Asks for a list and a part number, looks up the label file's name in the list and opens that
 * file in an editor window. Both questions share the application's one input buffer, so it is set
 * before each of them and emptied at the end.
 */
#include "workbench/label/part_number_lookup.hpp"

#include "platform/files/host_file.hpp"
#include "workbench/editor/open_editor.hpp"
#include "workbench/shell/message_boxes.hpp"
#include "workbench/shell/workbench_state.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {
namespace {

// Asks with the application.state().InputBuffer as it stands; the answer, or none when cancelled or empty.
std::optional<std::string> Ask(YalApplication& application, std::string_view title) {
    application.InputDialog(title);
    if (!application.state().InputAccepted || application.state().InputBuffer.empty()) return std::nullopt;
    return application.state().InputBuffer;
}

void OpenLabelFor(YalApplication& application, EditorState& editorState, const std::string& listName,
                  const std::string& partNumber) {
    // Only a regular file is read: a directory or a pipe is no list.
    Result<std::string> list = platform::IsExistingFile(listName) ? platform::ReadFileBytes(listName)
                                                                    : Result<std::string>(Error{});
    // A missing list, a name that is no regular file and a failed read all end in this one notice.
    if (!list) {
        ShowNotice(application, "Sachnummerliste nicht gefunden");
        return;
    }
    std::optional<std::string> labelFile = FindLabelForPartNumber(*list, partNumber);
    if (!labelFile) {
        ShowNotice(application, "Sachnummer nicht gefunden");
        return;
    }
    OpenEditor(application, editorState, *labelFile, true);
}

}  // namespace

void LookUpPartNumber(YalApplication& application, EditorState& editorState) {
    application.helpCtx = 4;
    // The usual list name is offered, so Enter alone accepts it.
    application.state().SetInputBuffer(kPartNumberList);
    std::optional<std::string> listName = Ask(application, "Welche Sachnummern-Zuordnungsdatei ? ");
    if (listName) {
        // Without this the line for the part number would start with the list's name.
        application.state().InputBuffer.clear();
        if (std::optional<std::string> partNumber = Ask(application, "Geben Sie die Sachnummer ein..."))
            OpenLabelFor(application, editorState, *listName, *partNumber);
    }
    // Reached after a cancelled question and after a failed lookup too, so neither the help topic
    // nor the last input is carried into the next command.
    application.helpCtx = 0;
    application.state().InputBuffer.clear();
}

}  // namespace yal::workbench
