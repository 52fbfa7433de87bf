#pragma once

#include <string>
#include <string_view>

#include "tui/view.hpp"

namespace yal::tui {

// A one-line text field of at most maxLength characters (CP437) that scrolls
// horizontally. Taking the focus selects the whole text, so typing replaces it.
// Palette: 1 normal, 2 selected text, 3 scroll arrows.
class InputLine : public View {
public:
    InputLine(const Rect& bounds, int maxLength);

    void Draw() override;
    void HandleEvent(Event& event) override;
    void SetState(std::uint16_t flag, bool enable) override;
    std::string_view GetPalette() const override { return "\x13\x14\x15"; }

    const std::string& text() const { return data_; }
    // Replaces the text (cut at the maximum length) and selects all of it.
    void SetText(std::string text);
    void SelectAll(bool enable);
    int maxLength() const { return maxLength_; }
    int cursorPos() const { return curPos_; }
    int firstPos() const { return firstPos_; }
    int selectionStart() const { return selStart_; }
    int selectionEnd() const { return selEnd_; }

private:
    bool HandleKey(const Event& event);
    void DeleteSelection();
    void InsertChar(std::uint8_t character);
    void InsertPasted(std::string_view text);
    void MoveCursor(int to, bool extend);
    void AdjustFirstPos();
    int MousePos(const Event& event) const;
    int Length() const { return static_cast<int>(data_.size()); }

    std::string data_;
    int maxLength_;
    int curPos_ = 0;
    int firstPos_ = 0;
    int selStart_ = 0;
    int selEnd_ = 0;
    int anchor_ = 0;
};

}  // namespace yal::tui
