/*
 * Shows the items that belong to the current help context and turns their keys and clicks into
 * commands. Update selects a definition, Draw lays its items out from the left, and ItemAt repeats
 * that layout to find the item under the mouse. HandleEvent replaces the key or mouse event by the
 * command in place, so whoever handles the event next sees the command. current_ and pressed_
 * point into defs_ and hold only while its elements stay where they are.
 */
#include "tui/status_line.hpp"

#include "tui/view_host.hpp"

namespace yal::tui {

StatusLine::StatusLine(const Rect& bounds, std::vector<StatusDef> defs) : View(bounds), defs_(std::move(defs)) {
    options |= ofPreProcess;
    eventMask |= evBroadcast;
    growMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
    Update();
}

// The first range containing the context wins, so a narrow range must stand before a wide one: 0
// to 0xFFFF in front would hide all that follow. Without a match there are no items and keys pass
// unchanged.
void StatusLine::Update() {
    ViewHost* program = host();
    std::uint16_t context = program != nullptr ? program->CurrentHelpCtx() : helpCtx;
    const StatusDef* chosen = nullptr;
    for (const StatusDef& def : defs_)
        if (context >= def.min && context <= def.max) {
            chosen = &def;
            break;
        }
    // The context counts even when the definition stays the same, because Hint depends on it.
    if (chosen != current_ || context != helpContext_) {
        current_ = chosen;
        helpContext_ = context;
        DrawView();
    }
}

std::string StatusLine::Hint(std::uint16_t) const { return {}; }

void StatusLine::Draw() {
    DrawBuffer b(size_.x);
    b.MoveChar(0, ' ', GetColor(1), size_.x);
    int x = 0;
    if (current_ != nullptr) {
        for (const StatusItem& item : current_->items) {
            if (item.text.empty()) continue;
            int width = CStrLen(item.text) + 2;
            // The first item that does not fit ends the row; shorter ones after it are not tried.
            if (x + width > size_.x) break;
            bool enabled = item.command == 0 || CommandEnabled(item.command);
            bool selected = &item == pressed_;
            std::uint8_t normal = GetColor(selected ? (enabled ? 4 : 5) : (enabled ? 1 : 2));
            std::uint8_t hot = GetColor(selected ? (enabled ? 6 : 5) : (enabled ? 3 : 2));
            b.MoveChar(x, ' ', normal, width);
            b.MoveCStr(x + 1, item.text, normal, hot);
            x += width;
        }
    }
    std::string hint = Hint(helpContext_);
    if (!hint.empty() && x + 2 < size_.x) {
        b.MoveChar(x, 0xB3, GetColor(1), 1);
        b.MoveStr(x + 2, hint, GetColor(1));
    }
    WriteLine(0, 0, size_.x, 1, b);
}

const StatusItem* StatusLine::ItemAt(Point global) const {
    Point m = MakeLocal(global);
    if (current_ == nullptr || m.y != 0) return nullptr;
    int x = 0;
    for (const StatusItem& item : current_->items) {
        if (item.text.empty()) continue;
        int width = CStrLen(item.text) + 2;
        if (m.x >= x && m.x < x + width) return &item;
        x += width;
    }
    return nullptr;
}

void StatusLine::HandleEvent(Event& event) {
    View::HandleEvent(event);
    if (event.what == evKeyDown) {
        // The focus may have moved since the last update, so the key must be matched against the
        // items of the present context.
        Update();
        if (current_ == nullptr) return;
        for (const StatusItem& item : current_->items) {
            // The text is not tested, so an item without text is invisible but its key still
            // works. A key whose command is disabled is left as a key.
            if (item.keyCode != 0 && item.keyCode == event.keyCode && item.command != 0 &&
                CommandEnabled(item.command)) {
                event = Event::Command(item.command);
                return;
            }
        }
    } else if (event.what == evMouseDown) {
        const StatusItem* target = nullptr;
        do {
            pressed_ = ItemAt(event.where);
            target = pressed_;
            DrawView();
            GetEvent(event);
            if (InputEnded()) break;
        } while (event.what != evMouseUp);
        // The place of release decides: pressing one item and letting go on another runs the
        // second, and letting go beside the items runs none.
        if (event.what == evMouseUp) target = ItemAt(event.where);
        pressed_ = nullptr;
        DrawView();
        ClearEvent(event);
        if (target != nullptr && target->command != 0 && CommandEnabled(target->command))
            event = Event::Command(target->command);
    } else if (event.what == evBroadcast && event.command == cmCommandSetChanged) {
        // Colours depend on which commands are enabled.
        DrawView();
    }
}

}  // namespace yal::tui
