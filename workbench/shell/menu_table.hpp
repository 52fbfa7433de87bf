#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace yal::workbench {

// One line of a menu as the workbench lays its menus out: an item, a separator or a
// submenu. Texts are CP437 with the hot letter between tildes.
struct MenuLine {
    enum class Kind { Item, Separator, Submenu };
    Kind kind = Kind::Item;
    std::string text;
    std::string rightText;
    std::uint16_t keyCode = 0;  // the short-cut, 0 for none
    std::uint16_t command = 0;
    std::uint16_t helpContext = 0;
    std::vector<MenuLine> lines;  // of a submenu
};

// The menu bar's submenus from left to right.
std::vector<MenuLine> WorkbenchMenus();

// One key of the status line: shown when it has a text, active when it has a key.
struct StatusKeyLine {
    std::string text;
    std::uint16_t keyCode = 0;
    std::uint16_t command = 0;
};

// The keys of the status line for a range of help contexts.
struct StatusDefinitionLines {
    std::uint16_t minContext = 0;
    std::uint16_t maxContext = 0xFFFF;
    std::vector<StatusKeyLine> keys;
};

// The status line's definitions, the first whose range holds the help context wins.
std::vector<StatusDefinitionLines> WorkbenchStatusDefinitions();

}  // namespace yal::workbench
