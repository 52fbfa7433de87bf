#pragma once

#include <filesystem>
#include <string>

#include "workbench/print/printer_presets_state.hpp"
#include "workbench/shell/tests/configured_workbench.hpp"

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
};

}  // namespace yal::workbench::testing
