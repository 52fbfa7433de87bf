#pragma once

#include <optional>

#include "tui/menu.hpp"
#include "tui/view.hpp"

namespace yal::tui {

// What a menu box reports to the menu above it when it closes.
struct MenuOutcome {
    enum class Kind { Command, Close, CloseAll, MoveLeft, MoveRight, SwitchTo };
    Kind kind = Kind::Close;
    std::uint16_t command = 0;
    int target = -1;  // the bar item for SwitchTo

    static MenuOutcome Of(Kind kind, std::uint16_t command = 0, int target = -1);
};

class MenuBar;

// What menu bar and menu boxes share. Palette: 1 normal, 2 disabled, 3 short-cut,
// 4 selected, 5 selected disabled, 6 selected short-cut.
class MenuView : public View {
public:
    MenuView(const Rect& bounds, Menu* menu);
    Menu* menu() const { return menu_; }
    std::string_view GetPalette() const override { return "\x02\x03\x04\x05\x06\x07"; }
    std::uint16_t GetHelpCtx() const override;
    bool ItemEnabled(const MenuItem& item) const;
    // The item whose hot letter this is, or -1.
    int FindHotLetter(std::uint8_t letter) const;

protected:
    // Colours for an item: normal and hot-letter attribute.
    void ItemColors(const MenuItem& item, bool selected, std::uint8_t& normal, std::uint8_t& hot) const;
    int StepItem(int from, int step) const;
    Menu* menu_;
};

// A dropped-down menu with a single-line frame.
class MenuBox : public MenuView {
public:
    MenuBox(const Rect& bounds, Menu* menu, MenuView* parent);
    // The size a box needs for the menu, placed at the given corner and kept on the screen.
    static Rect BoundsFor(const Menu& menu, Point topLeft, Rect screen);
    void Draw() override;
    // A box opened on a wider terminal moves back inside a narrower one, as dialogs do.
    void CalcBounds(Rect& bounds, Point delta) const override;
    // Runs the box modally until an item is chosen or the box is left.
    MenuOutcome Run();

private:
    // Each returns what closes the box, or nothing while it stays open.
    std::optional<MenuOutcome> Choose();
    std::optional<MenuOutcome> HandleKey(const Event& event);
    std::optional<MenuOutcome> HandleMouse(const Event& event);
    MenuOutcome OpenSubmenu();
    MenuBar* RootBar() const;
    int ItemAt(Point global) const;
    MenuView* parent_;
};

// The top row: the submenus side by side. It opens on cmMenu (F10), on Alt with a hot
// letter and with the mouse, and turns the short-cut keys of its items into commands.
class MenuBar : public MenuView {
public:
    MenuBar(const Rect& bounds, Menu menu);
    void Draw() override;
    void HandleEvent(Event& event) override;
    // Opens the bar at an item; with dropDown its submenu opens at once. Returns the
    // chosen command or 0.
    std::uint16_t Open(int item, bool dropDown);
    // The item with this short-cut key anywhere in the menu tree, or null.
    MenuItem* FindShortcut(std::uint16_t keyCode);
    Menu& rootMenu() { return root_; }
    Rect ItemRect(int index) const;
    bool opened() const { return open_; }
    int ItemAt(Point global) const;

private:
    // Each returns the command that ends the menu (0: closed without one), or nothing.
    std::uint16_t RunBar(bool dropDown);
    std::optional<std::uint16_t> DropCurrent(bool& dropDown);
    std::optional<std::uint16_t> HandleBarKey(const Event& event, bool& dropDown);
    MenuOutcome DropDown(int item);
    Menu root_;
    bool open_ = false;
};

}  // namespace yal::tui
