/*
 * Moves a text between the disk and the editor: bytes read become code page 437, and a save turns
 * them back into the form the file had. Loading and reloading both end in TakeFileBytes, which
 * replaces the text, its form and the read-only state together. Save and SaveAs lead through
 * SaveFile, which refuses or asks, to WriteFile, which writes. The disk stamp and asRead_ describe
 * the file as last read or written; ChangedOnDisk relies on that stamp, so a path that reads or
 * writes the file has to renew it.
 */
#include "tui/editor/file_editor.hpp"

#include "platform/files/dos_find.hpp"
#include "platform/files/dos_path.hpp"
#include "platform/files/file_lock.hpp"
#include "platform/files/host_file.hpp"
#include "platform/files/safe_file_save.hpp"
#include "tui/editor/editor_commands.hpp"
#include "tui/editor/editor_dialog.hpp"
#include "tui/editor/editor_flags.hpp"
#include "tui/editor/full_file_name.hpp"

namespace yal::tui {
namespace {

// The size of an existing file, learned before anything is read.
std::uint64_t FileSizeOf(const std::string& fileName) {
    std::vector<platform::DirectoryEntry> entries = platform::FindEntries(fileName, platform::attribute::Any);
    return entries.empty() ? 0 : entries.front().size;
}

}  // namespace

FileEditor::FileEditor(std::string_view name) : fileName(FullFileName(name)) {
    if (!fileName.empty()) valid_ = LoadFile();
}

void FileEditor::TakeDiskStamp() { diskStamp_ = platform::FileStampOf(fileName); }

bool FileEditor::LoadFile() {
    if (platform::IsNonRegularFile(fileName)) {
        EditorDialog(host(), EditorDialogCode::NotRegularFile, fileName);
        return false;
    }
    // A missing file is no failure: the text stays empty, no stamp is taken, and the first save
    // creates the file.
    if (!platform::IsExistingFile(fileName)) return true;
    // Taken before the read: a change made while reading shows as a change afterwards.
    TakeDiskStamp();
    // Checked before the read, so that an oversized file is not brought into memory first.
    if (FileSizeOf(fileName) > TextBuffer::MaxTextLength) {
        EditorDialog(host(), EditorDialogCode::OutOfMemory);
        return false;
    }
    Result<std::string> bytes = platform::ReadFileBytes(fileName);
    if (!bytes) {
        EditorDialog(host(), EditorDialogCode::ReadError, fileName);
        return false;
    }
    if (!TakeFileBytes(*bytes)) {  // grew between the look and the read
        EditorDialog(host(), EditorDialogCode::OutOfMemory);
        return false;
    }
    if (readOnly) TellOutsideCodePage437();
    return true;
}

void FileEditor::TellOutsideCodePage437() {
    EditorDialogData data;
    data.fileName = fileName;
    data.lineText = std::to_string(firstLineOutsideCp437_);
    EditorDialog(host(), EditorDialogCode::OutsideCodePage437, data);
}

bool FileEditor::TakeFileBytes(const std::string& bytes) {
    FileText text = TextFromFileBytes(bytes);
    // SetText goes first because it can refuse; the form, the mark and asRead_ then still belong
    // to the old text.
    if (!SetText(text.cp437)) return false;
    asRead_ = std::move(text.cp437);
    form_ = text.form;
    byteOrderMark_ = text.byteOrderMark;
    firstLineOutsideCp437_ = text.firstLineOutsideCp437;
    // Written back, the characters shown as '?' would be lost.
    readOnly = firstLineOutsideCp437_ != 0;
    return true;
}

bool FileEditor::Save() {
    if (fileName.empty()) return SaveAs();
    return SaveFile();
}

bool FileEditor::SaveAs() {
    EditorDialogData data;
    data.fileName = fileName;
    if (EditorDialog(host(), EditorDialogCode::SaveAs, data) == cmCancel || data.fileName.empty()) return false;
    std::string oldName = fileName;
    // Name and stamp go back together after a failed save. The old name with the other file's
    // stamp would make ChangedOnDisk compare two different files.
    std::optional<platform::FileStamp> oldStamp = diskStamp_;
    fileName = FullFileName(data.fileName);
    // Another file chosen by name is meant to be replaced: no question about its changes.
    if (fileName != oldName) TakeDiskStamp();
    if (onFileNameChanged) onFileNameChanged();
    bool saved = SaveFile();
    if (!saved) {
        fileName = oldName;
        diskStamp_ = oldStamp;
    }
    // The clipboard stays the clipboard: it keeps no name.
    if (isClipboard()) fileName.clear();
    // The call before the save announced the new name. A second one is needed only where the name
    // has changed again since, back to the old one or to empty.
    if (onFileNameChanged && (!saved || isClipboard())) onFileNameChanged();
    return saved;
}

bool FileEditor::ChangedOnDisk() const {
    if (fileName.empty()) return false;
    std::optional<platform::FileStamp> now = platform::FileStampOf(fileName);
    // Where diskStamp_ is empty, a file found now differs from it: one that another program
    // created after this text was opened counts as changed.
    return now.has_value() && now != diskStamp_;
}

// The stamp is taken before the read but stored only once the new text is in, so each early return
// leaves text and stamp as they were.
bool FileEditor::Reload() {
    std::optional<platform::FileStamp> stamp = platform::FileStampOf(fileName);
    if (!stamp || stamp->size > TextBuffer::MaxTextLength) return false;
    Result<std::string> bytes = platform::ReadFileBytes(fileName);
    if (!bytes) return false;
    // Kept as line and column, not as an offset: lines above may have grown or shrunk on the disk,
    // and an old offset would then land elsewhere.
    TextPoint where = cursorPoint();
    TextPoint top = delta();
    if (!TakeFileBytes(*bytes)) return false;
    diskStamp_ = stamp;
    diskNewer = false;
    SetCursor(PositionAt(where));
    ScrollTo(top.column, top.line);
    return true;
}

bool FileEditor::SaveFile() {
    if (readOnly) {
        TellOutsideCodePage437();
        return false;
    }
    if (platform::IsNonRegularFile(fileName)) {
        EditorDialog(host(), EditorDialogCode::NotRegularFile, fileName);
        return false;
    }
    bool changed = ChangedOnDisk();
    if (changed && EditorDialog(host(), EditorDialogCode::FileChanged, fileName) != cmYes) return false;
    return WriteFile(changed);
}

namespace {

// The backup takes the file's own spelling on the disk: "mein brief.txt", opened as MEIN
// BRIEF.TXT, is kept as "mein brief.BAK" beside it, not under a spelling no file has.
std::string BackupName(const std::string& fileName) {
    return WithExtension(platform::DosNameOf(platform::HostPath(fileName)), ".BAK");
}

}  // namespace

// Returning the text unchanged keeps adjusted false in WriteFile, so no reload follows.
std::string FileEditor::TextOverChangedFile(const std::string&, const std::string&, std::string text) { return text; }

bool FileEditor::WriteFile(bool overChangedFile) {
    std::string backup = (EditorShared().flags & efBackupFiles) ? BackupName(fileName) : std::string();
    std::string text = Text();
    bool adjusted = false;
    if (overChangedFile) {
        // When the file cannot be read here, the text goes out unadjusted; the user has already
        // agreed to overwrite.
        if (Result<std::string> onDisk = platform::ReadFileBytes(fileName, TextBuffer::MaxTextLength); onDisk.ok()) {
            // The disk's bytes are converted first, so that all three texts compared are in code
            // page 437.
            std::string written = TextOverChangedFile(asRead_, TextFromFileBytes(*onDisk).cp437, text);
            adjusted = written != text;
            text = std::move(written);
        }
    }
    if (std::optional<platform::SaveFailure> failure =
            platform::SaveFileSafely(fileName, FileBytesFromText(text, form_, byteOrderMark_), backup)) {
        // Tested before the step, so that a locked file gets its own message whichever step
        // failed.
        if (failure->error.code == platform::kLockViolation) {
            EditorDialog(host(), EditorDialogCode::FileLocked, fileName);
            return false;
        }
        EditorDialog(host(),
                     failure->step == platform::SaveStep::Create ? EditorDialogCode::CreateError
                                                                 : EditorDialogCode::WriteError,
                     fileName);
        return false;
    }
    modified = false;
    diskNewer = false;
    // The save itself changed the file; with the old stamp the next save would ask about this
    // editor's own writing.
    TakeDiskStamp();
    asRead_ = std::move(text);
    // The buffer still holds the text from before the adjustment, so the file is read back. The
    // result is ignored because the save has already succeeded.
    if (adjusted) {
        (void)Reload();
        SavedAdjusted();
    }
    return true;
}

bool FileEditor::CanClose() {
    if (!modified || isClipboard()) return true;
    std::uint16_t answer = fileName.empty() ? EditorDialog(host(), EditorDialogCode::SaveUntitled)
                                            : EditorDialog(host(), EditorDialogCode::SaveModified, fileName);
    if (answer == cmYes) return Save();
    if (answer == cmNo) {
        // With the flag cleared, a second call returns true without asking again.
        modified = false;
        return true;
    }
    return false;
}

}  // namespace yal::tui
