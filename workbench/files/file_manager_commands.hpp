#pragma once

#include <cstdint>

namespace yal::workbench {

// The messages between the file manager's views and the dialog, and the commands of its
// buttons. Broadcasts from the tree:
inline constexpr std::uint16_t cmTreeSelected = 1001;  // infoPtr: the selected directory's full path
inline constexpr std::uint16_t cmShowFiles = 1002;     // infoPtr: the full path whose files to list
inline constexpr std::uint16_t cmTreeIndex = 1003;     // infoInt: the selected item's index
// Broadcasts to the tree:
inline constexpr std::uint16_t cmDriveChosen = 1112;   // infoInt: the drive letter
inline constexpr std::uint16_t cmRebuildTree = 1113;
inline constexpr std::uint16_t cmTreeFirstShown = 1118;
// Asked of the focused view: only a file list holding files answers.
inline constexpr std::uint16_t cmFileListActive = 1116;
// The buttons.
inline constexpr std::uint16_t cmEditFile = 1114;
inline constexpr std::uint16_t cmChangeDir = 1115;
inline constexpr std::uint16_t cmCopyButton = 1200;
inline constexpr std::uint16_t cmDeleteButton = 1201;
inline constexpr std::uint16_t cmMakeDir = 1202;
inline constexpr std::uint16_t cmRemoveDir = 1203;
inline constexpr std::uint16_t cmRenameFile = 1204;
inline constexpr std::uint16_t cmManagerHelp = 1205;
inline constexpr std::uint16_t cmPrintButton = 1206;
// How the dialog ends after ChDir, Kopie, Lösch and Print.
inline constexpr std::uint16_t cmManagerDone = 1117;

}  // namespace yal::workbench
