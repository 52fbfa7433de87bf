#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/program_run.hpp"
#include "tui/desktop.hpp"
#include "workbench/editor/editor_state.hpp"
#include "workbench/editor/workbench_edit_window.hpp"
#include "workbench/shell/program_dir.hpp"
#include "workbench/shell/settings.hpp"
#include "workbench/shell/startup.hpp"
#include "workbench/shell/tests/workbench_fixture.hpp"
#include "workbench/shell/workbench_state.hpp"

namespace yal::workbench::testing {

// The real workbench on the headless screen with its own start-up steps: configuration
// file, clipboard, command line or desktop file. The configuration switches the start-up
// notices off unless a test writes its own.
class ConfiguredWorkbench : public WorkbenchTest {
protected:
    std::string Dir() const { return ProgramDirOf(home.path()); }
    std::filesystem::path HostFile(const std::string& name) const { return home.path() / name; }
    std::string ReadFile(const std::string& name) const { return yal::testing::ReadHostFile(HostFile(name)); }
    void WriteFile(const std::string& name, const std::string& bytes) const {
        yal::testing::WriteHostFile(HostFile(name), bytes);
    }
    void WriteConfiguration(const std::string& printerPort = "PRN", const std::string& viewerTop = "5") const {
        WriteFile("YAL_CONF.CFG", "3\r\ntitel aus\r\n" + Dir() + "\r\nMAKROS.MAK\r\nMARKOLAN.EXE\r\n*.*\r\n" +
                                      printerPort + "\r\n" + viewerTop + "\r\n");
    }

    void StartConfigured(const std::vector<std::string>& arguments = {}) {
        if (!std::filesystem::exists(HostFile("YAL_CONF.CFG"))) WriteConfiguration();
        MakeApplication();
        StartWorkbench(*app, arguments);
    }

    // Runs a command from inside the event loop, as a menu choice would.
    void Command(std::uint16_t command) {
        terminal.Then([this, command] { app->PostCommand(command); });
        terminal.Idle();
    }

    // The editor windows on the desktop, front to back, the hidden clipboard included.
    std::vector<WorkbenchEditWindow*> Windows() const {
        std::vector<WorkbenchEditWindow*> windows;
        for (tui::View* view : app->desktop()->SubviewList())
            if (auto* window = dynamic_cast<WorkbenchEditWindow*>(view)) windows.push_back(window);
        return windows;
    }
    // The editor windows' state, the one their commands were handed.
    EditorState& EditorWindowsState() const { return PartStateOf<EditorState>(); }
    WorkbenchEditWindow* Focused() const {
        return dynamic_cast<WorkbenchEditWindow*>(app->desktop()->current());
    }
};

}  // namespace yal::workbench::testing
