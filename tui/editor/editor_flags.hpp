#pragma once

#include <cstdint>
#include <string>

namespace yal::tui {

// The editor flags, shared by every editor for the whole run.
inline constexpr std::uint16_t efCaseSensitive = 0x0001;
inline constexpr std::uint16_t efWholeWordsOnly = 0x0002;
inline constexpr std::uint16_t efPromptOnReplace = 0x0004;
inline constexpr std::uint16_t efReplaceAll = 0x0008;
inline constexpr std::uint16_t efDoReplace = 0x0010;
inline constexpr std::uint16_t efBackupFiles = 0x0100;

// The longest search and replacement texts the dialogs take.
inline constexpr std::size_t MaxSearchTextLength = 80;

// What all editors share for the whole run: the editor flags (search options and the backup
// switch) and the last search and replacement texts.
struct EditorSharedState {
    std::uint16_t flags = efPromptOnReplace | efBackupFiles;
    std::string findText;
    std::string replaceText;
};
EditorSharedState& EditorShared();

}  // namespace yal::tui
