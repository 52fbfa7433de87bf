#pragma once

#include <cstdint>

#include "tui/menu.hpp"

namespace yal::workbench {

class YalApplication;

// The menu bar remembers the item that was current in each menu when it was last left.
// Following those items from the bar down gives the path of the last choice.

// How many submenus the path opens: the number of Enter keys that lead back to the item.
int RememberedMenuDepth(const tui::Menu& bar);
// The item at the end of the path: the first current item that is not a submenu.
tui::MenuItem* RememberedMenuItem(tui::Menu& bar);

// Opens the menu again at the item chosen last, through the synthetic event queue.
void ReopenMenu(YalApplication& application);
// Swaps the right-hand text of a toggle item reached through the menu, sets its flag and
// reopens the menu; a toggle command that did not come through the menu changes nothing.
void ToggleOption(YalApplication& application, std::uint16_t command);
// Sets an option flag from elsewhere than its menu item; the item's right-hand text
// follows, wherever the item stands in the menus.
void SetOption(YalApplication& application, std::uint16_t command, bool state);

}  // namespace yal::workbench
