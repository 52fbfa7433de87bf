#pragma once

#include <string>
#include <vector>

#include "tui/view.hpp"

namespace yal::tui {

class ScrollBar;

// A list of items in one or several columns with a focused item, kept in view and in step
// with its scroll bars. Space or a double click selects the focused item.
// Palette: 1 normal, 2 focused, 3 selected, 4 divider.
class ListViewer : public View {
public:
    ListViewer(const Rect& bounds, int numCols, ScrollBar* hScrollBar, ScrollBar* vScrollBar);

    virtual std::string GetText(int item, int maxLength) const = 0;
    virtual bool IsSelected(int item) const { return item == focused; }
    // Announces the choice to the owner (cmListItemSelected with this view).
    virtual void SelectItem(int item);
    virtual void FocusItem(int item);
    // Incremental search and similar: sees every key first; true consumes it.
    virtual bool SearchKey(const Event& event);
    void FocusItemNum(int item);
    void SetRange(int newRange);

    void Draw() override;
    void HandleEvent(Event& event) override;
    void SetState(std::uint16_t flag, bool enable) override;
    void ChangeBounds(const Rect& bounds) override;
    // In a dialog the list colours of the dialog; in a window its scroller colours.
    std::string_view GetPalette() const override;

    int numCols;
    int topItem = 0;
    int focused = 0;
    int range = 0;
    ScrollBar* hScrollBar;
    ScrollBar* vScrollBar;

protected:
    // The cells from one column's start to the next one's; the divider is the last.
    virtual int ColumnWidth() const { return std::max(1, size_.x / std::max(1, numCols)); }

private:
    int ItemAt(Point local) const;
    int PageSize() const { return std::max(1, size_.y * numCols); }
    void UpdateScrollBars();
    bool MoveByKey(const Event& event);
};

// A list viewer over a list of texts (CP437), with incremental search by typed prefix.
class ListBox : public ListViewer {
public:
    ListBox(const Rect& bounds, int numCols, ScrollBar* vScrollBar);

    void NewList(std::vector<std::string> items);
    const std::vector<std::string>& list() const { return items_; }
    std::string GetText(int item, int maxLength) const override;
    bool SearchKey(const Event& event) override;
    const std::string& searchText() const { return search_; }

private:
    std::vector<std::string> items_;
    std::string search_;
};

}  // namespace yal::tui
