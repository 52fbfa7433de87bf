/*
 * Edits one line of text in a field that scrolls sideways. Keys, mouse presses and pastes change
 * the text, the cursor and the selection through a few small primitives, which neither scroll nor
 * draw. HandleEvent therefore follows them with AdjustFirstPos and DrawView. Positions count
 * characters from 0 to Length(), and the selection is the half-open range from selStart_ to
 * selEnd_, empty when both are equal.
 */
#include "tui/input_line.hpp"

#include "platform/terminal/input_event.hpp"

namespace yal::tui {

namespace key = platform::key;

namespace {
constexpr std::uint16_t kCtrlY = 0x1519;
constexpr std::uint8_t kLeftArrow = 0x11;
constexpr std::uint8_t kRightArrow = 0x10;
}  // namespace

InputLine::InputLine(const Rect& bounds, int maxLength) : View(bounds), maxLength_(std::max(0, maxLength)) {
    state |= sfCursorVis;
    options |= ofSelectable | ofFirstClick;
    eventMask |= evPaste;
    // Column 0 is kept for the left scroll arrow, so the text starts in column 1.
    SetCursor(1, 0);
}

void InputLine::SetText(std::string text) {
    if (static_cast<int>(text.size()) > maxLength_) text.resize(static_cast<std::size_t>(maxLength_));
    data_ = std::move(text);
    SelectAll(true);
}

// Enabling puts the cursor behind the last character, so a long text shows its end; disabling
// returns to the start. With 15 characters in a field 12 wide, 10 are visible, firstPos_ becomes
// 15 - 10 + 1 = 6 and the cursor stands in column 10.
void InputLine::SelectAll(bool enable) {
    selStart_ = 0;
    selEnd_ = enable ? Length() : 0;
    curPos_ = selEnd_;
    anchor_ = 0;
    firstPos_ = 0;
    AdjustFirstPos();
    DrawView();
}

// Scrolls by the least amount that brings the cursor back into the visible part, then sets the
// screen cursor. It must run after a change of curPos_ or of the text, or the two drift apart.
void InputLine::AdjustFirstPos() {
    int visible = std::max(1, size_.x - 2);
    if (curPos_ < firstPos_) firstPos_ = curPos_;
    if (curPos_ - firstPos_ >= visible) firstPos_ = curPos_ - visible + 1;
    firstPos_ = std::clamp(firstPos_, 0, std::max(0, Length()));
    SetCursor(curPos_ - firstPos_ + 1, 0);
}

void InputLine::Draw() {
    std::uint8_t color = GetColor(1);
    int visible = std::max(0, size_.x - 2);
    DrawBuffer b(size_.x);
    b.MoveChar(0, ' ', color, size_.x);
    // Starting substr behind the end of the text would throw, hence the test.
    if (firstPos_ < Length())
        b.MoveStr(1, std::string_view(data_).substr(static_cast<std::size_t>(firstPos_), static_cast<std::size_t>(visible)), color);
    if (firstPos_ > 0) b.MoveChar(0, kLeftArrow, GetColor(3), 1);
    if (Length() - firstPos_ > visible) b.MoveChar(size_.x - 1, kRightArrow, GetColor(3), 1);
    if (Focused()) {
        // Changes just the attributes of cells already written, so it has to follow MoveStr. The
        // loop is limited to the visible part of the selection.
        for (int i = std::max(selStart_, firstPos_); i < selEnd_ && i - firstPos_ < visible; ++i)
            b.PutAttribute(i - firstPos_ + 1, GetColor(2));
    }
    WriteLine(0, 0, size_.x, 1, b);
}

void InputLine::SetState(std::uint16_t flag, bool enable) {
    View::SetState(flag, enable);
    // Losing the focus drops the selection and scrolls back to the start of the text.
    if (flag == sfFocused) SelectAll(enable);
}

// Leaves the cursor where the selection began, with an empty selection; without a selection
// nothing changes.
void InputLine::DeleteSelection() {
    if (selStart_ >= selEnd_) return;
    data_.erase(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selEnd_ - selStart_));
    curPos_ = selStart_;
    selEnd_ = selStart_;
}

// Overwriting at the end of the text turns into inserting. A full line drops an inserted character
// silently, but a selection removed first has already made room.
void InputLine::InsertChar(std::uint8_t character) {
    DeleteSelection();
    bool overwrite = GetState(sfCursorIns) && curPos_ < Length();
    if (overwrite) {
        data_[static_cast<std::size_t>(curPos_)] = static_cast<char>(character);
    } else {
        if (Length() >= maxLength_) return;
        data_.insert(data_.begin() + curPos_, static_cast<char>(character));
    }
    ++curPos_;
    selStart_ = selEnd_ = curPos_;
}

