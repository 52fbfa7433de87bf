#pragma once

#include <string>
#include <vector>

#include "tui/view.hpp"

namespace yal::tui {

// Text in a dialog, broken into lines at word ends: a line that begins with character 3 is
// centred, character 13 (or a line feed) starts a new line. Palette: 1 text.
class StaticText : public View {
public:
    StaticText(const Rect& bounds, std::string text);
    void Draw() override;
    std::string_view GetPalette() const override { return "\x06"; }
    virtual std::string GetText() const { return text_; }
    void SetText(std::string text);
    // The lines as drawn in a given width, each with its left column.
    static std::vector<std::pair<int, std::string>> Layout(std::string_view text, int width);

private:
    std::string text_;
};

// The caption of a control: its hot letter and a click select the linked control, and it
// lights up while that control has the focus. Palette: 1 normal, 2 selected, 3 short-cut.
class Label : public StaticText {
public:
    Label(const Rect& bounds, std::string text, View* link);
    void Draw() override;
    void HandleEvent(Event& event) override;
    std::string_view GetPalette() const override { return "\x07\x08\x09"; }
    View* link() const { return link_; }

private:
    std::string caption_;
    View* link_;
    bool light_ = false;
};

}  // namespace yal::tui
