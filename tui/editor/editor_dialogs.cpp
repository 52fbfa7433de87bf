/*
 * Builds the editor's dialogs, fills them from the dialog data, runs them through the host and
 * copies the input back. The four input dialogs take the same path: Centred places them, AddInput
 * makes the fields, the first field is selected, and after the modal run the fields are read while
 * the local dialog object still exists. A cancelled dialog leaves the data as it was. The replace
 * prompt takes no input; it only chooses its place and returns the answer.
 */
#include "tui/editor/editor_dialogs.hpp"

#include <memory>
#include <string>

#include "platform/cp437.hpp"
#include "tui/button.hpp"
#include "tui/cluster.hpp"
#include "tui/desktop.hpp"
#include "tui/dialog.hpp"
#include "tui/editor/editor_flags.hpp"
#include "tui/history.hpp"
#include "tui/input_line.hpp"
#include "tui/message_box.hpp"
#include "tui/static_text.hpp"
#include "tui/view_host.hpp"

namespace yal::tui {
namespace {

// A program without a desktop falls back to the whole screen group, so the dialogs can still be
// placed.
Rect DesktopArea(ViewHost& host) {
    if (host.desktop() != nullptr) return host.desktop()->GetExtent();
    return host.ScreenGroup().GetExtent();
}

// Halves the free space with integer division: a 44 by 12 dialog on an 80 by 23 desktop starts at
// column 18, row 5.
Rect Centred(ViewHost& host, int width, int height) {
    Rect area = DesktopArea(host);
    int left = (area.Width() - width) / 2;
    int top = (area.Height() - height) / 2;
    return Rect(left, top, left + width, top + height);
}

// History lists of the editor's dialogs.
constexpr std::uint16_t SearchTextHistory = 10;
// Kept apart from the search texts, so that each field offers only its own kind of entry.
constexpr std::uint16_t ReplacementHistory = 11;
constexpr std::uint16_t FileNameHistory = 101;

// The dialog owns the field, so the returned pointer holds only as long as the dialog does. The
// label is tied to the field, and a history other than 0 adds a three-column button directly to
// its right: a field ending at column 38 gets one at 38 to 40.
InputLine* AddInput(Dialog& dialog, const Rect& bounds, int maxLength, const std::string& text,
                    const Rect& labelBounds, const std::string& label, std::uint16_t history = 0) {
    auto* input = dialog.Insert(std::make_unique<InputLine>(bounds, maxLength));
    input->SetText(text);
    dialog.Insert(std::make_unique<Label>(labelBounds, label, input));
    if (history != 0)
        dialog.Insert(std::make_unique<History>(Rect(bounds.b.x, bounds.a.y, bounds.b.x + 3, bounds.b.y), input, history));
    return input;
}

void AddButtons(Dialog& dialog, const Rect& ok, const Rect& cancel, const char* okTitle = "O~K~") {
    dialog.Insert(std::make_unique<Button>(ok, okTitle, cmOK, bfDefault));
    dialog.Insert(std::make_unique<Button>(cancel, "Abbruch", cmCancel, bfNormal));
}

}  // namespace

std::uint16_t RunFindDialog(ViewHost& host, EditorDialogData& data) {
    Dialog dialog(Centred(host, 44, 12), "Suchen");
    InputLine* text = AddInput(dialog, Rect(3, 3, 38, 4), MaxSearchTextLength, data.findText, Rect(2, 2, 15, 3),
                               "suche ~T~ext ", SearchTextHistory);
    auto* boxes = dialog.Insert(std::make_unique<CheckBoxes>(
        Rect(3, 5, 41, 7), std::vector<std::string>{Cp437("~G~roß-u.Kleinschreibung beachten"), Cp437("nur ~W~örter")}));
    // The first box is bit 0 and the second bit 1, matching efCaseSensitive and efWholeWordsOnly,
    // so the order of the captions must follow the flags.
    boxes->SetValue(data.options & 0x0003);
    AddButtons(dialog, Rect(9, 9, 20, 11), Rect(24, 9, 35, 11));
    dialog.SetCurrent(text);
    std::uint16_t result = host.ExecuteDialog(dialog);
    if (result != cmCancel) {
        data.findText = text->text();
        // Only the two bits shown here are replaced: options 0x0106 with just the first box ticked
        // become 0x0105, and the prompt and backup bits survive.
        data.options = static_cast<std::uint16_t>((data.options & ~0x0003) | (boxes->value & 0x0003));
    }
    return result;
}

std::uint16_t RunReplaceDialog(ViewHost& host, EditorDialogData& data) {
    Dialog dialog(Centred(host, 44, 16), "Suchen und Ersetzen");
    InputLine* find = AddInput(dialog, Rect(3, 3, 38, 4), MaxSearchTextLength, data.findText, Rect(2, 2, 17, 3),
                               "gesuchter ~T~ext", SearchTextHistory);
    InputLine* replacement = AddInput(dialog, Rect(3, 6, 38, 7), MaxSearchTextLength, data.replaceText,
                                      Rect(2, 5, 15, 6), "~N~euer Text", ReplacementHistory);
    // Four boxes for bits 0 to 3, again in the order of the flags. With the initial shared flags
    // 0x0104 the mask leaves 0x0004, so only the third box starts out ticked.
    auto* boxes = dialog.Insert(std::make_unique<CheckBoxes>(
        Rect(3, 8, 41, 12),
        std::vector<std::string>{Cp437("~G~roß-u.Kleinschreibung beachten"), Cp437("Nur ~W~örter"),
                                 Cp437("~Z~eige Position an und J/N-Dialog"), Cp437("~A~lle ersetzen")}));
    boxes->SetValue(data.options & 0x000F);
    AddButtons(dialog, Rect(9, 13, 20, 15), Rect(25, 13, 36, 15));
    dialog.SetCurrent(find);
    std::uint16_t result = host.ExecuteDialog(dialog);
    if (result != cmCancel) {
        data.findText = find->text();
        data.replaceText = replacement->text();
        data.options = static_cast<std::uint16_t>((data.options & ~0x000F) | (boxes->value & 0x000F));
    }
    return result;
}

std::uint16_t RunGotoDialog(ViewHost& host, EditorDialogData& data) {
    Dialog dialog(Centred(host, 28, 8), "Gehe zu..");
    InputLine* line = AddInput(dialog, Rect(4, 3, 11, 4), 5, data.lineText, Rect(3, 2, 16, 3), "~Z~eile");
    InputLine* column = AddInput(dialog, Rect(16, 3, 23, 4), 5, data.columnText, Rect(15, 2, 26, 3), "~S~palte");
    AddButtons(dialog, Rect(2, 5, 13, 7), Rect(14, 5, 25, 7), " ~O~K");
    dialog.SetCurrent(line);
    std::uint16_t result = host.ExecuteDialog(dialog);
    if (result == cmOK) {
        // Both fields go back as typed, at most five characters each; turning them into numbers is
        // left to the caller.
        data.lineText = line->text();
        data.columnText = column->text();
    }
    return result;
}

std::uint16_t RunSaveAsDialog(ViewHost& host, EditorDialogData& data) {
    Dialog dialog(Centred(host, 50, 8), "Speichern als");
    InputLine* name = AddInput(dialog, Rect(3, 3, 44, 4), 79, data.fileName, Rect(2, 2, 10, 3), "~N~ame", FileNameHistory);
    AddButtons(dialog, Rect(12, 5, 23, 7), Rect(26, 5, 37, 7));
    dialog.SetCurrent(name);
    std::uint16_t result = host.ExecuteDialog(dialog);
    if (result != cmCancel) data.fileName = name->text();
    return result;
}

std::uint16_t RunReplacePrompt(ViewHost& host, const EditorDialogData& data) {
    constexpr int Width = 40, Height = 7;
    Rect area = DesktopArea(host);
    int desktopTop = host.desktop() != nullptr ? host.desktop()->MakeGlobal({0, 0}).y : 0;
    int left = (area.Width() - Width) / 2;
    // The box first covers desktop rows 1 to 7. The cursor row comes in screen coordinates, so the
    // desktop's top is taken off before comparing: with the desktop at screen row 1, a cursor at
    // row 9 gives 8 and moves the box, while row 10 gives 9 and leaves it. On a desktop 23 rows
    // high the moved box covers rows 14 to 20.
    Rect bounds(left, 1, left + Width, 1 + Height);
    // A box over the cursor or just above it moves to the bottom of the desktop.
    if (data.cursorRow - desktopTop <= bounds.b.y) bounds = Rect(left, area.b.y - 2 - Height, left + Width, area.b.y - 2);
    // The literal is split because E is a hex digit and would otherwise be read as part of the
    // \x03 escape.
    return MessageBoxRect(host, bounds, "\x03" "Ersetzen?", mfInformation | mfYesNoCancel);
}

}  // namespace yal::tui
