/*
 * Finds menu items in two ways: along the path of remembered items, or by searching the whole tree
 * for a command. ToggleOption follows the path because the user has just come down it, while
 * SetOption searches because its caller may be anywhere. Both keep an option's flag and the text
 * of its menu item in step.
 */
#include "workbench/shell/menu_path.hpp"

#include "platform/terminal/input_event.hpp"
#include "tui/menu_view.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/option_toggles.hpp"
#include "workbench/shell/workbench_state.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {

namespace {

// Searches depth first and returns the first match. A submenu's own command is not compared, and a
// submenu without a match does not end the search.
tui::MenuItem* FindCommandItem(tui::Menu& menu, std::uint16_t command) {
    for (tui::MenuItem& item : menu.items) {
        if (item.IsSubmenu()) {
            if (tui::MenuItem* found = FindCommandItem(*item.subMenu, command)) return found;
        } else if (item.command == command) {
            return &item;
        }
    }
    return nullptr;
}

}  // namespace

int RememberedMenuDepth(const tui::Menu& bar) {
    int depth = 0;
    const tui::Menu* menu = &bar;
    // For a toggle under "Meldungen..." the path is system menu, "Meldungen...", toggle: two
    // submenus, so the depth is 2.
    for (const tui::MenuItem* item = menu->CurrentItem(); item != nullptr && item->IsSubmenu();
         item = menu->CurrentItem()) {
        ++depth;
        menu = item->subMenu.get();
    }
    return depth;
}

tui::MenuItem* RememberedMenuItem(tui::Menu& bar) {
    tui::Menu* menu = &bar;
    tui::MenuItem* item = menu->CurrentItem();
    while (item != nullptr && item->IsSubmenu()) {
        menu = item->subMenu.get();
        item = menu->CurrentItem();
    }
    return item;
}

void ReopenMenu(YalApplication& application) {
    if (application.menuBar() == nullptr) return;
    int depth = RememberedMenuDepth(application.menuBar()->rootMenu());
    SyntheticEventQueue& queue = application.state().EventQueue;
    queue.Add(tui::Event::Command(cmMenu));
    // Each Enter opens one submenu. None is sent for the last item, which would otherwise be
    // chosen again.
    for (int i = 0; i < depth; ++i) queue.Add(tui::Event::Key(platform::key::Enter));
}

void ToggleOption(YalApplication& application, std::uint16_t command) {
    const OptionToggle* toggle = FindOptionToggle(command);
    if (toggle == nullptr || application.menuBar() == nullptr) return;
    tui::MenuItem* item = RememberedMenuItem(application.menuBar()->rootMenu());
    // The same command can arrive by another way while the remembered path ends at a different
    // item, whose text must stay untouched.
    if (item == nullptr || item->command != command) return;
    item->param = std::string(OtherToggleText(*toggle, item->param));
    application.state().*toggle->flag = item->param == toggle->trueText;
    ReopenMenu(application);
}

void SetOption(YalApplication& application, std::uint16_t command, bool state) {
    const OptionToggle* toggle = FindOptionToggle(command);
    if (toggle == nullptr) return;
    // The flag is set before the menu bar is looked at, so the option takes effect even without
    // one.
    application.state().*toggle->flag = state;
    if (application.menuBar() == nullptr) return;
    if (tui::MenuItem* item = FindCommandItem(application.menuBar()->rootMenu(), command))
        item->param = std::string(ToggleText(*toggle, state));
}

}  // namespace yal::workbench
