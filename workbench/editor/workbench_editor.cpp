/*
 * Extends the file editor in two ways. In font mode typing toggles single pins and commands that
 * would change the row layout are swallowed, so rows keep their length. When a file changed on
 * disk is saved over, TextOverChangedFile may adjust the text to keep a stored serial number, and
 * SavedAdjusted then reports the number it remembered in keptSerial_.
 */
#include "workbench/editor/workbench_editor.hpp"

#include "label/stored_serial_kept.hpp"
#include "platform/cp437.hpp"
#include "tui/editor/editor_commands.hpp"
#include "workbench/shell/message_boxes.hpp"

namespace yal::workbench {
namespace {

// Commands that would break or shorten the pin rows.
bool ChangesTheRowLayout(std::uint16_t command) {
    switch (command) {
        case tui::cmNewLine:
        case tui::cmBackSpace:
        case tui::cmDelChar:
        case tui::cmDelWord:
        case tui::cmDelStart:
        case tui::cmDelEnd:
        case tui::cmDelLine: return true;
        default: return false;
    }
}

}  // namespace

WorkbenchEditor::WorkbenchEditor(std::string_view name, const bool& fontMode)
    : tui::FileEditor(name), fontMode_(fontMode) {}

bool WorkbenchEditor::TypeCharacter(std::uint8_t character) {
    if (!fontMode_) return tui::FileEditor::TypeCharacter(character);
    // Zero and Escape toggle nothing and are reported as not taken.
    if (character == 0 || character == 0x1B) return false;
    TogglePinAtCursor();
    return true;
}

bool WorkbenchEditor::ExecuteCommand(std::uint16_t command, bool extend) {
    // True reports the command as done, although the text is left untouched.
    if (fontMode_ && ChangesTheRowLayout(command)) return true;
    return tui::FileEditor::ExecuteCommand(command, extend);
}

bool WorkbenchEditor::TogglePinAtCursor() {
    std::size_t at = cursor();
    if (at >= length()) return false;
    std::uint8_t shown = buffer().byteAt(at);
    // Line ends and any other byte that is not a pin stay as they are.
    if (shown != kUnsetPin && shown != kSetPin) return false;
    const char toggled = static_cast<char>(shown == kUnsetPin ? kSetPin : kUnsetPin);
    // One byte replaces one byte, so the columns after it do not shift.
    return ReplaceRange(at, at + 1, std::string_view(&toggled, 1));
}

std::string WorkbenchEditor::TextOverChangedFile(const std::string& asRead, const std::string& onDisk, std::string text) {
    // With 100 as read and still in the window but 103 on disk, the text goes out with 103 and
    // keptSerial_ becomes 103. A number typed by the user, such as 50, is written as typed.
    if (std::optional<std::int32_t> kept = label::KeepStoredSerialNumber(asRead, onDisk, text)) keptSerial_ = *kept;
    return text;
}

void WorkbenchEditor::SavedAdjusted() {
    tui::ViewHost* program = host();
    if (program == nullptr) return;
    MessageBox(*program, "\x03" + Cp437("Die höhere Seriennummer ") + std::to_string(keptSerial_) + " der Datei bleibt.",
               mfInformation | mfOKButton);
}

// A marked block takes precedence over the whole text.
std::string WorkbenchEditor::TextToPrint() const { return hasSelection() ? SelectedText() : Text(); }

}  // namespace yal::workbench
