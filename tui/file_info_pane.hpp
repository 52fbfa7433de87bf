#pragma once

#include <array>
#include <optional>
#include <string>

#include "tui/file_listing.hpp"
#include "tui/view.hpp"

namespace yal::tui {

// How the information pane writes an entry's date and kind.
struct FileInfoStyle {
    std::array<std::string, 12> months;  // January to December
    bool clock24 = false;                // else 1..12 with "a" or "p"
    std::string directoryText;           // in the size column of a directory
};

// English months and the 12-hour clock.
FileInfoStyle StandardFileInfoStyle();

// " name size month day, year  hour:minute": the name in 12 columns, the size (or the
// directory text) in 11, the month in 3, the day in 2, the year in 4, the hour in 2;
// longer texts push the rest to the right.
std::string FileInfoLine(const FileEntry& entry, const FileInfoStyle& style);

// Two lines under a file list: the directory with the mask, and the focused entry.
// Palette: 1 pane.
class FileInfoPane : public View {
public:
    FileInfoPane(const Rect& bounds, FileInfoStyle style);
    void Draw() override;
    void HandleEvent(Event& event) override;
    std::string_view GetPalette() const override { return "\x1E"; }

    void SetDirectoryLine(std::string text);
    const std::string& directoryLine() const { return directoryLine_; }
    std::string EntryLine() const;

private:
    FileInfoStyle style_;
    std::string directoryLine_;
    std::optional<FileEntry> entry_;
};

}  // namespace yal::tui
