/*
 * Shows a help topic in a scrolling view and lets the user move along its cross references.
 * SwitchToTopic loads a topic, lays it out and scrolls to the top; following a reference goes
 * through it again with the target context. Drawing and mouse hits both turn a screen cell into a
 * text offset by way of layout_ and then ask CrossRefAt, so they agree on what lies where.
 * selected_ counts from 1, with 0 for none.
 */
#include "tui/help_viewer.hpp"

#include <algorithm>
#include <memory>

#include "platform/terminal/input_event.hpp"
#include "tui/program.hpp"
#include "tui/scroll_bar.hpp"

namespace yal::tui {

// The view keeps a reference to the file, which must therefore outlive it.
HelpTopicView::HelpTopicView(const Rect& bounds, ScrollBar* horizontal, ScrollBar* vertical, const HelpFile& file,
                             std::uint16_t context)
    : Scroller(bounds, horizontal, vertical), file_(file) {
    SwitchToTopic(context);
}

void HelpTopicView::SwitchToTopic(std::uint16_t context) {
    topic_ = file_.Topic(context);
    selected_ = topic_.crossRefs.empty() ? 0 : 1;
    Relayout();
    ScrollTo(0, 0);
}

void HelpTopicView::Relayout() {
    layout_ = LayoutTopic(topic_, size_.x);
    SetLimit(layout_.longestLine, static_cast<int>(layout_.lines.size()));
}

void HelpTopicView::ChangeBounds(const Rect& bounds) {
    // Compared before the base class changes size_. A new height alone keeps the line breaks, so
    // no new layout is needed.
    bool widthChanged = bounds.b.x - bounds.a.x != size_.x;
    Scroller::ChangeBounds(bounds);
    if (widthChanged) {
        Relayout();
        ScrollToSelected();
    }
}

int HelpTopicView::CrossRefAt(std::uint32_t offset) const {
    for (std::size_t i = 0; i < topic_.crossRefs.size(); ++i) {
        const HelpCrossRef& ref = topic_.crossRefs[i];
        // A reference at offset 10 with length 3 covers 10 to 12. Where references overlap, the
        // first in the list wins.
        if (offset >= ref.offset && offset - ref.offset < ref.length) return static_cast<int>(i) + 1;
    }
    return 0;
}

void HelpTopicView::Draw() {
    std::uint8_t normal = GetColor(1);
    std::uint8_t crossRef = GetColor(2);
    std::uint8_t selectedRef = GetColor(3);
    DrawBuffer buffer(size_.x);
    for (int row = 0; row < size_.y; ++row) {
        // The buffer is reused for each row, so it is blanked first; rows below the last line stay
        // blank.
        buffer.MoveChar(0, ' ', normal, size_.x);
        std::size_t line = static_cast<std::size_t>(delta.y + row);
        if (line < layout_.lines.size()) {
            const HelpLine& stretch = layout_.lines[line];
            for (int column = 0; column < size_.x; ++column) {
                std::uint32_t at = static_cast<std::uint32_t>(delta.x + column);
                if (at >= stretch.length) break;
                std::uint32_t offset = stretch.offset + at;
                int ref = CrossRefAt(offset);
                buffer.MoveChar(column, static_cast<std::uint8_t>(layout_.text[offset]),
                                ref == 0 ? normal : ref == selected_ ? selectedRef : crossRef, 1);
            }
        }
        WriteLine(0, row, size_.x, 1, buffer);
    }
}

void HelpTopicView::SelectCrossRef(int number) {
    selected_ = number;
    ScrollToSelected();
    DrawView();
}

// Brings the selected cross reference's start into view, moving as little as it takes.
void HelpTopicView::ScrollToSelected() {
    if (selected_ <= 0 || layout_.lines.empty()) return;
    const HelpCrossRef& ref = topic_.crossRefs[static_cast<std::size_t>(selected_ - 1)];
    std::size_t line = layout_.LineOf(ref.offset);
    int row = static_cast<int>(line);
    int column = static_cast<int>(ref.offset - layout_.lines[line].offset);
    // The bounds are the scroll positions that just show the row at the bottom and at the top.
    // With 16 rows and row 20, the range is 5 to 20: a delta of 0 becomes 5, 30 becomes 20, and 10
    // stays.
    int y = std::clamp(delta.y, row - size_.y + 1, row);
    int x = std::clamp(delta.x, column - size_.x + 1, column);
    if (x != delta.x || y != delta.y) ScrollTo(x, y);
}

void HelpTopicView::FollowSelected() {
    if (selected_ <= 0) return;
    // The target is passed by value, so it survives the replacement of topic_ that it came from.
    SwitchToTopic(topic_.crossRefs[static_cast<std::size_t>(selected_ - 1)].target);
}

void HelpTopicView::SelectAt(Point local, bool follow) {
    std::size_t line = static_cast<std::size_t>(delta.y + local.y);
    if (line >= layout_.lines.size()) return;
    std::uint32_t column = static_cast<std::uint32_t>(delta.x + local.x);
    // Clicks beyond the end of a line, like those below the last line, leave the selection alone.
    if (column >= layout_.lines[line].length) return;
    int ref = CrossRefAt(layout_.lines[line].offset + column);
    if (ref == 0) return;
    SelectCrossRef(ref);
    if (follow) FollowSelected();
}

void HelpTopicView::HandleEvent(Event& event) {
    Scroller::HandleEvent(event);
    namespace key = platform::key;
    int count = static_cast<int>(topic_.crossRefs.size());
    if (event.what == evKeyDown) {
        switch (event.keyCode) {
            case key::Tab:
                // With three references, 1 goes to 2 and 3 goes to 3 % 3 + 1 = 1. The count test
                // guards the division.
                if (count > 0) SelectCrossRef(selected_ % count + 1);
                break;
            case key::ShiftTab:
                if (count > 0) SelectCrossRef(selected_ <= 1 ? count : selected_ - 1);
                break;
            case key::Enter: FollowSelected(); break;
            // Other keys leave uncleared, so that another view can still handle them.
            default: return;
        }
        ClearEvent(event);
    } else if (event.what == evMouseDown) {
        SelectAt(MakeLocal(event.where), event.doubleClick);
        ClearEvent(event);
    }
}

HelpWindow::HelpWindow(const Rect& bounds, const HelpFile& file, std::uint16_t context)
    : Window(bounds, "Hilfe", wnNoNumber) {
    options |= ofCentered;
    ScrollBar* horizontal = StandardScrollBar(sbHorizontal | sbHandleKeyboard);
    ScrollBar* vertical = StandardScrollBar(sbVertical | sbHandleKeyboard);
    Rect inner = GetExtent();
    // Leaves the window's edge to the frame and scroll bars: a 70 by 18 window gives a 66 by 16
    // topic view.
    inner.Grow(-2, -1);
    topicView_ = Insert(std::make_unique<HelpTopicView>(inner, horizontal, vertical, file, context));
}

void HelpWindow::HandleEvent(Event& event) {
    // The base class goes first; an Esc it has already cleared does not close the window here.
    Window::HandleEvent(event);
    if (event.what == evKeyDown && event.keyCode == platform::key::Esc) {
        ClearEvent(event);
        Close();
    }
}

void ExecuteHelp(Program& program, const HelpFile& file, std::uint16_t context) {
    // In the program itself rather than on the desktop: F1 in an open menu shows the help
    // in front of the menu box. Centred when it is inserted.
    HelpWindow window(Rect(0, 0, HelpWindow::kWidth, HelpWindow::kHeight), file, context);
    // The window is a local object and ends with this function, after the modal run.
    program.ExecuteInFront(window);
}

}  // namespace yal::tui
