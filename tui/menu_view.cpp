/*
 * Runs the menu bar and the boxes that drop from it. MenuBar::HandleEvent opens the bar, whose
 * modal loop drops a MenuBox for the current entry; a box has its own loop and may open further
 * boxes, so nested menus are nested calls. A box answers with a MenuOutcome, which passes up
 * through the boxes to the bar and becomes a command number there, 0 meaning that nothing was
 * chosen. The chosen command is posted after the loops have ended. Bar and boxes share the Menu
 * structures, where current holds the highlighted entry.
 */
#include "tui/menu_view.hpp"

#include <optional>

#include "platform/terminal/input_event.hpp"
#include "tui/group.hpp"
#include "tui/view_host.hpp"

namespace yal::tui {

namespace key = platform::key;

namespace {

// Boxes go into the screen's group where there is a host, so they aren't confined to the group
// that holds the bar.
Group* MenuHost(View& view) {
    if (ViewHost* program = view.host()) return &program->ScreenGroup();
    return view.owner();
}

// Searches depth first and returns the first match, even a disabled one, so callers must check
// ItemEnabled. Separators and items with command 0 can't match.
MenuItem* FindShortcutIn(Menu& menu, std::uint16_t keyCode) {
    for (MenuItem& item : menu.items) {
        if (item.IsSubmenu()) {
            if (MenuItem* found = FindShortcutIn(*item.subMenu, keyCode)) return found;
        } else if (!item.IsSeparator() && item.keyCode == keyCode && item.command != 0) {
            return &item;
        }
    }
    return nullptr;
}

// Runs a box as the modal view of its host for the time of the call.
template <class Body>
auto WithModal(View& view, Body body) {
    ViewHost* program = view.host();
    if (program != nullptr) program->PushModal(&view);
    // The result is kept in a variable so that the view is popped before the caller sees it.
    auto result = body();
    if (program != nullptr) program->PopModal(&view);
    return result;
}

}  // namespace

MenuView::MenuView(const Rect& bounds, Menu* menu) : View(bounds), menu_(menu) {
    eventMask |= evBroadcast;
}

// Help follows the highlighted entry; the view's own context serves when there is none.
std::uint16_t MenuView::GetHelpCtx() const {
    const MenuItem* item = menu_ != nullptr ? menu_->CurrentItem() : nullptr;
    return item != nullptr ? item->helpCtx : helpCtx;
}

// Command 0 skips the command check, which keeps submenus selectable though they carry no command
// of their own.
bool MenuView::ItemEnabled(const MenuItem& item) const {
    return !item.disabled && !item.IsSeparator() && (item.command == 0 || CommandEnabled(item.command));
}

void MenuView::ItemColors(const MenuItem& item, bool selected, std::uint8_t& normal, std::uint8_t& hot) const {
    bool enabled = ItemEnabled(item);
    if (selected) {
        normal = GetColor(enabled ? 4 : 5);
        hot = GetColor(enabled ? 6 : 5);
    } else {
        normal = GetColor(enabled ? 1 : 2);
        hot = GetColor(enabled ? 3 : 2);
    }
}

// Letter 0 means no letter, as when GetAltChar finds none, and gives -1 like a failed search.
int MenuView::FindHotLetter(std::uint8_t letter) const {
    if (letter == 0 || menu_ == nullptr) return -1;
    letter = UpperCaseChar(letter);
    for (std::size_t i = 0; i < menu_->items.size(); ++i)
        if (!menu_->items[i].IsSeparator() && HotKey(menu_->items[i].name) == letter) return static_cast<int>(i);
    return -1;
}

// Walks in the direction of step, wrapping at the ends and passing over separators. Starting at -1
// with step 1 finds the first usable entry, starting at n with step -1 the last. An empty menu
// gives -1; one with nothing but separators gives from back.
int MenuView::StepItem(int from, int step) const {
    int n = static_cast<int>(menu_->items.size());
    if (n == 0) return -1;
    int i = from;
    for (int tries = 0; tries < n; ++tries) {
        // The remainder of a negative number is negative in C++, so n is added and the remainder
        // taken again: with n = 5, going back from 0 gives -1, then 4.
        i = ((i + step) % n + n) % n;
        if (!menu_->items[static_cast<std::size_t>(i)].IsSeparator()) return i;
    }
    return from;
}

// ---- MenuBox

MenuBox::MenuBox(const Rect& bounds, Menu* menu, MenuView* parent) : MenuView(bounds, menu), parent_(parent) {
    state |= sfShadow;
}

// The widest entry sets the width, with a minimum of 10. A name of 4 cells with a param of 6 needs
// 2 + 4 + 2 + 2 + 6 = 16. The height is one row per entry and two for the frame.
Rect MenuBox::BoundsFor(const Menu& menu, Point topLeft, Rect screen) {
    int width = 10;
    for (const MenuItem& item : menu.items) {
        if (item.IsSeparator()) continue;
        int w = 2 + CStrLen(item.name) + 2;
        if (item.IsSubmenu())
            w += 2;
        else if (!item.param.empty())
            w += 2 + static_cast<int>(item.param.size());
        width = std::max(width, w);
    }
    int height = static_cast<int>(menu.items.size()) + 2;
    Rect r(topLeft, topLeft + Point{width, height});
    // The right edge is corrected before the left, so a box wider than the screen keeps its left
    // edge visible.
    if (r.b.x > screen.b.x) r.Move(screen.b.x - r.b.x, 0);
    if (r.a.x < screen.a.x) r.Move(screen.a.x - r.a.x, 0);
    // Moves the box up until it fits: 8 rows starting at row 20 of 25 go to row 17. A box taller
    // than the screen starts at its top row.
    if (r.b.y > screen.b.y) r.Move(0, std::max(screen.a.y, screen.b.y - height) - r.a.y);
    return r;
}

// Keeps the size and ignores the change in the owner's size; the box is just moved to stay inside.
void MenuBox::CalcBounds(Rect& bounds, Point) const {
    bounds = owner() != nullptr ? MovedInside(GetBounds(), owner()->size()) : GetBounds();
}

void MenuBox::Draw() {
    std::uint8_t frame = GetColor(1);
    int w = size_.x;
    DrawBuffer b(w);
    b.MoveChar(0, 0xC4, frame, w);
    b.PutChar(0, 0xDA);
    b.PutChar(w - 1, 0xBF);
    WriteLine(0, 0, w, 1, b);
    // One buffer serves all rows, so each row has to overwrite it from edge to edge. y runs along
    // with the entries and ends on the row of the lower frame.
    int y = 1;
    for (std::size_t i = 0; i < menu_->items.size(); ++i, ++y) {
        const MenuItem& item = menu_->items[i];
        if (item.IsSeparator()) {
            b.MoveChar(0, 0xC4, frame, w);
            b.PutChar(0, 0xC3);
            b.PutChar(w - 1, 0xB4);
        } else {
            std::uint8_t normal, hot;
            ItemColors(item, static_cast<int>(i) == menu_->current, normal, hot);
            b.MoveChar(0, ' ', normal, w);
            b.MoveChar(0, 0xB3, frame, 1);
            b.MoveChar(w - 1, 0xB3, frame, 1);
            b.MoveCStr(2, item.name, normal, hot);
            if (item.IsSubmenu())
                b.PutChar(w - 3, 0x10);
            else if (!item.param.empty())
                b.MoveStr(w - 2 - static_cast<int>(item.param.size()), item.param, normal);
        }
        WriteLine(0, y, w, 1, b);
    }
    b.MoveChar(0, 0xC4, frame, w);
    b.PutChar(0, 0xC0);
    b.PutChar(w - 1, 0xD9);
    WriteLine(0, y, w, 1, b);
}

// Rows are offset by the upper frame, so row 1 is entry 0. The frame and separators give -1.
int MenuBox::ItemAt(Point global) const {
    Point m = MakeLocal(global);
    if (m.x < 1 || m.x >= size_.x - 1 || m.y < 1 || m.y >= size_.y - 1) return -1;
    int index = m.y - 1;
    return menu_->items[static_cast<std::size_t>(index)].IsSeparator() ? -1 : index;
}

// Needs a current item with a submenu, which Choose has checked. The new box starts on the row of
// its entry and overlaps this box by two columns: from a box at (10,1), 16 wide, entry 2 opens at
// (24,4).
MenuOutcome MenuBox::OpenSubmenu() {
    MenuItem* item = menu_->CurrentItem();
    Group* host = MenuHost(*this);
    Rect screen = host != nullptr ? host->GetExtent() : Rect(0, 0, 80, 25);
    Point at{origin_.x + size_.x - 2, origin_.y + 1 + menu_->current};
    auto box = std::make_unique<MenuBox>(BoundsFor(*item->subMenu, at, screen), item->subMenu.get(), this);
    // Insert takes over the box, so the plain pointer must be fetched before the move. Without a
    // host the local variable keeps it alive during Run.
    MenuBox* raw = box.get();
    if (host != nullptr) host->Insert(std::move(box));
    MenuOutcome outcome = raw->Run();
    if (host != nullptr) (void)host->Remove(raw);
    return outcome;
}

MenuOutcome MenuOutcome::Of(Kind kind, std::uint16_t command, int target) {
    MenuOutcome outcome;
    outcome.kind = kind;
    outcome.command = command;
    outcome.target = target;
    return outcome;
}

// Climbs the parent chain past the boxes. The result is null if no bar stands at its top, which
// callers have to test.
MenuBar* MenuBox::RootBar() const {
    View* p = parent_;
    while (auto* box = dynamic_cast<MenuBox*>(p)) p = box->parent_;
    return dynamic_cast<MenuBar*>(p);
}

// An empty result means that this box stays open, as for a disabled entry. Commands, CloseAll,
// MoveRight and SwitchTo from a nested box are handed on unchanged, so each level closes in turn.
std::optional<MenuOutcome> MenuBox::Choose() {
    MenuItem* item = menu_->CurrentItem();
    if (item == nullptr || !ItemEnabled(*item)) return std::nullopt;
    if (!item->IsSubmenu()) return MenuOutcome::Of(MenuOutcome::Kind::Command, item->command);
    MenuOutcome nested = OpenSubmenu();
    // Leaving the nested box with Esc or Left comes back to this one.
    if (nested.kind == MenuOutcome::Kind::Close || nested.kind == MenuOutcome::Kind::MoveLeft) return std::nullopt;
    return nested;
}

std::optional<MenuOutcome> MenuBox::HandleKey(const Event& e) {
    using Kind = MenuOutcome::Kind;
    switch (e.keyCode) {
        case key::Up: menu_->current = StepItem(menu_->current, -1); return std::nullopt;
        case key::Down: menu_->current = StepItem(menu_->current, 1); return std::nullopt;
        // Starting just outside the list lets StepItem find the first or last entry that isn't a
        // separator.
        case key::Home: menu_->current = StepItem(-1, 1); return std::nullopt;
        case key::End: menu_->current = StepItem(static_cast<int>(menu_->items.size()), -1); return std::nullopt;
        case key::Esc: return MenuOutcome::Of(Kind::Close);
        // In a box directly under the bar, Left goes to the neighbouring menu; deeper down it
        // closes one level.
        case key::Left: return MenuOutcome::Of(dynamic_cast<MenuBar*>(parent_) ? Kind::MoveLeft : Kind::Close);
        case key::Right:
            // On a disabled submenu Choose returns nothing, so Right has no effect there instead
            // of moving along the bar.
            if (menu_->CurrentItem() != nullptr && menu_->CurrentItem()->IsSubmenu()) return Choose();
            return MenuOutcome::Of(Kind::MoveRight);
        case key::Enter: return Choose();
        default: break;
    }
    if (e.keyCode == key::F(10)) return MenuOutcome::Of(Kind::CloseAll);
    MenuBar* bar = RootBar();
    if (std::uint8_t alt = GetAltChar(e.keyCode)) {
        // Alt with a letter of the bar switches menus; otherwise it picks an item here.
        if (int barItem = bar != nullptr ? bar->FindHotLetter(alt) : -1; barItem >= 0)
            return MenuOutcome::Of(Kind::SwitchTo, 0, barItem);
        if (int index = FindHotLetter(alt); index >= 0) {
            menu_->current = index;
            return Choose();
        }
        return std::nullopt;
    }
    // A character that matches no hot letter is swallowed here, so the short-cut search below is
    // reached by keys without a printable character.
    if (e.CharCode() >= ' ') {
        if (int index = FindHotLetter(e.CharCode()); index >= 0) {
            menu_->current = index;
            return Choose();
        }
        return std::nullopt;
    }
    if (MenuItem* shortcut = bar != nullptr ? bar->FindShortcut(e.keyCode) : nullptr;
        shortcut != nullptr && ItemEnabled(*shortcut))
        return MenuOutcome::Of(Kind::Command, shortcut->command);
    return std::nullopt;
}

std::optional<MenuOutcome> MenuBox::HandleMouse(const Event& e) {
    using Kind = MenuOutcome::Kind;
    int index = ItemAt(e.where);
    // A release off the entries is ignored. That keeps a menu open when the press that dropped it
    // is released on the bar.
    if (e.what == evMouseUp) return index >= 0 ? Choose() : std::nullopt;
    if (index >= 0) {
        menu_->current = index;
        return std::nullopt;
    }
    // Presses on the box's own frame or on a separator are ignored as well as movements outside.
    if (e.what != evMouseDown || MouseInView(e.where)) return std::nullopt;
    // A press outside: on the bar it switches menus, on the box above it goes back there.
    MenuBar* bar = RootBar();
    if (bar != nullptr && bar->MouseInView(e.where)) {
        int barItem = bar->ItemAt(e.where);
        if (barItem >= 0) return MenuOutcome::Of(Kind::SwitchTo, 0, barItem);
    }
    if (dynamic_cast<MenuBox*>(parent_) != nullptr && parent_->MouseInView(e.where)) return MenuOutcome::Of(Kind::Close);
    return MenuOutcome::Of(Kind::CloseAll);
}

// Loops until a key or mouse event yields an outcome, drawing first in each round so that a
// changed current shows. The entry remembered from last time stays highlighted unless it is
// missing or a separator.
MenuOutcome MenuBox::Run() {
    return WithModal(*this, [this]() -> MenuOutcome {
        const MenuItem* start = menu_->CurrentItem();
        if (start == nullptr || start->IsSeparator()) menu_->current = StepItem(-1, 1);
        for (;;) {
            DrawView();
            Event e;
            GetEvent(e);
            // CloseAll makes the boxes above return too, so the whole nest unwinds when input
            // ends.
            if (InputEnded()) return MenuOutcome::Of(MenuOutcome::Kind::CloseAll);
            std::optional<MenuOutcome> outcome;
            if (e.what == evKeyDown)
                outcome = HandleKey(e);
            else if (e.what & (evMouseDown | evMouseMove | evMouseUp))
                outcome = HandleMouse(e);
            if (outcome) return *outcome;
        }
    });
}

// ---- MenuBar

MenuBar::MenuBar(const Rect& bounds, Menu menu) : MenuView(bounds, nullptr), root_(std::move(menu)) {
    // The base class is built before root_ exists, so it gets null and the pointer is set here. It
    // points into this object.
    menu_ = &root_;
    options |= ofPreProcess;
    growMode = gfGrowHiX;
}

// Entries stand side by side from column 1, with a blank on both sides of the name: two names of 4
// cells occupy columns 1 to 6 and 7 to 12. Draw and ItemAt both rely on this, so drawing and hit
// testing agree.
Rect MenuBar::ItemRect(int index) const {
    int x = 1;
    for (int i = 0; i < static_cast<int>(menu_->items.size()); ++i) {
        int width = CStrLen(menu_->items[static_cast<std::size_t>(i)].name) + 2;
        if (i == index) return Rect(x, 0, x + width, 1);
        x += width;
    }
    return Rect();
}

int MenuBar::ItemAt(Point global) const {
    Point m = MakeLocal(global);
    for (int i = 0; i < static_cast<int>(menu_->items.size()); ++i)
        if (ItemRect(i).Contains(m)) return i;
    return -1;
}

void MenuBar::Draw() {
    DrawBuffer b(size_.x);
    b.MoveChar(0, ' ', GetColor(1), size_.x);
    for (int i = 0; i < static_cast<int>(menu_->items.size()); ++i) {
        const MenuItem& item = menu_->items[static_cast<std::size_t>(i)];
        Rect r = ItemRect(i);
        // An entry that doesn't fit completely is left out, together with those after it.
        if (r.b.x > size_.x) break;
        std::uint8_t normal, hot;
        ItemColors(item, open_ && i == menu_->current, normal, hot);
        b.MoveChar(r.a.x, ' ', normal, r.Width());
        b.MoveCStr(r.a.x + 1, item.name, normal, hot);
    }
    WriteLine(0, 0, size_.x, 1, b);
}

MenuItem* MenuBar::FindShortcut(std::uint16_t keyCode) {
    // Items without a short-cut have keyCode 0, so a search for 0 would find one of them.
    if (keyCode == 0) return nullptr;
    return FindShortcutIn(root_, keyCode);
}

// The entry must have a submenu; DropCurrent checks that. The box hangs from the row under the
// bar.
MenuOutcome MenuBar::DropDown(int item) {
    MenuItem& entry = menu_->items[static_cast<std::size_t>(item)];
    Group* host = MenuHost(*this);
    Rect screen = host != nullptr ? host->GetExtent() : Rect(0, 0, 80, 25);
    Point at = MakeGlobal(Point{ItemRect(item).a.x, 1});
    // The bar may lie in another group than the box, so the point goes through global coordinates
    // into those of the host.
    if (host != nullptr) at = host->MakeLocal(at);
    auto box = std::make_unique<MenuBox>(MenuBox::BoundsFor(*entry.subMenu, at, screen), entry.subMenu.get(), this);
    MenuBox* raw = box.get();
    if (host != nullptr) host->Insert(std::move(box));
    MenuOutcome outcome = raw->Run();
    if (host != nullptr) (void)host->Remove(raw);
    return outcome;
}

// Returns the chosen command or 0. An item outside the list, such as -1 for a press between
// entries, keeps the current one. open_ makes Draw highlight the entry, so it is cleared before
// the last redraw.
std::uint16_t MenuBar::Open(int item, bool dropDown) {
    if (menu_->items.empty()) return 0;
    if (item >= 0 && item < static_cast<int>(menu_->items.size())) menu_->current = item;
    if (menu_->CurrentItem() == nullptr || menu_->CurrentItem()->IsSeparator()) menu_->current = StepItem(-1, 1);
    open_ = true;
    std::uint16_t chosen = WithModal(*this, [&] { return RunBar(dropDown); });
    open_ = false;
    DrawView();
    return chosen;
}

// Alternates between dropping the current menu and reading events for the bar itself. dropDown
// says which comes next, and both helpers change it by reference.
std::uint16_t MenuBar::RunBar(bool dropDown) {
    for (;;) {
        if (dropDown) {
            if (std::optional<std::uint16_t> done = DropCurrent(dropDown)) return *done;
            // Still set after Left, Right or a switch in the box, so the menu that is now current
            // drops at once.
            if (dropDown) continue;
        }
        DrawView();
        Event e;
        GetEvent(e);
        if (InputEnded()) return 0;
        std::optional<std::uint16_t> done;
        if (e.what == evKeyDown) {
            done = HandleBarKey(e, dropDown);
        } else if (e.what == evMouseDown) {
            int index = ItemAt(e.where);
            // A press outside the entries leaves the menu without a command.
            if (index < 0) return 0;
            menu_->current = index;
            dropDown = true;
        }
        if (done) return *done;
    }
}

// A value ends the bar's loop, with 0 for no command; an empty result lets it go on. An enabled
// entry without a submenu yields its command straight away.
std::optional<std::uint16_t> MenuBar::DropCurrent(bool& dropDown) {
    MenuItem* current = menu_->CurrentItem();
    if (current == nullptr) {
        dropDown = false;
        return std::nullopt;
    }
    if (!current->IsSubmenu()) {
        if (ItemEnabled(*current)) return current->command;
        dropDown = false;
        return std::nullopt;
    }
    MenuOutcome outcome = DropDown(menu_->current);
    switch (outcome.kind) {
        case MenuOutcome::Kind::Command: return outcome.command;
        case MenuOutcome::Kind::CloseAll: return std::uint16_t{0};
        // Closing a box directly under the bar goes back to the bar, which stays active with its
        // entry highlighted.
        case MenuOutcome::Kind::Close: dropDown = false; break;
        case MenuOutcome::Kind::MoveLeft: menu_->current = StepItem(menu_->current, -1); break;
        // Wraps around: with three menus, Right in the last one leads to (2 + 1) % 3 = 0.
        case MenuOutcome::Kind::MoveRight: menu_->current = StepItem(menu_->current, 1); break;
        case MenuOutcome::Kind::SwitchTo: menu_->current = outcome.target; break;
    }
    return std::nullopt;
}

// Opens nothing itself: it sets current and dropDown, and RunBar drops the menu in its next round.
// Hot letters work with or without Alt while the bar is active, and come before short-cuts.
std::optional<std::uint16_t> MenuBar::HandleBarKey(const Event& e, bool& dropDown) {
    switch (e.keyCode) {
        case key::Left: menu_->current = StepItem(menu_->current, -1); return std::nullopt;
        case key::Right: menu_->current = StepItem(menu_->current, 1); return std::nullopt;
        case key::Down:
        case key::Enter: dropDown = true; return std::nullopt;
        case key::Esc: return std::uint16_t{0};
        default: break;
    }
    if (e.keyCode == key::F(10)) return std::uint16_t{0};
    std::uint8_t letter = GetAltChar(e.keyCode);
    if (letter == 0 && e.CharCode() >= ' ') letter = e.CharCode();
    if (int index = FindHotLetter(letter); index >= 0) {
        menu_->current = index;
        dropDown = true;
        return std::nullopt;
    }
    if (MenuItem* shortcut = FindShortcut(e.keyCode); shortcut != nullptr && ItemEnabled(*shortcut))
        return shortcut->command;
    return std::nullopt;
}

// Hot letters are tried before short-cuts, so an Alt key used for both opens the menu. F10, cmMenu
// and a press between entries activate the bar without dropping a menu.
void MenuBar::HandleEvent(Event& event) {
    std::uint16_t chosen = 0;
    if (event.what == evKeyDown) {
        std::uint8_t letter = GetAltChar(event.keyCode);
        int index = FindHotLetter(letter);
        if (index >= 0) {
            ClearEvent(event);
            chosen = Open(index, true);
        } else if (event.keyCode == key::F(10)) {
            ClearEvent(event);
            chosen = Open(menu_->current, false);
        } else if (MenuItem* item = FindShortcut(event.keyCode); item != nullptr && ItemEnabled(*item)) {
            // The key event becomes the command event in place and isn't cleared, so it travels on
            // as if the command had been sent.
            event = Event::Command(item->command);
        }
    } else if (event.what == evCommand && event.command == cmMenu) {
        ClearEvent(event);
        chosen = Open(menu_->current, false);
    } else if (event.what == evMouseDown && MouseInView(event.where)) {
        int index = ItemAt(event.where);
        ClearEvent(event);
        chosen = Open(index, index >= 0);
    } else if (event.what == evBroadcast && event.command == cmCommandSetChanged) {
        DrawView();
    }
    // Posted after Open has returned, when the bar is no longer modal. The command is checked
    // again here, and 0 posts nothing.
    if (chosen != 0 && CommandEnabled(chosen)) PutEvent(Event::Command(chosen));
}

}  // namespace yal::tui
