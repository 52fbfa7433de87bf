#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/terminal/cell_screen.hpp"
#include "platform/terminal/terminal.hpp"
#include "tui/command_set.hpp"
#include "tui/group.hpp"
#include "tui/view_host.hpp"

namespace yal::tui {

class Desktop;
class MenuBar;
class StatusLine;
class Window;

enum class DisplayKind { Color, BlackWhite, Monochrome };

// The program object: the whole screen, with desktop, menu bar and status line; owns the
// event loop, the one pending event, the command set and the screen of cells.
class Program : public Group, public ViewHost {
public:
    explicit Program(platform::Terminal& terminal);
    ~Program() override;

    // Builds status line, menu bar and desktop through the Init operations (once).
    void Init();
    // Runs the event loop until cmQuit (or the end of a scripted input); returns the command.
    std::uint16_t Run();

    void GetEvent(Event& event) override;
    void PutEvent(const Event& event) override;
    void HandleEvent(Event& event) override;
    virtual void Idle();
    virtual std::unique_ptr<MenuBar> InitMenuBar(Rect bounds);
    virtual std::unique_ptr<StatusLine> InitStatusLine(Rect bounds);
    virtual std::unique_ptr<Desktop> InitDesktop(Rect bounds);
    std::string_view GetPalette() const override;
    virtual void OutOfMemory();

    Desktop* desktop() const override { return desktop_; }
    MenuBar* menuBar() const { return menuBar_; }
    StatusLine* statusLine() const { return statusLine_; }

    const CommandSet& commands() const override { return commands_; }
    void SetCommands(const CommandSet& commands) override;
    bool CommandEnabled(std::uint16_t command) const override { return commands_.Has(command); }
    void EnableCommands(std::initializer_list<std::uint16_t> commands) override;
    void DisableCommands(std::initializer_list<std::uint16_t> commands) override;

    // The view that runs modally now (the program itself when nothing else does).
    View* TopView() const override { return modalStack_.empty() ? nullptr : modalStack_.back(); }
    void PushModal(View* view) override { modalStack_.push_back(view); }
    void PopModal(View* view) override;
    void Dispose(std::unique_ptr<View> view) override;
    int ShadowWidth() const override { return shadowSize.x; }
    Group& ScreenGroup() override { return *this; }
    bool InputRanOut() const override { return inputEnded_; }

    // Inserts a window into the desktop unless it is not valid; returns it or null.
    Window* InsertWindow(std::unique_ptr<Window> window);
    // Runs a dialog modally on the desktop; the caller keeps it to read its controls.
    std::uint16_t ExecuteDialog(View& dialog) override;
    // Runs a view modally in the program itself, in front of everything, an open menu too.
    std::uint16_t ExecuteInFront(View& view);
    // The help context of the focused view, or of the highlighted menu item.
    std::uint16_t CurrentHelpCtx() const override;

    // A key that has been typed, taken without waiting (work that runs for a while looks
    // for Esc this way); nothing when none is waiting. A new size or an end request is
    // taken as the event loop takes it; mouse input is passed over.
    std::optional<std::uint16_t> ReadWaitingKey();

    // Brings the screen up to date if anything changed.
    void Redraw();
    // Draws the screen and waits for one key straight from the keyboard, past the event
    // queue and the pending event; mouse events are dropped. An input that has ended, or
    // the system's request to end, answers Esc.
    std::uint16_t WaitForKey();
    void Invalidate() override { needsRedraw_ = true; }
    // Gives the terminal back (around a child program) and takes it again.
    void Suspend();
    void Resume();

    platform::Terminal& terminal() { return terminal_; }
    const platform::CellScreen& screen() const { return screen_; }
    Point shadowSize{2, 1};
    DisplayKind displayKind = DisplayKind::Color;
    // Switches between the 25-line screen and the 8x8 font: the shadow gets 1 column wide.
    void SetShadowForSmallFont(bool smallFont) { shadowSize = smallFont ? Point{1, 1} : Point{2, 1}; }

    // Tests: once the scripted input is used up, every modal loop ends with cmCancel.
    void SetEndWhenInputRunsOut(bool end) { endWhenInputRunsOut_ = end; }
    bool inputEnded() const { return inputEnded_; }
    // Whether the system asked the program to end (the terminal's EndRequest): every loop
    // has ended without asking the windows, whose texts are still there.
    bool endRequested() const { return endRequested_; }
    // Two presses within the interval at one place make a double click; 0 turns them off.
    void SetDoubleClickInterval(std::chrono::milliseconds interval) { doubleClickInterval_ = interval; }

    static constexpr int kMinimumColumns = 80;
    static constexpr int kMinimumRows = 25;

private:
    void FetchInput(Event& event);
    void ConvertInput(const platform::InputEvent& input, Event& event);
    void Render();
    void RenderTooSmallNotice();
    void PlaceCursor();
    void FollowTerminalSize();
    bool TerminalTooSmall() const;
    bool HeldBack(const platform::InputEvent& input) const;

    platform::Terminal& terminal_;
    platform::CellScreen screen_;
    CommandSet commands_;
    bool commandSetChanged_ = false;
    bool initialized_ = false;
    bool needsRedraw_ = true;
    bool endWhenInputRunsOut_ = false;
    bool inputEnded_ = false;
    bool endRequested_ = false;
    std::optional<Event> pending_;
    std::vector<View*> modalStack_;
    std::vector<std::unique_ptr<View>> disposed_;
    Desktop* desktop_ = nullptr;
    MenuBar* menuBar_ = nullptr;
    StatusLine* statusLine_ = nullptr;
    // Mouse state for auto-repeat and double clicks.
    std::uint8_t mouseButtons_ = 0;
    int autoRepeats_ = 0;
    Point mouseWhere_;
    Point lastDownWhere_{-1, -1};
    std::uint8_t lastDownButtons_ = 0;
    std::chrono::steady_clock::time_point lastDownTime_{};
    std::chrono::milliseconds doubleClickInterval_{400};
};

// The program with the window commands every application wants: tile and cascade.
class Application : public Program {
public:
    using Program::Program;
    void HandleEvent(Event& event) override;
    void Tile();
    void Cascade();
};

}  // namespace yal::tui
