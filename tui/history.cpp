/*
 * Remembers what was entered in input lines and lets the user fetch an earlier text from a
 * drop-down list. A History button records its line's text in the shared store, runs a modal
 * HistoryWindow over the list with its number and copies the selection back when the window ends
 * with cmOK. Inside the window a HistoryViewer reads the store by index and ends the modal run.
 * Recording has to come before the window is built, because the viewer takes its range once, in
 * its constructor.
 */
#include "tui/history.hpp"

#include <algorithm>

#include "platform/terminal/input_event.hpp"
#include "tui/input_line.hpp"
#include "tui/scroll_bar.hpp"

namespace yal::tui {

namespace key = platform::key;

// Erasing equal entries before inserting at the front keeps the list free of duplicates; a 21st
// entry pushes out the oldest. An empty text is refused before lists_[id] could create a list.
// text must not refer to an element of this list, since the erase would change it.
void HistoryStore::Add(std::uint16_t id, const std::string& text) {
    if (text.empty()) return;
    auto& list = lists_[id];
    list.erase(std::remove(list.begin(), list.end(), text), list.end());
    list.insert(list.begin(), text);
    if (list.size() > kMaxEntries) list.resize(kMaxEntries);
}

int HistoryStore::Count(std::uint16_t id) const {
    auto it = lists_.find(id);
    return it == lists_.end() ? 0 : static_cast<int>(it->second.size());
}

// An unknown number or index gives an empty string; as Add stores no empty text, that can't be
// mistaken for an entry.
std::string HistoryStore::Entry(std::uint16_t id, int index) const {
    auto it = lists_.find(id);
    if (it == lists_.end() || index < 0 || index >= static_cast<int>(it->second.size())) return {};
    return it->second[static_cast<std::size_t>(index)];
}

HistoryStore& Histories() {
    static HistoryStore store;
    return store;
}

HistoryViewer::HistoryViewer(const Rect& bounds, ScrollBar* h, ScrollBar* v, std::uint16_t historyId)
    : ListViewer(bounds, 1, h, v), historyId_(historyId) {
    SetRange(Histories().Count(historyId));
    if (range > 0) FocusItem(0);
}

std::string HistoryViewer::GetText(int item, int maxLength) const {
    std::string text = Histories().Entry(historyId_, item);
    return static_cast<int>(text.size()) > maxLength ? text.substr(0, static_cast<std::size_t>(std::max(0, maxLength))) : text;
}

// Enter and the double click are caught before ListViewer, which would answer the double click
// with a broadcast instead of ending the window. Space still goes there.
void HistoryViewer::HandleEvent(Event& event) {
    if ((event.what == evMouseDown && event.doubleClick) ||
        (event.what == evKeyDown && event.keyCode == key::Enter)) {
        EndModal(cmOK);
        ClearEvent(event);
        return;
    }
    if (event.what == evKeyDown && event.keyCode == key::Esc) {
        EndModal(cmCancel);
        ClearEvent(event);
        return;
    }
    ListViewer::HandleEvent(event);
}

HistoryWindow::HistoryWindow(const Rect& bounds, std::uint16_t historyId) : Window(bounds, "", wnNoNumber) {
    flags = wfClose;
    options &= static_cast<std::uint16_t>(~ofTileable);
    state &= static_cast<std::uint16_t>(~sfShadow);
    auto* bar = StandardScrollBar(sbVertical | sbHandleKeyboard);
    Rect r = GetExtent();
    r.Grow(-1, -1);
    viewer_ = Insert(std::make_unique<HistoryViewer>(r, nullptr, bar, historyId));
}

std::string HistoryWindow::Selection() const {
    if (viewer_->range == 0) return {};
    return viewer_->GetText(viewer_->focused, 255);
}

void HistoryWindow::HandleEvent(Event& event) {
    if (event.what == evMouseDown && !MouseInView(event.where)) {
        EndModal(cmCancel);
        ClearEvent(event);
        return;
    }
    Window::HandleEvent(event);
}

History::History(const Rect& bounds, InputLine* link, std::uint16_t historyId)
    : View(bounds), link_(link), historyId_(historyId) {
    // InputLine::HandleKey leaves Down alone, so the button can pick it up after the focused line.
    options |= ofPostProcess;
    eventMask |= evBroadcast;
}

void History::Draw() {
    DrawBuffer b(size_.x);
    b.MoveChar(0, ' ', GetColor(2), size_.x);
    b.MoveChar(0, 0xDE, GetColor(2), 1);
    b.MoveChar(1, 0x19, GetColor(1), 1);
    b.MoveChar(size_.x - 1, 0xDD, GetColor(2), 1);
    WriteLine(0, 0, size_.x, size_.y, b);
}

void History::RecordHistory() {
    if (link_ != nullptr) Histories().Add(historyId_, link_->text());
}

void History::OpenList() {
    if (link_ == nullptr || owner_ == nullptr) return;
    if (!link_->Focused()) link_->Select();
    RecordHistory();
    // The window's frame surrounds the line: a line at (20,5)-(40,6) gives (19,4)-(41,13), with
    // seven rows inside, before the cut to the owner's interior.
    Rect r = link_->GetBounds();
    r.a.x -= 1;
    r.b.x += 1;
    r.a.y -= 1;
    r.b.y += 7;
    Rect inside = owner_->GetExtent();
    inside.Grow(-1, -1);
    r = r.Intersect(inside);
    // Two rows and columns go to the frame, so less than 3 leaves no room for an entry.
    if (r.Height() < 3 || r.Width() < 3) return;
    HistoryWindow window(r, historyId_);
    if (owner_->ExecView(window) == cmOK) {
        link_->SetText(window.Selection());
        link_->Select();
    }
}

void History::HandleEvent(Event& event) {
    View::HandleEvent(event);
    if (event.what == evMouseDown) {
        ClearEvent(event);
        OpenList();
    } else if (event.what == evKeyDown && event.keyCode == key::Down && link_ != nullptr && link_->Focused()) {
        ClearEvent(event);
        OpenList();
    } else if (event.what == evBroadcast && event.command == cmRecordHistory) {
        // The broadcast is not cleared, so other history buttons can record their lines too.
        RecordHistory();
    }
}

}  // namespace yal::tui
