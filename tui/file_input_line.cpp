/*
 * Copies the entry focused in the file list into the name line, a directory together with the
 * mask: TEXTE and *.TXT give "TEXTE\*.TXT".
 */
#include "tui/file_input_line.hpp"

#include "tui/file_list.hpp"

namespace yal::tui {

FileInputLine::FileInputLine(const Rect& bounds, int maxLength_) : InputLine(bounds, maxLength_) {
    eventMask |= evBroadcast;
}

void FileInputLine::HandleEvent(Event& event) {
    InputLine::HandleEvent(event);
    // While selected, the line keeps what the user typed; null changes nothing.
    if (event.what != evBroadcast || event.command != cmFileFocused || event.infoPtr == nullptr ||
        GetState(sfSelected))
        return;
    const auto& entry = *static_cast<const FileEntry*>(event.infoPtr);
    std::string text = entry.name;
    if (IsDirectoryEntry(entry)) text.append(1, '\\').append(mask);
    SetText(std::move(text));
}

}  // namespace yal::tui
