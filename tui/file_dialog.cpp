/*
 * Runs a dialog in which a file is picked by name, and decides when it may end. The constructor
 * inserts the parts, expands the mask and fills the list through ReadDirectory, which keeps the
 * directory, mask, name line, pane and list in step. HandleEvent turns a button's command into a
 * request to end. Valid has CheckName judge the name line: it relists, refuses, or stores the full
 * name in fileName_ and agrees.
 */
#include "tui/file_dialog.hpp"

#include <algorithm>
#include <memory>

#include "platform/cp437.hpp"
#include "platform/files/dos_path.hpp"
#include "platform/files/host_file.hpp"
#include "tui/button.hpp"
#include "tui/draw_buffer.hpp"
#include "tui/file_input_line.hpp"
#include "tui/file_list.hpp"
#include "tui/file_names.hpp"
#include "tui/history.hpp"
#include "tui/message_box.hpp"
#include "tui/scroll_bar.hpp"
#include "tui/static_text.hpp"

namespace yal::tui {
namespace {

// The name line holds any name the host takes, so that a name is never cut: a cut name
// could name another file.
constexpr int kNameLength = 4095;

void ShowError(ViewHost& program, std::string_view text) {
    std::string centred(1, '\x03');
    centred.append(text);
    MessageBox(program, centred, mfError | mfOKButton);
}

// Both sides of a directory comparison need this form, since they are compared as plain text:
// "C:\TEXTE" becomes "C:\TEXTE\", a path that already ends so stays as it is.
std::string WithBackslash(std::string directory) {
    if (directory.empty() || directory.back() != '\\') directory += '\\';
    return directory;
}

// Only blanks at the ends go, those inside a name stay: "  A B " has its first letter at 2 and its
// last at 4, so 3 characters are kept. A text of blanks alone must return early, because substr
// would throw on npos.
std::string Trimmed(const std::string& text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A name that ends in a separator names a directory, whatever follows in the path rules.
bool NamesADirectory(std::string_view typed) { return !typed.empty() && (typed.back() == '\\' || typed.back() == '/'); }

Rect LabelBounds(Point at, std::string_view text) { return Rect(at.x, at.y, at.x + CStrLen(text) + 3, at.y + 1); }

}  // namespace

FileDialogLayout StandardFileDialogLayout() {
    FileDialogLayout layout;
    layout.size = {52, 19};
    layout.nameLabel = {2, 2};
    layout.nameInput = Rect(3, 3, 35, 4);
    layout.nameLength = kNameLength;
    layout.history = Rect(35, 3, 38, 4);
    layout.filesLabel = {2, 5};
    layout.fileList = Rect(3, 6, 38, 15);
    layout.columns = 2;
    layout.scrollBar = Rect(3, 15, 38, 16);
    layout.infoPane = Rect(1, 16, 51, 18);
    layout.firstButton = {39, 3};
    layout.buttonSize = {11, 2};
    layout.buttonStep = 2;
    // Both of the first two buttons end the dialog with cmFileOpen, so a caller cannot tell them
    // apart by the command. The order here is the order on the screen.
    layout.buttons = {{fdOpenButton, Cp437("Ö~f~fnen"), cmFileOpen},
                      {fdOKButton, "~O~K", cmFileOpen},
                      {fdReplaceButton, "~E~rsetzen", cmFileReplace},
                      {fdClearButton, "~L~eeren", cmFileClear}};
    layout.fileAttributes = platform::attribute::ReadOnly | platform::attribute::Archive;
    layout.entryLimit = 50000;
    layout.infoStyle = StandardFileInfoStyle();
    return layout;
}

FileDialog::FileDialog(ViewHost& program, std::string_view mask, std::string title, std::string nameLabel,
                       std::uint16_t options, std::uint16_t historyId)
    : FileDialog(program, StandardFileDialogLayout(), mask, std::move(title), std::move(nameLabel), options,
                 historyId) {}

FileDialog::FileDialog(ViewHost& program, const FileDialogLayout& layout, std::string_view mask, std::string title,
                       std::string nameLabel, std::uint16_t options, std::uint16_t historyId)
    : Dialog(Rect(0, 0, layout.size.x, layout.size.y), std::move(title)),
      program_(program),
      fileAttributes_(layout.fileAttributes),
      entryLimit_(layout.entryLimit) {
    // The parameter of the same name hides the view's own options, hence this->.
    this->options |= ofCentered;
    // Created before its label and history, which take the pointer to it; the scroll bar likewise
    // comes before the list.
    nameLine_ = Insert(std::make_unique<FileInputLine>(layout.nameInput, layout.nameLength));
    Insert(std::make_unique<Label>(LabelBounds(layout.nameLabel, nameLabel), nameLabel, nameLine_));
    Insert(std::make_unique<History>(layout.history, nameLine_, historyId));
    auto* bar = Insert(std::make_unique<ScrollBar>(layout.scrollBar));
    fileList_ = Insert(std::make_unique<FileList>(layout.fileList, layout.columns, bar));
    Insert(std::make_unique<Label>(LabelBounds(layout.filesLabel, "~D~ateien"), "~D~ateien", fileList_));
    InsertButtons(layout, options);
    infoPane_ = Insert(std::make_unique<FileInfoPane>(layout.infoPane, layout.infoStyle));

    std::string full = ExpandFileName(mask.empty() ? std::string_view("*.*") : mask, platform::CurrentDosDirectory());
    // A mask that expands to a bare root such as "C:\" leaves no name part and is listed with
    // "*.*". The name line, list and pane must all exist by now, as ReadDirectory writes to each
    // of them.
    ReadDirectory(DirectoryPart(full), NamePart(full).empty() ? "*.*" : NamePart(full));
    // ReadDirectory sets this text only while the line is selected, and an unselected line follows
    // the list, so the mask is put in once more after the list is filled.
    nameLine_->SetText(mask_);
    nameLine_->Select();
}

// Places the chosen buttons downwards and notes their commands for EndsDialog. With fdOKButton |
// fdClearButton in the standard layout, "OK" lands on row 3, "Leeren" on row 5 and "Abbruch" on
// row 7. cmCancel is not noted, so HandleEvent leaves it to Dialog.
void FileDialog::InsertButtons(const FileDialogLayout& layout, std::uint16_t options) {
    Point at = layout.firstButton;
    auto place = [&](const std::string& title, std::uint16_t command) {
        // The default is whichever button still stands on the first row; without any matching
        // option that is "Abbruch".
        std::uint8_t flags = at.y == layout.firstButton.y ? bfDefault : bfNormal;
        Insert(std::make_unique<Button>(Rect(at.x, at.y, at.x + layout.buttonSize.x, at.y + layout.buttonSize.y), title,
                                        command, flags));
        at.y += layout.buttonStep;
    };
    for (const FileDialogButton& button : layout.buttons) {
        if ((options & button.option) == 0) continue;
        place(button.title, button.command);
        endCommands_.push_back(button.command);
    }
    place("Abbruch", cmCancel);
}

bool FileDialog::EndsDialog(std::uint16_t command) const {
    return std::find(endCommands_.begin(), endCommands_.end(), command) != endCommands_.end();
}

void FileDialog::SetName(std::string name) { nameLine_->SetText(std::move(name)); }

void FileDialog::ReadDirectory(std::string directory, std::string mask) {
    ListingRequest request;
    request.directory = WithBackslash(std::move(directory));
    request.mask = std::move(mask);
    request.fileAttributes = fileAttributes_;
    request.entryLimit = entryLimit_;
    Listing listing = ReadListing(request);
    directory_ = request.directory;
    mask_ = request.mask;
    // The name line needs the new mask before NewList, whose focus broadcast can make it show a
    // directory's name joined with the mask.
    nameLine_->mask = mask_;
    infoPane_->SetDirectoryLine(directory_ + mask_);
    fileList_->NewList(std::move(listing.entries));
    if (nameLine_->GetState(sfSelected)) nameLine_->SetText(mask_);
    // The box comes last, when the shortened list is already in place and stays usable behind it.
    if (!listing.complete)
        MessageBox(program_, Cp437("\x03Zu viele Dateien.\r\r\x03" "Bitte ändern Sie die Dateimaske."),
                   mfWarning | mfOKButton);
}

// A host name with characters that code page 437 lacks is listed with "?" in their place:
// chosen or typed as listed, it names that one file and is no mask.
bool FileDialog::NamesAListedFile(std::string_view directory, std::string_view name) const {
    // Only "?" can stand for a lacking character, so a name with "*" stays a mask. The list can
    // vouch only for the directory it shows. Both comparisons are exact, letter case included.
    if (name.find('*') != std::string_view::npos || WithBackslash(std::string(directory)) != directory_) return false;
    return std::any_of(fileList_->entries().begin(), fileList_->entries().end(),
                       [name](const FileEntry& entry) { return !IsDirectoryEntry(entry) && entry.name == name; });
}

// The typed name decides: a mask or a directory is listed and the dialog stays; a file in
// an existing directory ends it.
bool FileDialog::CheckName() {
    std::string typed = Trimmed(nameLine_->text());
    // An empty line stands for the directory shown: its name part is empty, so it ends up being
    // listed again with the current mask.
    std::string full = typed.empty() ? directory_ : ExpandFileName(typed, directory_);
    std::string directory = DirectoryPart(full);
    std::string name = NamePart(full);
    // The expansion drops a trailing "\", so "NEU\" would look like a file called NEU. The typed
    // text is therefore asked, and a directory that does not exist is refused instead of accepted
    // as a file.
    bool missingDirectory = NamesADirectory(typed) && !platform::IsExistingDirectory(full);
    if (HasWildcards(directory) || !platform::IsExistingDirectory(directory) || missingDirectory) {
        ShowError(program_, Cp437("Ungültiges LW oder Verzeichnis."));
        return false;
    }
    if (HasWildcards(name) && !NamesAListedFile(directory, name)) {
        // The history is told first, because ReadDirectory can replace the typed text. "..\*.TXT"
        // typed in "C:\TEXTE\ALT\" then lists "C:\TEXTE\" with "*.TXT".
        Message(this, evBroadcast, cmRecordHistory, nullptr);
        ReadDirectory(directory, name);
        return false;
    }
    if (name.empty() || platform::IsExistingDirectory(full)) {
        ReadDirectory(full, mask_);
        return false;
    }
    // Wildcards were dealt with above, and IsValidFileName lets "?" pass, so a listed name with
    // "?" gets through. Whether the file exists is not asked; that is left to the caller.
    if (!IsValidFileName(full) || !platform::FitsHostNameLimits(full)) {
        ShowError(program_, Cp437("Ungültiger Dateiname."));
        return false;
    }
    Message(this, evBroadcast, cmRecordHistory, nullptr);
    // The only place that sets fileName_: after a refusal it still holds the name accepted before,
    // or nothing.
    fileName_ = full;
    return true;
}

void FileDialog::HandleEvent(Event& event) {
    Dialog::HandleEvent(event);
    // Dialog has seen the event first. Outside a modal run the command is left uncleared for
    // others to handle.
    if (event.what == evCommand && EndsDialog(event.command) && GetState(sfModal)) {
        EndModal(event.command);
        ClearEvent(event);
    } else if (event.what == evBroadcast && event.command == cmListItemSelected && event.infoPtr == fileList_) {
        // Choosing in the list does not end the dialog directly. It goes by way of the default
        // command, so that the name passes the same check as a typed one.
        PutEvent(Event::Broadcast(cmDefault));
        ClearEvent(event);
    }
}

bool FileDialog::Valid(std::uint16_t command) {
    // CheckName can relist or open an error box, so it must not run for a mere validity query, a
    // change of focus or a cancel. For other commands a refusal also spares the question to
    // Dialog.
    if (command == cmValid || command == cmCancel || command == cmReleasedFocus) return Dialog::Valid(command);
    return CheckName() && Dialog::Valid(command);
}

}  // namespace yal::tui
