#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tui/dialog.hpp"
#include "tui/file_info_pane.hpp"
#include "tui/file_listing.hpp"

namespace yal::tui {

class FileInputLine;
class FileList;

// The commands a file dialog's own buttons end it with.
inline constexpr std::uint16_t cmFileOpen = 800;
inline constexpr std::uint16_t cmFileReplace = 801;
inline constexpr std::uint16_t cmFileClear = 802;

// Option bits: which buttons a file dialog shows.
inline constexpr std::uint16_t fdOKButton = 0x0001;
inline constexpr std::uint16_t fdOpenButton = 0x0002;
inline constexpr std::uint16_t fdReplaceButton = 0x0004;
inline constexpr std::uint16_t fdClearButton = 0x0008;

// A button shown when its option bit is set; it ends the dialog with its command.
struct FileDialogButton {
    std::uint16_t option;
    std::string title;
    std::uint16_t command;
};

// Where a file dialog puts its parts (positions inside the dialog) and what it lists.
struct FileDialogLayout {
    Point size;
    Point nameLabel;  // as wide as the label plus 3
    Rect nameInput;
    int nameLength;   // the most characters the name line takes
    Rect history;
    Point filesLabel;
    Rect fileList;
    int columns;
    Rect scrollBar;  // horizontal, under the list
    Rect infoPane;
    // Buttons one under another from here, each of this size, one every buttonStep rows,
    // in the order of the table; "Abbruch" comes last. The first one placed is the default.
    Point firstButton;
    Point buttonSize;
    int buttonStep;
    std::vector<FileDialogButton> buttons;
    std::uint8_t fileAttributes;
    std::size_t entryLimit;
    FileInfoStyle infoStyle;
};

// The framework's own layout: 52 × 19, a two-column list, plain and read-only files.
FileDialogLayout StandardFileDialogLayout();

// The file dialog: a name line with its history, the directory's files and subdirectories
// in columns, an information pane and the buttons. Before it ends with any command but
// cancel it checks the name: a mask or a directory relists and keeps it open; a drive or
// directory that does not exist and a name the host cannot hold are refused with an
// error box. Afterwards FileName() is the full name accepted.
class FileDialog : public Dialog {
public:
    // The standard layout. The mask may carry a directory ("C:\TEXTE\*.TXT"); relative
    // masks start at the current directory. The dialog's boxes run in the program it is
    // for, the one about a listing cut short at the entry limit even before it runs.
    FileDialog(ViewHost& program, std::string_view mask, std::string title, std::string nameLabel,
               std::uint16_t options, std::uint16_t historyId);
    FileDialog(ViewHost& program, const FileDialogLayout& layout, std::string_view mask, std::string title,
               std::string nameLabel, std::uint16_t options, std::uint16_t historyId);

    void HandleEvent(Event& event) override;
    bool Valid(std::uint16_t command) override;

    // Puts a name into the name line (as the user would type it).
    void SetName(std::string name);
    const std::string& FileName() const { return fileName_; }
    const std::string& directory() const { return directory_; }
    const std::string& mask() const { return mask_; }
    FileList* fileList() const { return fileList_; }
    FileInputLine* nameLine() const { return nameLine_; }
    FileInfoPane* infoPane() const { return infoPane_; }

private:
    void InsertButtons(const FileDialogLayout& layout, std::uint16_t options);
    bool EndsDialog(std::uint16_t command) const;
    // Lists a directory (DOS form with "\") with a mask and shows it.
    void ReadDirectory(std::string directory, std::string mask);
    bool CheckName();
    bool NamesAListedFile(std::string_view directory, std::string_view name) const;

    ViewHost& program_;
    FileInputLine* nameLine_ = nullptr;
    FileList* fileList_ = nullptr;
    FileInfoPane* infoPane_ = nullptr;
    std::vector<std::uint16_t> endCommands_;
    std::uint8_t fileAttributes_;
    std::size_t entryLimit_;
    std::string directory_;
    std::string mask_;
    std::string fileName_;
};

}  // namespace yal::tui
