/*
 * Shows the directory line and the details of the focused entry below a file list. The directory
 * text is handed in through SetDirectoryLine, the entry arrives with the cmFileFocused broadcast,
 * and either one triggers a redraw. The entry is kept as data and turned into text by FileInfoLine
 * at each drawing.
 */
#include "tui/file_info_pane.hpp"

#include <ctime>

#include "tui/draw_buffer.hpp"
#include "tui/file_list.hpp"
#include "tui/file_names.hpp"

namespace yal::tui {
namespace {

// Never cuts: a name longer than its column shifts what follows.
std::string PadRight(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

std::string PadLeft(const std::string& text, std::size_t width) {
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

// Holds for 0 to 99 only: 7 gives "07".
std::string TwoDigits(int value) { return std::string(1, static_cast<char>('0' + value / 10)) + static_cast<char>('0' + value % 10); }

std::string ClockText(const std::tm& time, bool clock24) {
    if (clock24) return PadLeft(std::to_string(time.tm_hour), 2) + ":" + TwoDigits(time.tm_min);
    // Hours 0 and 12 both show as 12: 0:05 is "12:05a", 12:05 is "12:05p" and 13:05 is " 1:05p".
    int hour = time.tm_hour % 12 == 0 ? 12 : time.tm_hour % 12;
    return PadLeft(std::to_string(hour), 2) + ":" + TwoDigits(time.tm_min) + (time.tm_hour < 12 ? "a" : "p");
}

}  // namespace

FileInfoStyle StandardFileInfoStyle() {
    return {{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}, false, "Directory"};
}

std::string FileInfoLine(const FileEntry& entry, const FileInfoStyle& style) {
    std::time_t modified = entry.modified;
    std::tm time{};
    // The result is copied because localtime hands out a shared buffer. For a time it cannot
    // convert it returns null, and the zeroed fields then read as "Jan  0, 1900".
    if (const std::tm* local = std::localtime(&modified)) time = *local;
    std::string line(1, ' ');
    // With texts that fit their columns the line comes to 46 cells, or 45 with the 24-hour clock,
    // which fits the 50 cells of the standard dialog's pane.
    line.append(PadRight(entry.name, 12)).append(1, ' ');
    line.append(PadRight(IsDirectoryEntry(entry) ? style.directoryText : std::to_string(entry.size), 11)).append(1, ' ');
    line.append(PadLeft(style.months[static_cast<std::size_t>(time.tm_mon % 12)], 3)).append(1, ' ');
    line.append(PadLeft(std::to_string(time.tm_mday), 2)).append(", ");
    line.append(PadLeft(std::to_string(time.tm_year + 1900), 4)).append("  ");
    line.append(ClockText(time, style.clock24));
    return line;
}

FileInfoPane::FileInfoPane(const Rect& bounds, FileInfoStyle style) : View(bounds), style_(std::move(style)) {
    // The entry line depends on broadcasts, so the view has to ask for them.
    eventMask |= evBroadcast;
}

void FileInfoPane::SetDirectoryLine(std::string text) {
    directoryLine_ = std::move(text);
    DrawView();
}

std::string FileInfoPane::EntryLine() const { return entry_ ? FileInfoLine(*entry_, style_) : std::string(); }

void FileInfoPane::Draw() {
    std::uint8_t colour = GetColor(1);
    DrawBuffer buffer(size_.x);
    // A long path keeps its end, where the directory's own name is.
    const std::string lines[] = {" " + FittedPath(directoryLine_, size_.x - 1), EntryLine()};
    for (int row = 0; row < size_.y; ++row) {
        // The buffer serves every row, so it is blanked first, lest a short text keep the tail of
        // the row above. Rows past the second stay blank.
        buffer.MoveChar(0, ' ', colour, size_.x);
        if (row < 2) buffer.MoveStr(0, std::string_view(lines[row]).substr(0, static_cast<std::size_t>(size_.x)), colour);
        WriteLine(0, row, size_.x, 1, buffer);
    }
}

void FileInfoPane::HandleEvent(Event& event) {
    View::HandleEvent(event);
    if (event.what == evBroadcast && event.command == cmFileFocused) {
        // The entry is copied, since the pointer leads into the list's own vector, which the next
        // listing replaces. Null empties the line. The event is not cleared, so other views can
        // still follow it.
        if (event.infoPtr != nullptr)
            entry_ = *static_cast<const FileEntry*>(event.infoPtr);
        else
            entry_.reset();
        DrawView();
    }
}

}  // namespace yal::tui
