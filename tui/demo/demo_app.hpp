#pragma once

#include <deque>
#include <string>

#include "tui/dialog.hpp"
#include "tui/program.hpp"

namespace yal::tui::demo {

// The demonstration program's own commands.
inline constexpr std::uint16_t cmNewWindow = 1000;
inline constexpr std::uint16_t cmShowDialog = 1001;
inline constexpr std::uint16_t cmShowMessage = 1002;
inline constexpr std::uint16_t cmToggleBeep = 1003;
inline constexpr std::uint16_t cmToggleSound = 1004;
inline constexpr std::uint16_t cmLocked = 1005;
inline constexpr std::uint16_t cmStatusOnly = 1006;
inline constexpr std::uint16_t cmMenuShortcut = 1007;
inline constexpr std::uint16_t cmShowList = 1008;
inline constexpr std::uint16_t kNameHistory = 1;

// What the demonstration dialog returned the last time it was accepted.
struct DialogResult {
    std::uint16_t command = 0;
    std::string name;
    std::uint32_t options = 0;
    std::uint32_t port = 0;
    int listItem = -1;
};

// A small application that shows every part of the framework: menus with toggles,
// submenus and disabled items, a status line, numbered windows, a dialog with each control,
// message boxes.
class DemoApp : public Application {
public:
    explicit DemoApp(platform::Terminal& terminal);

    std::unique_ptr<MenuBar> InitMenuBar(Rect bounds) override;
    std::unique_ptr<StatusLine> InitStatusLine(Rect bounds) override;
    void GetEvent(Event& event) override;
    void HandleEvent(Event& event) override;

    Window* OpenWindow();
    std::uint16_t ShowDialog();
    // Counts the remembered menu path and queues cmMenu plus one Enter per submenu level,
    // so the menu opens again on the item just chosen.
    void ReopenMenu();

    bool beep = true;
    bool sound = false;
    int windowCount = 0;
    std::uint16_t lastCommand = 0;
    std::uint16_t lastMessageResult = 0;
    DialogResult dialogResult;
    std::deque<Event> eventQueue;

private:
    void Toggle(std::uint16_t command, bool& flag);
};

}  // namespace yal::tui::demo
