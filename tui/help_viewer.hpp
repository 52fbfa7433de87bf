#pragma once

#include <cstdint>

#include "tui/help_file.hpp"
#include "tui/help_layout.hpp"
#include "tui/scroller.hpp"
#include "tui/window.hpp"

namespace yal::tui {

class Program;

// The view of one help topic, laid out to its width. Tab and Shift-Tab select the next and
// the previous cross reference (wrapping around), Enter or a double click follows the
// selected one, a click selects the one under the mouse; the scroll bars take the rest of
// the keys. Palette: 1 text, 2 cross reference, 3 selected cross reference.
class HelpTopicView : public Scroller {
public:
    HelpTopicView(const Rect& bounds, ScrollBar* horizontal, ScrollBar* vertical, const HelpFile& file,
                  std::uint16_t context);

    // Loads the topic of a help context, selects its first cross reference and shows its top.
    void SwitchToTopic(std::uint16_t context);

    void Draw() override;
    void HandleEvent(Event& event) override;
    void ChangeBounds(const Rect& bounds) override;
    std::string_view GetPalette() const override { return "\x06\x07\x08"; }

    const HelpTopic& topic() const { return topic_; }
    const HelpLayout& layout() const { return layout_; }
    // The selected cross reference, counted from 1; 0 when the topic has none.
    int selected() const { return selected_; }

private:
    void Relayout();
    void SelectCrossRef(int number);
    void FollowSelected();
    void ScrollToSelected();
    // The cross reference (from 1) under a text offset, or 0.
    int CrossRefAt(std::uint32_t offset) const;
    void SelectAt(Point local, bool follow);

    const HelpFile& file_;
    HelpTopic topic_;
    HelpLayout layout_;
    int selected_ = 0;
};

// The help window: "Hilfe", no number, the topic view two columns and one row in from each
// side with both scroll bars. Its palette is the application palette's last eight entries
// (64..71): frame passive, frame active, frame icons, scroll bar page, scroll bar controls,
// text, cross reference, selected cross reference. Esc closes it.
class HelpWindow : public Window {
public:
    static constexpr int kWidth = 70;
    static constexpr int kHeight = 18;

    HelpWindow(const Rect& bounds, const HelpFile& file, std::uint16_t context);
    HelpTopicView* topicView() const { return topicView_; }

    void HandleEvent(Event& event) override;
    std::string_view GetPalette() const override { return "\x40\x41\x42\x43\x44\x45\x46\x47"; }

private:
    HelpTopicView* topicView_;
};

// Shows the topic of a help context in the help window, modally, centred on the screen and
// in front of everything, an open menu included.
void ExecuteHelp(Program& program, const HelpFile& file, std::uint16_t context);

}  // namespace yal::tui
