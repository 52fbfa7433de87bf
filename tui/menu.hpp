#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace yal::tui {

struct Menu;

// One entry of a menu: a command item, a submenu or (with an empty name) a separator.
// Texts are CP437; a hot letter stands between tildes.
struct MenuItem {
    std::string name;
    std::uint16_t command = 0;
    std::uint16_t keyCode = 0;  // the short-cut that works from anywhere, 0 for none
    std::uint16_t helpCtx = 0;
    std::string param;  // the right-hand text
    std::unique_ptr<Menu> subMenu;
    bool disabled = false;

    MenuItem() = default;
    MenuItem(const MenuItem& other);
    MenuItem& operator=(const MenuItem& other);
    MenuItem(MenuItem&&) noexcept = default;
    MenuItem& operator=(MenuItem&&) noexcept = default;
    ~MenuItem();

    bool IsSeparator() const { return name.empty(); }
    bool IsSubmenu() const { return subMenu != nullptr; }

    static MenuItem Command(std::string name, std::uint16_t command, std::uint16_t keyCode = 0,
                            std::uint16_t helpCtx = 0, std::string param = {});
    static MenuItem Submenu(std::string name, std::uint16_t helpCtx, std::vector<MenuItem> items);
    static MenuItem Separator() { return MenuItem(); }
};

// A list of items with the one that was current when the menu was last left: opening the
// menu again highlights that item.
struct Menu {
    std::vector<MenuItem> items;
    int current = 0;

    Menu() = default;
    explicit Menu(std::vector<MenuItem> entries) : items(std::move(entries)) {}
    MenuItem* CurrentItem();
    const MenuItem* CurrentItem() const;
};

}  // namespace yal::tui
