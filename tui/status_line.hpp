#pragma once

#include <string>
#include <vector>

#include "tui/view.hpp"

namespace yal::tui {

// One key of the status line: shown when text is not empty, active when command is not 0.
struct StatusItem {
    std::string text;  // CP437, the key name between tildes
    std::uint16_t keyCode = 0;
    std::uint16_t command = 0;
};

// The items shown while the current help context lies in min..max.
struct StatusDef {
    std::uint16_t min = 0;
    std::uint16_t max = 0xFFFF;
    std::vector<StatusItem> items;
};

// The bottom row. Its keys are turned into commands before any view sees them. Palette as
// the menus: 1 normal, 2 disabled, 3 short-cut, 4 selected, 5 selected disabled, 6 selected
// short-cut.
class StatusLine : public View {
public:
    StatusLine(const Rect& bounds, std::vector<StatusDef> defs);

    void Draw() override;
    void HandleEvent(Event& event) override;
    std::string_view GetPalette() const override { return "\x02\x03\x04\x05\x06\x07"; }
    // Chooses the definition for the program's current help context.
    void Update();
    const StatusDef* currentDef() const { return current_; }
    std::vector<StatusDef>& defs() { return defs_; }
    // A hint shown right of the items for the given help context; empty by default.
    virtual std::string Hint(std::uint16_t helpContext) const;

private:
    const StatusItem* ItemAt(Point global) const;
    std::vector<StatusDef> defs_;
    const StatusDef* current_ = nullptr;
    std::uint16_t helpContext_ = 0;
    const StatusItem* pressed_ = nullptr;
};

}  // namespace yal::tui
