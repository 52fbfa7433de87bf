#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace yal::tui {

// Every message and dialog of the editor goes through one replaceable routine; these are
// its codes.
enum class EditorDialogCode : int {
    OutOfMemory = 0,      // a text or file does not fit
    ReadError = 1,        // fileName could not be read
    WriteError = 2,       // fileName could not be written
    CreateError = 3,      // fileName could not be created
    SaveModified = 4,     // closing the modified text named fileName: cmYes / cmNo / cmCancel
    SaveUntitled = 5,     // closing a modified untitled text: cmYes / cmNo / cmCancel
    SaveAs = 6,           // asks for fileName (preset with the current one)
    Find = 7,             // asks for findText and options
    SearchFailed = 8,     // nothing found
    Replace = 9,          // asks for findText, replaceText and options
    ReplacePrompt = 10,   // confirm one replacement; the cursor is at cursorColumn/cursorRow
    GotoLine = 12,        // asks for lineText and columnText
    TextHelp = 13,        // help on word
    FileChanged = 14,     // fileName changed on disk since it was read: overwrite? cmYes / cmNo
    NotRegularFile = 15,  // fileName is a directory, FIFO or device: neither read nor written
    FileLocked = 16,      // fileName is being printed from (its lock is held): not written
    OutsideCodePage437 = 17,  // fileName (UTF-8) has characters CP437 lacks from line lineText on: read only
};

// What a dialog shows and what it hands back; each code uses the fields its comment names.
struct EditorDialogData {
    std::string fileName;
    std::string findText;
    std::string replaceText;
    std::uint16_t options = 0;  // the low bits of the editor flags, as the dialogs' check boxes
    std::string lineText;
    std::string columnText;
    int cursorColumn = 0;  // the cursor on the screen, 0-based
    int cursorRow = 0;
    std::string word;
};

class ViewHost;

// Takes a code and its data and returns a command (cmOK, cmCancel, cmYes, cmNo).
using EditorDialogHook = std::function<std::uint16_t(EditorDialogCode, EditorDialogData&)>;

// Installs the routine; an empty one restores the framework's plain default.
void SetEditorDialog(EditorDialogHook hook);
// Runs the installed routine; the plain default runs its boxes in the program of the editor
// that asks (host), and answers cmCancel for an editor in no program.
std::uint16_t EditorDialog(ViewHost* host, EditorDialogCode code, EditorDialogData& data);
// Shorthand for the codes that need no data beyond a file name.
std::uint16_t EditorDialog(ViewHost* host, EditorDialogCode code, const std::string& fileName = {});

// The framework's default routine: plain message boxes and dialogs.
std::uint16_t DefaultEditorDialog(ViewHost& host, EditorDialogCode code, EditorDialogData& data);

}  // namespace yal::tui
