#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/file_stamp.hpp"
#include "tui/editor/file_text.hpp"
#include "tui/editor/text_editor.hpp"

namespace yal::tui {

// An editor on a file: loading, saving with the optional backup, and the question before a
// modified text is dropped. Messages and the save-as dialog go through the editor dialog
// routine.
class FileEditor : public TextEditor {
public:
    // Expands the name to a full path and, when it is not empty, loads the file. A file that
    // does not exist gives an empty text with that name (saving creates it); a directory,
    // FIFO or device is refused with code 15 and the editor is invalid.
    explicit FileEditor(std::string_view name = {});

    // Full path, or empty for an untitled text.
    std::string fileName;
    // False when the file could not be loaded (too large or unreadable).
    bool isValid() const { return valid_; }

    // Saves to fileName; an untitled text asks for a name first. True when saved.
    bool Save();
    // Asks for a name (code 6, preset with fileName), takes it and saves. A failed save
    // keeps the old name, so the text is still offered for saving when it is closed.
    bool SaveAs();
    // Writes the text to fileName (backup first when the flags ask for it). A file that
    // another program changed since it was read is overwritten only after code 14; a name
    // that leads to a directory, FIFO or device is left alone (code 15).
    bool SaveFile();
    // Whether the text may be dropped: a modified text asks to be saved (code 4 or 5);
    // Yes saves (and closing goes on only if that worked), No drops the changes, Cancel
    // keeps it. The clipboard never asks.
    bool CanClose();

    // Whether another program changed the file on disk since this editor read or wrote it
    // (a file that is gone counts as unchanged: its text is only here now).
    bool ChangedOnDisk() const;
    // Reads the changed file again in place of the text, the cursor kept where it was as
    // far as the new text reaches. False, with the text as it was, when it cannot be read.
    bool Reload();
    // Set while the file on disk is newer than the modified text; the window shows it.
    bool diskNewer = false;
    // How the file holds its text: a UTF-8 file is written back in UTF-8; one with
    // characters code page 437 lacks is read only (readOnly).
    FileTextForm textForm() const { return form_; }
    // The text as its file holds it (in UTF-8 for a UTF-8 file).
    std::string FileBytes() const { return FileBytesFromText(Text(), form_, byteOrderMark_); }

    // Called when fileName changed, so that the window can show its new title.
    std::function<void()> onFileNameChanged;

protected:
    // What a save writes over a file that another program changed since this editor read
    // it, once the user said to save all the same: the text as it is, or adjusted to what
    // the file now holds (asRead is the file's text as this editor last read or wrote it,
    // onDisk its text now). The window shows what was written afterwards.
    virtual std::string TextOverChangedFile(const std::string& asRead, const std::string& onDisk, std::string text);
    // Called after a save that wrote an adjusted text, to tell the user.
    virtual void SavedAdjusted() {}

private:
    bool LoadFile();
    // Takes the bytes read from the file as the text; false when they do not fit.
    bool TakeFileBytes(const std::string& bytes);
    void TellOutsideCodePage437();
    bool WriteFile(bool overChangedFile);
    void TakeDiskStamp();

    bool valid_ = true;
    std::string asRead_;  // the file's text as this editor last read or wrote it
    FileTextForm form_ = FileTextForm::Cp437;
    bool byteOrderMark_ = false;
    int firstLineOutsideCp437_ = 0;
    // The file as this editor last read or wrote it; none for a file not yet on disk.
    std::optional<platform::FileStamp> diskStamp_;
};

}  // namespace yal::tui
