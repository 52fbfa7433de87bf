#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tui/list_viewer.hpp"
#include "tui/window.hpp"

namespace yal::tui {

class InputLine;

// The texts entered in input lines, one list per history number, kept for the whole run.
// The newest entry comes first; an entry entered again moves to the front.
class HistoryStore {
public:
    static constexpr std::size_t kMaxEntries = 20;
    void Add(std::uint16_t id, const std::string& text);
    int Count(std::uint16_t id) const;
    std::string Entry(std::uint16_t id, int index) const;
    void Clear() { lists_.clear(); }

private:
    std::map<std::uint16_t, std::vector<std::string>> lists_;
};

// The store every history button of the program uses.
HistoryStore& Histories();

// The list of a history number inside the history window.
class HistoryViewer : public ListViewer {
public:
    HistoryViewer(const Rect& bounds, ScrollBar* hScrollBar, ScrollBar* vScrollBar, std::uint16_t historyId);
    std::string GetText(int item, int maxLength) const override;
    void HandleEvent(Event& event) override;
    std::string_view GetPalette() const override { return "\x06\x07\x07\x06"; }

private:
    std::uint16_t historyId_;
};

// The small window that drops down under an input line with its history.
class HistoryWindow : public Window {
public:
    HistoryWindow(const Rect& bounds, std::uint16_t historyId);
    std::string Selection() const;
    void HandleEvent(Event& event) override;
    std::string_view GetPalette() const override { return "\x13\x13\x15\x18\x19\x13\x14"; }

private:
    HistoryViewer* viewer_;
};

// The button right of an input line ("▐↓▌"): a click, or Down in the input line, opens
// the history window; the entry chosen replaces the input line's text. When the dialog is
// accepted the input line's text is added to the history. Palette: 1 arrow, 2 sides.
class History : public View {
public:
    History(const Rect& bounds, InputLine* link, std::uint16_t historyId);
    void Draw() override;
    void HandleEvent(Event& event) override;
    std::string_view GetPalette() const override { return "\x16\x17"; }
    void RecordHistory();
    std::uint16_t historyId() const { return historyId_; }

private:
    void OpenList();
    InputLine* link_;
    std::uint16_t historyId_;
};

}  // namespace yal::tui
