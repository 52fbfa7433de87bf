#pragma once

#include <optional>

#include "platform/terminal/cell_screen.hpp"
#include "platform/terminal/input_event.hpp"

namespace yal::platform {

// How a program uses the terminal: the workbench takes it over (alternate screen, mouse);
// the command-line programs draw into the ordinary screen and leave their last picture
// standing, as the DOS screen did.
enum class TerminalMode { FullScreenApplication, ConsoleProgram };

// The text screen and keyboard of the PC. Present() shows a CellScreen; only cells that
// differ from the last presented picture are sent.
class Terminal {
public:
    virtual ~Terminal() = default;

    // False when standard output is not a terminal: the programs then write plain lines.
    virtual bool Interactive() const = 0;
    virtual void Start(TerminalMode mode) = 0;
    // Gives the terminal back to the shell at the end: the screen is the one of before the
    // first start again.
    virtual void Stop() = 0;
    // Lends the terminal to a child program for a while: the line settings of the start,
    // no mouse reports; the workbench's own screen stays, so that what the child writes
    // never lands on the screen the user had before the workbench started.
    virtual void StepAside() { Stop(); }
    virtual int Columns() const = 0;
    virtual int Rows() const = 0;
    virtual void Present(const CellScreen& screen) = 0;
    // Takes the picture as what the terminal shows, without sending it: the cells that stay
    // as they are in it are never drawn, so what the terminal showed there stays (the
    // workbench's last picture around a console program's window).
    virtual void KeepWhatIsShown(const CellScreen& screen) { (void)screen; }
    // Waits up to timeoutMs (negative: forever) for the next event.
    virtual std::optional<InputEvent> Poll(int timeoutMs) = 0;
    // The terminal bell, the speaker's last resort.
    virtual void Bell() = 0;
};

}  // namespace yal::platform
