#pragma once

#include <filesystem>
#include <string>

#include "workbench/print/printer_presets_state.hpp"
#include "workbench/editor/tests/configured_workbench.hpp"

namespace yal::workbench::testing {

// The real workbench with the drivers of the build in its program directory's TREIBER.
class PrintWorkbench : public ConfiguredWorkbench {
protected:
    PrintWorkbench() {
        std::filesystem::create_directory(HostFile("TREIBER"));
        for (const char* driver : {"DUMMY.DRV", "DEUTSCH.DRV"})
            std::filesystem::copy_file(std::filesystem::path(YAL_BIN_DIR) / "TREIBER" / driver,
                                       HostFile("TREIBER") / driver);
    }
    void WritePresets(const std::string& lines) const { WriteFile("YAL_PRN.CFG", lines); }
    // The printer output's presets, as its commands see them.
    const PrinterPresetsState& PresetsState() const { return PartStateOf<PrinterPresetsState>(); }
    // The whole screen in UTF-8, for failure messages.
    std::string Screen() const {
        std::string screen;
        for (int row = 0; row < 25; ++row) screen += Row(row) + "\n";
        return screen;
    }
};

}  // namespace yal::workbench::testing
