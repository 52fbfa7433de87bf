/*
 * Runs the root of the view tree: polls the terminal, turns its input into events for the modal
 * loops and paints the tree into a screen buffer for the terminal to present. GetEvent is the hub:
 * it hands out a put-back event first, otherwise redraws, waits for input and calls Idle when
 * nothing came. Changes to the picture or the command set merely set a flag, which Redraw works
 * off later. The stack of modal views decides whose cursor and help context count and when
 * disposed views are released.
 */
#include "tui/program.hpp"

#include <algorithm>

#include "tui/desktop.hpp"
#include "tui/draw_buffer.hpp"
#include "tui/menu_view.hpp"
#include "tui/palette.hpp"
#include "tui/status_line.hpp"
#include "tui/too_small_notice.hpp"
#include "tui/window.hpp"

namespace yal::tui {

namespace {
// Also the longest wait for input while no button is held, so an idle program reaches Idle about
// ten times a second.
constexpr int kIdleTimeoutMs = 100;
// A held mouse button repeats after a short pause, then quickly.
constexpr int kAutoRepeatDelayMs = 400;
constexpr int kAutoRepeatMs = 80;
}  // namespace

// The view tree is never laid out smaller than the minimum size, while screen_ has the terminal's
// real size. The two differ when the terminal is too small, and then Render shows the notice
// instead of the tree.
Program::Program(platform::Terminal& terminal)
    : Group(Rect(0, 0, std::max(terminal.Columns(), kMinimumColumns),
                 std::max(terminal.Rows(), kMinimumRows))),
      terminal_(terminal),
      screen_(terminal.Columns(), terminal.Rows()) {
    rootHost_ = this;
    state = sfVisible | sfSelected | sfFocused | sfActive | sfExposed;
    options = 0;
    if (screen_.videoMode == 7) displayKind = DisplayKind::Monochrome;
}

// The body runs before members and the base class are destroyed, so disposed views go while the
// rest of the program still exists.
Program::~Program() { disposed_.clear(); }

// Later insertions lie in front of earlier ones, so the desktop goes in first. A factory may
// return null to leave its part out; InsertWindow, ExecuteDialog and Render check for that. The
// flag makes a second call, such as the one in Run after an explicit Init, do nothing.
void Program::Init() {
    if (initialized_) return;
    initialized_ = true;
    Rect r = GetExtent();
    if (auto desktop = InitDesktop(r)) desktop_ = Insert(std::move(desktop));
    if (auto status = InitStatusLine(r)) statusLine_ = Insert(std::move(status));
    if (auto menu = InitMenuBar(r)) menuBar_ = Insert(std::move(menu));
}

std::unique_ptr<MenuBar> Program::InitMenuBar(Rect bounds) {
    bounds.b.y = bounds.a.y + 1;
    return std::make_unique<MenuBar>(bounds, Menu{});
}

std::unique_ptr<StatusLine> Program::InitStatusLine(Rect bounds) {
    bounds.a.y = bounds.b.y - 1;
    std::vector<StatusDef> defs;
    defs.push_back(StatusDef{0, 0xFFFF, {StatusItem{"~Alt-X~ Ende", GetAltCode('X'), cmQuit}}});
    return std::make_unique<StatusLine>(bounds, std::move(defs));
}

// Leaves the top row to the menu bar and the bottom row to the status line: of 25 rows the desktop
// gets 23.
std::unique_ptr<Desktop> Program::InitDesktop(Rect bounds) {
    bounds.a.y += 1;
    bounds.b.y -= 1;
    return std::make_unique<Desktop>(bounds);
}

std::string_view Program::GetPalette() const {
    switch (displayKind) {
        case DisplayKind::BlackWhite: return kBlackWhitePalette;
        case DisplayKind::Monochrome: return kMonochromePalette;
        case DisplayKind::Color: break;
    }
    return kColorPalette;
}

void Program::OutOfMemory() {}

std::uint16_t Program::Run() {
    Init();
    inputEnded_ = false;
    terminal_.Start(platform::TerminalMode::FullScreenApplication);
    // The terminal may have changed its size since the constructor measured it.
    FollowTerminalSize();
    Invalidate();
    PushModal(this);
    SetState(sfModal, true);
    std::uint16_t result = Execute();
    SetState(sfModal, false);
    PopModal(this);
    // Must come before inputEnded_ is reset: when the input ran out, Redraw then leaves the last
    // picture untouched.
    Redraw();
    terminal_.Stop();
    inputEnded_ = false;
    return result;
}

void Program::PopModal(View* view) {
    auto it = std::find(modalStack_.rbegin(), modalStack_.rend(), view);
    // Removes the topmost entry for this view, even if others lie above it; an unknown view
    // changes nothing. A reverse iterator's base() points one element further on, hence the
    // std::next.
    if (it != modalStack_.rend()) modalStack_.erase(std::next(it).base());
}

// Takes ownership but keeps the view alive, so a handler of that view can finish; GetEvent or the
// destructor releases it.
void Program::Dispose(std::unique_ptr<View> view) { disposed_.push_back(std::move(view)); }

void Program::GetEvent(Event& event) {
    // Disposed views are released only in the outermost loop: nested loops may still be
    // called from a handler of a view that asked to be destroyed.
    if (modalStack_.size() <= 1) disposed_.clear();
    if (pending_) {
        event = *pending_;
        pending_.reset();
    } else {
        Redraw();
        FetchInput(event);
        if (event.what == evNothing && !inputEnded_) Idle();
    }
    // The status line sees keys before the modal view does and may change the event through the
    // reference. Put-back keys pass through here as well.
    if (statusLine_ != nullptr &&
        (event.what == evKeyDown ||
         (event.what == evMouseDown && statusLine_->MouseInView(event.where))))
        statusLine_->HandleEvent(event);
}

// There is a single slot: a second event put back before the next GetEvent replaces the first.
void Program::PutEvent(const Event& event) { pending_ = event; }

// Looks at the terminal without waiting and takes at most one input. Mouse input, pasted text and
// held-back keys are consumed without a result, and an event in pending_ is not considered.
std::optional<std::uint16_t> Program::ReadWaitingKey() {
    auto input = terminal_.Poll(0);
    if (!input) return std::nullopt;
    switch (input->kind) {
        case platform::EventKind::Key:
            if (HeldBack(*input)) return std::nullopt;
            return input->keyCode;
        // A new size and an end request are taken as the event loop takes them.
        case platform::EventKind::Resize:
        case platform::EventKind::EndRequest: {
            Event taken;
            ConvertInput(*input, taken);
            break;
        }
        default: break;
    }
    return std::nullopt;
}

void Program::FetchInput(Event& event) {
    event = Event{};
    // A button held still gives its first evMouseAuto after 400 ms and further ones every 80 ms.
    // Each input that arrives starts the wait anew.
    int timeout = mouseButtons_ == 0 ? kIdleTimeoutMs : autoRepeats_ == 0 ? kAutoRepeatDelayMs : kAutoRepeatMs;
    auto input = terminal_.Poll(timeout);
    if (!input) {
        if (endWhenInputRunsOut_) {
            inputEnded_ = true;
        } else if (mouseButtons_ != 0) {
            ++autoRepeats_;
            event.what = evMouseAuto;
            event.where = mouseWhere_;
            event.buttons = mouseButtons_;
        }
        return;
    }
    ConvertInput(*input, event);
}

// Expects a cleared event: for a resize, an end request or input held back, event.what stays
// evNothing. Resize and end request come first because they must work even while the terminal is
// too small.
void Program::ConvertInput(const platform::InputEvent& input, Event& event) {
    using platform::EventKind;
    if (input.kind == EventKind::Resize) {
        FollowTerminalSize();
        return;
    }
    if (input.kind == EventKind::EndRequest) {
        // Every modal loop ends as when a scripted input runs out; no window is asked.
        endRequested_ = true;
        inputEnded_ = true;
        return;
    }
    if (HeldBack(input)) return;
    if (input.kind == EventKind::Key) {
        event.what = evKeyDown;
        event.keyCode = input.keyCode;
        event.shiftState = input.shiftState;
        return;
    }
    if (TerminalTooSmall()) return;
    if (input.kind == EventKind::Paste) {
        event.what = evPaste;
        event.pastedText = input.pastedText;
        return;
    }
    event.where = {input.column, input.row};
    event.buttons = input.buttons;
    event.shiftState = input.shiftState;
    mouseWhere_ = event.where;
    switch (input.kind) {
        case EventKind::MouseDown: {
            event.what = evMouseDown;
            auto now = std::chrono::steady_clock::now();
            event.doubleClick = doubleClickInterval_.count() > 0 && event.where == lastDownWhere_ && input.buttons == lastDownButtons_ &&
                                now - lastDownTime_ <= doubleClickInterval_;
            // After a double click the position is set to one no click can have, so three quick
            // clicks count as single, double, single.
            lastDownWhere_ = event.doubleClick ? Point{-1, -1} : event.where;
            lastDownButtons_ = input.buttons;
            lastDownTime_ = now;
            mouseButtons_ = input.buttons;
            autoRepeats_ = 0;
            break;
        }
        case EventKind::MouseUp:
            event.what = evMouseUp;
            // Reports the buttons remembered from the press; clearing them afterwards also stops
            // the auto-repeat.
            event.buttons = mouseButtons_;
            mouseButtons_ = 0;
            break;
        case EventKind::MouseMove:
            event.what = evMouseMove;
            event.buttons = mouseButtons_;
            break;
        case EventKind::MouseWheelUp:
        case EventKind::MouseWheelDown:
            event.what = evMouseWheel;
            event.wheel = input.kind == EventKind::MouseWheelUp ? -1 : 1;
            break;
        default: break;
    }
}

void Program::HandleEvent(Event& event) {
    if (event.what == evKeyDown) {
        std::uint8_t c = GetAltChar(event.keyCode);
        // Alt-3 broadcasts the number 3 to the desktop. A null answer means no view took it, and
        // the key goes on to the views as usual.
        if (c >= '1' && c <= '9' &&
            Message(desktop_, evBroadcast, cmSelectWindowNum, nullptr, c - '0') != nullptr)
            ClearEvent(event);
    }
    Group::HandleEvent(event);
    // Checked after the group has had the event, so a view can handle cmQuit first and clear it to
    // keep the program running.
    if (event.what == evCommand && event.command == cmQuit) {
        EndModal(cmQuit);
        ClearEvent(event);
    }
}

void Program::Idle() {}

void Program::SetCommands(const CommandSet& commands) {
    // Equal sets stop here, so neither a broadcast nor a redraw follows. Several real changes
    // before the next Redraw share one broadcast.
    if (commands == commands_) return;
    commands_ = commands;
    commandSetChanged_ = true;
    Invalidate();
}

void Program::EnableCommands(std::initializer_list<std::uint16_t> commands) {
    CommandSet changed = commands_;
    changed.Enable(commands);
    SetCommands(changed);
}

void Program::DisableCommands(std::initializer_list<std::uint16_t> commands) {
    CommandSet changed = commands_;
    changed.Disable(commands);
    SetCommands(changed);
}

Window* Program::InsertWindow(std::unique_ptr<Window> window) {
    if (window == nullptr) {
        OutOfMemory();
        return nullptr;
    }
    // A refused window is destroyed on return, since this function owns it; on success the desktop
    // owns it and the caller gets a plain pointer.
    if (desktop_ == nullptr || !window->Valid(cmValid)) return nullptr;
    return desktop_->Insert(std::move(window));
}

std::uint16_t Program::ExecuteDialog(View& dialog) {
    // Called from outside any loop (a test, or before Run): a new script may follow.
    if (modalStack_.empty()) inputEnded_ = false;
    Group* where = desktop_ != nullptr ? static_cast<Group*>(desktop_) : this;
    return where->ExecView(dialog);
}

// Runs the view in the program itself rather than in the desktop, so its bounds count from the top
// left of the whole screen and it can cover the menu bar and status line.
std::uint16_t Program::ExecuteInFront(View& view) {
    if (modalStack_.empty()) inputEnded_ = false;
    return ExecView(view);
}

std::uint16_t Program::CurrentHelpCtx() const {
    const View* top = TopView() != nullptr ? TopView() : this;
    std::uint16_t h = top->GetHelpCtx();
    return h != hcNoContext ? h : helpCtx;
}

// Reads the terminal directly, past pending_ and the status line. Esc stands for the end of input,
// so a caller can't wait forever; mouse input and held-back keys are skipped.
std::uint16_t Program::WaitForKey() {
    for (;;) {
        Redraw();
        auto input = inputEnded_ ? std::nullopt : terminal_.Poll(-1);
        if (!input) {
            if (endWhenInputRunsOut_) inputEnded_ = true;
            return platform::key::Esc;
        }
        if (input->kind == platform::EventKind::Key && !HeldBack(*input)) return input->keyCode;
        if (input->kind == platform::EventKind::Resize) FollowTerminalSize();
        if (input->kind == platform::EventKind::EndRequest) {
            // The request stands until the program ends: waiting on would never end.
            Event taken;
            ConvertInput(*input, taken);
            return platform::key::Esc;
        }
    }
}

void Program::Redraw() {
    if (commandSetChanged_) {
        // Cleared before the broadcast, so a command change made by a receiver is announced at the
        // next Redraw. The broadcast precedes the needsRedraw_ test so that views invalidated by
        // it appear in this picture.
        commandSetChanged_ = false;
        Message(this, evBroadcast, cmCommandSetChanged, nullptr);
    }
    // After a scripted input ran out the last picture is the one the tests look at.
    if (!needsRedraw_ || inputEnded_) return;
    needsRedraw_ = false;
    Render();
    terminal_.Present(screen_);
}

bool Program::TerminalTooSmall() const {
    return terminal_.Columns() < kMinimumColumns || terminal_.Rows() < kMinimumRows;
}

// While the notice hides the screen a key would change what the user cannot see: only Alt-X,
// the way out, gets through.
bool Program::HeldBack(const platform::InputEvent& input) const {
    return input.kind == platform::EventKind::Key && TerminalTooSmall() && input.keyCode != GetAltCode('X');
}

void Program::FollowTerminalSize() {
    int columns = terminal_.Columns();
    int rows = terminal_.Rows();
    if (screen_.width() != columns || screen_.height() != rows) screen_.Resize(columns, rows);
    Rect wanted(0, 0, std::max(columns, kMinimumColumns), std::max(rows, kMinimumRows));
    if (wanted != GetBounds()) ChangeBounds(wanted);
    Invalidate();
}

void Program::Render() {
    if (TerminalTooSmall()) {
        RenderTooSmallNotice();
        return;
    }
    // Updated before anything is drawn, so that the picture shows its current state. The draw
    // target is set just for the time of drawing.
    if (statusLine_ != nullptr) statusLine_->Update();
    SetDrawTarget(&screen_);
    screen_.Fill(0, 0, screen_.width() - 1, screen_.height() - 1, platform::Cell{' ', 0x07});
    Draw();
    PlaceCursor();
    SetDrawTarget(nullptr);
}

void Program::RenderTooSmallNotice() {
    screen_.Fill(0, 0, screen_.width() - 1, screen_.height() - 1, platform::Cell{' ', 0x07});
    std::vector<std::string> lines = TooSmallNotice(screen_.width(), screen_.height());
    // The lower limit of 0 keeps the start on the screen when the notice has more lines, or longer
    // ones, than fit.
    int top = std::max(0, (screen_.height() - static_cast<int>(lines.size())) / 2);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        int left = std::max(0, (screen_.width() - static_cast<int>(lines[i].size())) / 2);
        screen_.Write(left, top + static_cast<int>(i), lines[i], 0x07);
    }
    screen_.cursorShape = platform::CursorShape::Hidden;
}

