#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal/input_event.hpp"
#include "tui/editor/editor_dialog.hpp"
#include "tui/editor/text_editor.hpp"

namespace yal::tui::testing {

// Texts in tests mark the cursor with "|" and a marked block with "[" and "]".
inline void Load(TextEditor& editor, std::string_view marked) {
    std::string text;
    // npos means that no bracket was seen, as 0 is a valid start of a block.
    std::size_t cursor = 0, start = std::string::npos, end = std::string::npos;
    for (char c : marked) {
        // Marks are not added to the text, so its size so far is the offset they stand for:
        // "x[ab|]c" gives "xabc" with start 1 and cursor and end 3.
        if (c == '|') cursor = text.size();
        else if (c == '[') start = text.size();
        else if (c == ']') end = text.size();
        else text += c;
    }
    if (!editor.SetText(text)) return;
    if (start != std::string::npos)
        editor.SetSelection(start, end, cursor == start);
    else
        editor.SetCursor(cursor);
}

inline std::string Show(const TextEditor& editor) {
    std::string text = editor.Text();
    std::string out;
    // Runs one past the last byte so that marks at the end of the text are written. At equal
    // offsets the order is "[", "|", "]", so expected strings need the cursor inside the brackets.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (editor.hasSelection() && i == editor.selectionStart()) out += '[';
        if (i == editor.cursor()) out += '|';
        if (editor.hasSelection() && i == editor.selectionEnd()) out += ']';
        if (i < text.size()) out += text[i];
    }
    return out;
}

// Keys as the keyboard sends them.
inline platform::InputEvent Key(std::uint16_t code, std::uint8_t shiftState = 0) {
    return platform::InputEvent::Key(code, shiftState);
}
inline platform::InputEvent Ctrl(char letter) {
    // The scan codes of the letter keys on a PC keyboard.
    static const std::uint8_t scan[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
                                          0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
    // Only "A" to "Z" are valid, since the index goes into the table unchecked. Ctrl('Y') has
    // index 24 and gives 1519h.
    int index = letter - 'A';
    return Key(static_cast<std::uint16_t>(scan[index] << 8 | (index + 1)), platform::shift::Ctrl);
}
inline platform::InputEvent Shifted(std::uint16_t code) { return Key(code, platform::shift::LeftShift); }

// Records every dialog the editor asks for and answers from a script.
struct DialogRecorder {
    struct Call {
        EditorDialogCode code;
        EditorDialogData data;
    };
    std::vector<Call> calls;
    std::vector<std::uint16_t> answers;   // taken in order; afterwards cmCancel
    EditorDialogData reply;               // copied into the data of asking dialogs
    bool replyUsed = false;

    DialogRecorder() {
        // The handler captures this, so the recorder must stay where it is until its destructor
        // removes the handler.
        SetEditorDialog([this](EditorDialogCode code, EditorDialogData& data) {
            calls.push_back({code, data});
            if (replyUsed) {
                if (code == EditorDialogCode::Find || code == EditorDialogCode::Replace) {
                    data.findText = reply.findText;
                    data.replaceText = reply.replaceText;
                    data.options = reply.options;
                }
                if (code == EditorDialogCode::GotoLine) {
                    data.lineText = reply.lineText;
                    data.columnText = reply.columnText;
                }
                if (code == EditorDialogCode::SaveAs) data.fileName = reply.fileName;
            }
            // The explicit type matches the other return, as the lambda's return type is deduced.
            if (answers.empty()) return std::uint16_t{11};
            std::uint16_t answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        });
    }
    ~DialogRecorder() { SetEditorDialog({}); }
    std::vector<EditorDialogCode> codes() const {
        std::vector<EditorDialogCode> out;
        for (const Call& call : calls) out.push_back(call.code);
        return out;
    }
};

}  // namespace yal::tui::testing
