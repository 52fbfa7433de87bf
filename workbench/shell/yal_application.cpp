/*
 * Builds the workbench's menu bar, status line and clock from tables and state, and routes its
 * events. GetEvent feeds in synthetic events and catches the help command before any view sees it.
 * HandleEvent lets the framework act first and offers the commands that remain to the dispatch,
 * where the parts have registered their actions. Idle keeps the clock and the window commands up
 * to date. The option flags, palettes and event queue shared by these steps live in state_.
 */
#include "workbench/shell/yal_application.hpp"

#include "platform/cp437.hpp"
#include "tui/desktop.hpp"
#include "tui/menu_view.hpp"
#include "tui/status_line.hpp"
#include "workbench/shell/clock_view.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/config_commands.hpp"
#include "workbench/shell/external_programs.hpp"
#include "workbench/shell/help_file.hpp"
#include "workbench/shell/help_viewer.hpp"
#include "workbench/shell/menu_table.hpp"
#include "workbench/shell/message_boxes.hpp"
#include "workbench/shell/settings.hpp"
#include "workbench/shell/shell_commands.hpp"
#include "workbench/shell/workbench_state.hpp"

namespace yal::workbench {
namespace {

// Calls itself for the lines of a submenu, so menus may nest to any depth; a plain item leaves the
// switch and is built at the end.
tui::MenuItem MenuItemFor(const MenuLine& line) {
    switch (line.kind) {
        case MenuLine::Kind::Separator: return tui::MenuItem::Separator();
        case MenuLine::Kind::Submenu: {
            std::vector<tui::MenuItem> items;
            for (const MenuLine& child : line.lines) items.push_back(MenuItemFor(child));
            return tui::MenuItem::Submenu(line.text, line.helpContext, std::move(items));
        }
        case MenuLine::Kind::Item: break;
    }
    return tui::MenuItem::Command(line.text, line.command, line.keyCode, line.helpContext,
                                  line.rightText);
}

}  // namespace

// The terminal holder is the first base class, so the line-mode terminal exists before
// tui::Application receives it. The installers run in the body, when the dispatch, hooks and state
// they may use are constructed.
YalApplication::YalApplication(platform::Terminal& terminal, platform::Clock& clock)
    : LineModeTerminalHolder(terminal), tui::Application(lineModeTerminal), clockSource_(clock) {
    SetShadowForSmallFont(lineModeTerminal.SmallFont());
    // Until a part of the workbench brings its action, its menu items and keys say so.
    dispatch_.SetFallback([](YalApplication& application) {
        ShowNotice(application, Cp437("Diese Funktion ist noch nicht verfügbar."));
    });
    InstallShellCommands(*this);
    InstallHelpViewer(*this);
    InstallConfigurationCommands(*this);
    InstallExternalPrograms(*this);
}

// Members such as state_ and the dispatch go first, then tui::Application, and only then the part
// states and the line-mode terminal, which sit in earlier bases. Views destroyed with the
// framework must therefore not touch state_.
YalApplication::~YalApplication() = default;

std::unique_ptr<tui::MenuBar> YalApplication::InitMenuBar(tui::Rect bounds) {
    // Keeps only the top row of the area given.
    bounds.b.y = bounds.a.y + 1;
    tui::Menu bar;
    for (const MenuLine& menu : WorkbenchMenus()) bar.items.push_back(MenuItemFor(menu));
    return std::make_unique<tui::MenuBar>(bounds, std::move(bar));
}

std::unique_ptr<tui::StatusLine> YalApplication::InitStatusLine(tui::Rect bounds) {
    // Keeps only the bottom row, row 24 on a screen of 25.
    bounds.a.y = bounds.b.y - 1;
    std::vector<tui::StatusDef> defs;
    for (const StatusDefinitionLines& definition : WorkbenchStatusDefinitions()) {
        // Each definition serves a range of help contexts, so the keys shown can change with the
        // context.
        tui::StatusDef def{definition.minContext, definition.maxContext, {}};
        for (const StatusKeyLine& key : definition.keys)
            def.items.push_back(tui::StatusItem{key.text, key.keyCode, key.command});
        defs.push_back(std::move(def));
    }
    auto statusLine = std::make_unique<tui::StatusLine>(bounds, std::move(defs));
    // Both the upper and the lower edge follow the screen's bottom, so the line stays one row high
    // when the screen is resized.
    statusLine->growMode = tui::gfGrowLoY | tui::gfGrowHiX | tui::gfGrowHiY;
    return statusLine;
}

// Looked up on each call, so a colour set newly chosen in state_ applies from the next lookup.
std::string_view YalApplication::GetPalette() const { return WorkbenchPalette(state_, displayKind); }

// Meant to be called once: a second call would insert another clock, and only that one would be
// updated.
void YalApplication::InsertClock() {
    tui::Rect bounds = GetExtent();
    bounds.a.x = bounds.b.x - ClockView::Width;
    bounds.b.y = bounds.a.y + 1;
    auto clock = std::make_unique<ClockView>(bounds, clockSource_);
    // Both side edges follow the right border, which keeps the clock's width.
    clock->growMode = tui::gfGrowLoX | tui::gfGrowHiX;
    clock_ = Insert(std::move(clock));
}

void YalApplication::GetEvent(tui::Event& event) {
    // Takes at most one synthetic event per call and puts it back for the framework's fetch on the
    // next line; the rest wait in the queue.
    if (auto queued = state_.EventQueue.Take()) PutEvent(*queued);
    tui::Application::GetEvent(event);
    // While a help window is open the command goes through to the caller, so help does not open on
    // top of itself. Otherwise it is used up here, whichever loop is fetching events.
    if (event.what == tui::evCommand && event.command == cmHelpIndex && !state_.HelpActive) {
        ShowHelpTopic(CurrentHelpCtx());
        ClearEvent(event);
    }
}

void YalApplication::ShowHelpTopic(std::uint16_t context) {
    std::string helpFile = LocateHelpFile();
    if (!helpFile.empty() && helpViewer) {
        // Set just around the viewer call, because GetEvent checks it while the viewer fetches
        // events. A viewer that returns false leads on to the message box.
        state_.HelpActive = true;
        bool shown = helpViewer(*this, helpFile, context);
        state_.HelpActive = false;
        if (shown) return;
    }
    // The literal is split after \x03 because a hex escape takes in every hex digit that follows,
    // and the B of "Bitte" is one.
    MessageBox(*this, Cp437("\x03Hilfe-Datei nicht gefunden.\r\x03" "Bitte prüfen Sie die Installation"),
               mfError | mfOKButton);
}

void YalApplication::HandleEvent(tui::Event& event) {
    // The framework's own handling first: quit, the window commands, the menu, and Tile and
    // Cascade over the whole desktop.
    tui::Application::HandleEvent(event);
    // A command the framework has already handled and cleared is no longer evCommand and stops
    // here.
    if (event.what != tui::evCommand) return;
    // Cleared only when the dispatch reports the command as taken.
    if (dispatch_.Dispatch(event.command, *this)) ClearEvent(event);
}

void YalApplication::Idle() {
    tui::Application::Idle();
    // The clock is missing until InsertClock has run, but idling may come earlier.
    if (clock_ != nullptr) clock_->Update();
    // Checked again on each idle call, as windows come and go without telling the application.
    EnableWindowArranging();
}

// Tile and Cascade are offered while the desktop holds a window that they could arrange,
// shown or not; the hidden clipboard is one, so in practice they stay enabled.
void YalApplication::EnableWindowArranging() {
    if (desktop() == nullptr) return;
    // Only the option flag counts. The ASCII table, which clears it, does not enable the commands
    // by itself.
    bool tileable = desktop()->FirstThat([](tui::View* view) {
        return (view->options & tui::ofTileable) != 0;
    }) != nullptr;
    if (tileable)
        EnableCommands({cmTile, cmCascade});
    else
        DisableCommands({cmTile, cmCascade});
}

void YalApplication::OutOfMemory() {
    // The literals are split after \x03 since the D and E that follow would be read as hex digits.
    MessageBox(*this,
               Cp437("\x03" "Der reservierte Speicherbereich reicht nicht aus.\r\r\x03"
                     "Evtl. benötigt die aufgerufene Option zuviel Speicher."),
               mfInformation | mfOKButton);
}

void YalApplication::PostCommand(std::uint16_t command) { PutEvent(tui::Event::Command(command)); }

}  // namespace yal::workbench