void Program::PlaceCursor() {
    // Follows the current views from the top modal view down to the innermost one, whose cursor
    // counts.
    View* v = TopView() != nullptr ? TopView() : this;
    while (auto* group = dynamic_cast<Group*>(v)) {
        if (group->current() == nullptr) break;
        v = group->current();
    }
    // Hidden first, so each early return below leaves no cursor on the screen.
    screen_.cursorShape = platform::CursorShape::Hidden;
    if (!v->GetState(sfCursorVis) || !v->GetState(sfFocused)) return;
    if (!v->GetExtent().Contains(v->cursor)) return;
    // The cursor shows only where no view in front covers it.
    Point global = v->MakeGlobal(v->cursor);
    // Climbs to the root. At each level the point must lie inside the owner, and no visible
    // sibling later in the list, which means further in front, may contain it.
    for (View* child = v; child->owner() != nullptr; child = child->owner()) {
        Group* owner = child->owner();
        if (!owner->MouseInView(global)) return;
        const auto& list = owner->subviews();
        auto it = std::find_if(list.begin(), list.end(),
                               [child](const std::unique_ptr<View>& s) { return s.get() == child; });
        for (++it; it != list.end(); ++it)
            if ((*it)->GetState(sfVisible) && (*it)->MouseInView(global)) return;
    }
    screen_.cursorColumn = global.x;
    screen_.cursorRow = global.y;
    screen_.cursorShape = v->GetState(sfCursorIns) ? platform::CursorShape::Block
                                                   : platform::CursorShape::Underline;
}

void Program::Suspend() { terminal_.StepAside(); }

void Program::Resume() {
    terminal_.Start(platform::TerminalMode::FullScreenApplication);
    // The size may have changed while the terminal was given away. Redraw paints at once instead
    // of waiting for the next GetEvent.
    FollowTerminalSize();
    Invalidate();
    Redraw();
}

void Application::HandleEvent(Event& event) {
    Program::HandleEvent(event);
    // A command already handled by a view or the base class has been cleared and no longer counts
    // as evCommand here.
    if (event.what != evCommand) return;
    if (event.command == cmTile) {
        Tile();
        ClearEvent(event);
    } else if (event.command == cmCascade) {
        Cascade();
        ClearEvent(event);
    }
}

void Application::Tile() {
    if (desktop() != nullptr) desktop()->Tile(desktop()->GetExtent());
}

void Application::Cascade() {
    if (desktop() != nullptr) desktop()->Cascade(desktop()->GetExtent());
}

}  // namespace yal::tui
