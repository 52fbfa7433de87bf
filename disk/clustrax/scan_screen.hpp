#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/console.hpp"

namespace yal::clustrax {

// The full-screen layout of the scan: the title row, the main window, the search line,
// the output window and the foot rows, some of it written straight into the screen
// memory. Plain output has no screen memory: there the direct writes are left out.
class ScanScreen {
public:
    explicit ScanScreen(Console& console) : console_(console) {}

    // Clears the screen (30h), writes the title in row 1 and opens the main window from
    // column 1, row 2 to column 80, row 24 (17h), writing into columns 2 to 80.
    void Open(std::string_view title);
    // The line under the drive panel with the text searched for, then the output window
    // from column 2, row 10 to column 80, row 23 and the Esc hint in row 25.
    void OpenSearch(std::string_view searchText);

    void ShowFreeMemory(std::uint64_t bytes);
    void ShowStatusBar(const std::string& line);
    // The whole screen below row 1 in 07h, cleared.
    void ClearBelowTitle();
    // The end of a finished search: the window becomes rows 2 to 25 and the cursor goes to
    // column 75 of the last row; the Enter prompt is drawn unless asked not to.
    void ShowEndPrompt(bool drawPrompt);
    void ClearAll();

private:
    void DirectWrite(int column, int row, std::uint8_t attribute, std::string_view text);

    Console& console_;
};

}  // namespace yal::clustrax
