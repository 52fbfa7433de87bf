/*
 * Numbers editor windows and keeps the names of the first 99, cut to 64 characters.
 */
#include "workbench/editor/desktop_table.hpp"

namespace yal::workbench {

int DesktopTable::EnterWindow(std::string_view fileName) {
    ++WindowCounter;
    // Window 100 still gets its number but no entry, so the index stays inside the array.
    if (WindowCounter <= kEntries) {
        DesktopCount = WindowCounter;
        DesktopList[static_cast<std::size_t>(WindowCounter)] = std::string(fileName.substr(0, kNameLength));
    }
    return WindowCounter;
}

std::vector<std::string> DesktopTable::Entries() const {
    return std::vector<std::string>(DesktopList.begin() + 1, DesktopList.begin() + 1 + DesktopCount);
}

}  // namespace yal::workbench
