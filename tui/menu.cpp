/*
 * Copies menu entries together with the tree below them and builds new ones through factories. A
 * copied entry gets a Menu of its own, so changing the copy leaves the source alone.
 */
#include "tui/menu.hpp"

namespace yal::tui {

MenuItem::MenuItem(const MenuItem& other)
    : name(other.name),
      command(other.command),
      keyCode(other.keyCode),
      helpCtx(other.helpCtx),
      param(other.param),
      subMenu(other.subMenu ? std::make_unique<Menu>(*other.subMenu) : nullptr),
      disabled(other.disabled) {}

MenuItem& MenuItem::operator=(const MenuItem& other) {
    // The copy is finished before the old fields go, so an entry can even be assigned from one
    // inside its own submenu.
    if (this != &other) *this = MenuItem(other);
    return *this;
}

// Defaulted here because unique_ptr can delete only a complete type.
MenuItem::~MenuItem() = default;

MenuItem MenuItem::Command(std::string name, std::uint16_t command, std::uint16_t keyCode,
                           std::uint16_t helpCtx, std::string param) {
    MenuItem item;
    item.name = std::move(name);
    item.command = command;
    item.keyCode = keyCode;
    item.helpCtx = helpCtx;
    item.param = std::move(param);
    return item;
}

MenuItem MenuItem::Submenu(std::string name, std::uint16_t helpCtx, std::vector<MenuItem> items) {
    MenuItem item;
    item.name = std::move(name);
    item.helpCtx = helpCtx;
    item.subMenu = std::make_unique<Menu>(std::move(items));
    return item;
}

MenuItem* Menu::CurrentItem() {
    // An empty list gives null, even with current at its default 0.
    return current >= 0 && current < static_cast<int>(items.size()) ? &items[static_cast<std::size_t>(current)] : nullptr;
}

const MenuItem* Menu::CurrentItem() const {
    return current >= 0 && current < static_cast<int>(items.size()) ? &items[static_cast<std::size_t>(current)] : nullptr;
}

}  // namespace yal::tui
