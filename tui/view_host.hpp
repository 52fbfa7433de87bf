#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "tui/command_set.hpp"

namespace yal::tui {

class Desktop;
class Group;
class View;

// What a view asks of the program it runs in. A view reaches it through the owners it is
// inserted into (View::host()): the program at the root of the tree is the host of every
// view under it, so the view layer never needs the program class itself.
class ViewHost {
public:
    virtual const CommandSet& commands() const = 0;
    virtual void SetCommands(const CommandSet& commands) = 0;
    virtual bool CommandEnabled(std::uint16_t command) const = 0;
    virtual void EnableCommands(std::initializer_list<std::uint16_t> commands) = 0;
    virtual void DisableCommands(std::initializer_list<std::uint16_t> commands) = 0;
    // The view that runs modally now, or null while the program's own loop does.
    virtual View* TopView() const = 0;
    virtual void PushModal(View* view) = 0;
    virtual void PopModal(View* view) = 0;
    // Takes a removed view and releases it once the event loop is done with it.
    virtual void Dispose(std::unique_ptr<View> view) = 0;
    // The help context of the focused view, or of the highlighted menu item.
    virtual std::uint16_t CurrentHelpCtx() const = 0;
    // The columns a window's shadow is wide.
    virtual int ShadowWidth() const = 0;
    // The whole screen, where menus open in front of everything.
    virtual Group& ScreenGroup() = 0;
    // The desktop, where windows and dialogs go; null while the program has none.
    virtual Desktop* desktop() const = 0;
    // Runs a dialog modally on the desktop; the caller keeps it to read its controls.
    virtual std::uint16_t ExecuteDialog(View& dialog) = 0;
    // The screen is to be brought up to date before the next wait for input.
    virtual void Invalidate() = 0;
    // Tests: a scripted input has run out and every modal loop is to end.
    virtual bool InputRanOut() const = 0;

protected:
    ~ViewHost() = default;
};

}  // namespace yal::tui
