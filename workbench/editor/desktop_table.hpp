#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace yal::workbench {

// The numbers of the editor windows and the names the desktop file lists. Window numbers
// are never reused; entries are never removed while the program runs (closing a window or
// saving it under another name keeps its entry).
struct DesktopTable {
    static constexpr int kEntries = 99;
    static constexpr std::size_t kNameLength = 64;

    int WindowCounter = 0;
    std::array<std::string, kEntries + 1> DesktopList;  // index 1..99
    int DesktopCount = 0;

    // A window is being opened on the name: returns its number. Windows below 100 get an
    // entry and become the last entry counted.
    int EnterWindow(std::string_view fileName);
    // The entries 1 to DesktopCount, as the desktop file is written.
    std::vector<std::string> Entries() const;
};

}  // namespace yal::workbench
