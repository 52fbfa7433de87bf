/*
 * Stores a callback in the application that opens the help file afresh on each call and runs the
 * help window on it; a failed open returns false before a window appears.
 */
#include "workbench/shell/help_viewer.hpp"

#include "tui/help_file.hpp"
#include "tui/help_viewer.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {

void InstallHelpViewer(YalApplication& application) {
    application.helpViewer = [](YalApplication& app, const std::string& helpFile, std::uint16_t context) {
        Result<tui::HelpFile> file = tui::HelpFile::Open(helpFile);
        if (!file) return false;
        tui::ExecuteHelp(app, *file, context);
        return true;
    };
}

}  // namespace yal::workbench