void InputLine::MoveCursor(int to, bool extend) {
    to = std::clamp(to, 0, Length());
    if (extend) {
        // The anchor is the fixed end while the selection grows or shrinks. Extending from 3 to 5
        // selects 3 to 5; going on to 2 selects 2 to 3, since the anchor stays at 3.
        if (selStart_ == selEnd_) anchor_ = curPos_;
        selStart_ = std::min(anchor_, to);
        selEnd_ = std::max(anchor_, to);
    } else {
        selStart_ = selEnd_ = to;
    }
    curPos_ = to;
}

bool InputLine::HandleKey(const Event& event) {
    bool extend = (event.shiftState & (platform::shift::LeftShift | platform::shift::RightShift)) != 0 &&
                  event.CharCode() == 0;
    // Skips blanks, then the word before them: from the end of "ab cd  " at 7 it passes 5 and
    // stops at 3.
    auto wordLeft = [&] {
        int p = curPos_;
        while (p > 0 && data_[static_cast<std::size_t>(p - 1)] == ' ') --p;
        while (p > 0 && data_[static_cast<std::size_t>(p - 1)] != ' ') --p;
        return p;
    };
    auto wordRight = [&] {
        int p = curPos_;
        while (p < Length() && data_[static_cast<std::size_t>(p)] != ' ') ++p;
        while (p < Length() && data_[static_cast<std::size_t>(p)] == ' ') ++p;
        return p;
    };
    switch (event.keyCode) {
        case key::Left: MoveCursor(curPos_ - 1, extend); return true;
        case key::Right: MoveCursor(curPos_ + 1, extend); return true;
        case key::Home: MoveCursor(0, extend); return true;
        case key::End: MoveCursor(Length(), extend); return true;
        case key::CtrlLeft: MoveCursor(wordLeft(), extend); return true;
        case key::CtrlRight: MoveCursor(wordRight(), extend); return true;
        case key::Backspace:
            // Without a selection the neighbouring character becomes one, so DeleteSelection
            // serves both cases. The key counts as handled even when there was nothing to delete.
            if (selStart_ == selEnd_ && curPos_ > 0) {
                selStart_ = curPos_ - 1;
                selEnd_ = curPos_;
            }
            DeleteSelection();
            return true;
        case key::Del:
            if (selStart_ == selEnd_ && curPos_ < Length()) {
                selStart_ = curPos_;
                selEnd_ = curPos_ + 1;
            }
            DeleteSelection();
            return true;
        case key::Ins: SetState(sfCursorIns, !GetState(sfCursorIns)); return true;
        case kCtrlY:
            data_.clear();
            // Cursor and selection still hold positions in the old text and must go back to 0.
            MoveCursor(0, false);
            return true;
        default: break;
    }
    std::uint8_t c = event.CharCode();
    // Alt combinations are refused, so the event stays uncleared for other views.
    if (c >= ' ' && !(event.shiftState & platform::shift::Alt) && c != 0x7F) {
        InsertChar(c);
        return true;
    }
    return false;
}

// Undoes the shift by the arrow column: with firstPos_ 6, a press in column 3 means position 8.
// Places outside the text are clamped to its ends.
int InputLine::MousePos(const Event& event) const {
    Point m = MakeLocal(event.where);
    return std::clamp(firstPos_ + m.x - 1, 0, Length());
}

void InputLine::HandleEvent(Event& event) {
    View::HandleEvent(event);
    if (event.what == evMouseDown) {
        Point m = MakeLocal(event.where);
        if (m.x == 0 && firstPos_ > 0) {
            --firstPos_;
        } else if (m.x == size_.x - 1 && Length() - firstPos_ > size_.x - 2) {
            ++firstPos_;
        } else {
            MoveCursor(MousePos(event), false);
            anchor_ = curPos_;
            // Follows the mouse in a loop of its own until the button is released; when input ends
            // it leaves at once.
            do {
                GetEvent(event);
                if (InputEnded()) return;
                if (event.what & (evMouseMove | evMouseAuto)) MoveCursor(MousePos(event), true);
            } while (event.what != evMouseUp);
        }
        AdjustFirstPos();
        DrawView();
        // After a drag, event holds the release that ended the loop, and that is what gets cleared
        // here.
        ClearEvent(event);
    } else if (event.what == evKeyDown && Focused()) {
        if (HandleKey(event)) {
            AdjustFirstPos();
            DrawView();
            ClearEvent(event);
        }
    } else if (event.what == evPaste && Focused()) {
        InsertPasted(event.pastedText);
        AdjustFirstPos();
        DrawView();
        ClearEvent(event);
    }
}

// Going through InsertChar gives pasted text the rules of typing: the first character replaces the
// selection, and in insert mode those beyond maxLength_ are dropped.
void InputLine::InsertPasted(std::string_view text) {
    // One line holds the first line of the text; tabs become blanks.
    for (char c : text.substr(0, text.find('\r'))) InsertChar(c == '\t' ? ' ' : static_cast<std::uint8_t>(c));
}

}  // namespace yal::tui
