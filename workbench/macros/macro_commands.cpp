#include "workbench/macros/macro_commands.hpp"

#include "workbench/editor/editor_state.hpp"
#include "workbench/editor/open_editor.hpp"
#include "workbench/macros/get_macro.hpp"
#include "workbench/macros/macro_file.hpp"
#include "workbench/macros/macro_file_choice.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/settings.hpp"
#include "workbench/shell/text_viewer.hpp"
#include "workbench/shell/workbench_state.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {
namespace {

constexpr std::uint16_t kMacroHelp = 77;
constexpr std::size_t kMacroFileNameLength = 79;

std::string NameAndExtension(std::string_view fileName) {
    std::size_t slash = fileName.find_last_of(":\\/");
    return std::string(slash == std::string_view::npos ? fileName : fileName.substr(slash + 1));
}

void InsertTextMacro(YalApplication& application) {
    application.helpCtx = kMacroHelp;
    // An empty insert would still replace a marked block, so nothing empty is inserted.
    if (GetMacro(application, application.state().MacroFileName) && !application.state().PendingInsertText.empty()) application.PostCommand(cmInsertText);
    application.helpCtx = 0;
    const WorkbenchState& state = application.state();
    if (state.PendingInsertText.empty())
        TextViewer(application, MacroFilePath(state.ProgramDir, state.MacroFileName), true, state.ViewerTop);
}

void ChangeMacroFile(YalApplication& application, EditorState& editorState) {
    application.helpCtx = kMacroHelp;
    // Printing is off while the dialog is open; it comes back only where it was on, since
    // with no editor in front it would reach nobody (a newly opened editor turns it on).
    bool printing = application.CommandEnabled(cmPrintText);
    application.DisableCommands({cmPrintText});
    if (std::optional<std::string> chosen = ChooseMacroFile(application)) {
        // Macro files are always read from the program directory; only the name is kept.
        application.state().MacroFileName = NameAndExtension(*chosen).substr(0, kMacroFileNameLength);
        OpenEditor(application, editorState, *chosen, true);
    }
    if (printing) application.EnableCommands({cmPrintText});
    application.helpCtx = 0;
}

}  // namespace

void InstallMacros(YalApplication& application, EditorState& editorState) {
    application.dispatch().Register(cmTextMacro, InsertTextMacro);
    application.dispatch().Register(cmMacroFile,
                                    [&editorState](YalApplication& app) { ChangeMacroFile(app, editorState); });
}

}  // namespace yal::workbench
