/*
 * Runs the demo on a POSIX terminal, which outlives the application.
 */
#include "platform/terminal/posix_terminal.hpp"
#include "tui/demo/demo_app.hpp"

int main() {
    auto terminal = yal::platform::MakePosixTerminal();
    yal::tui::demo::DemoApp app(*terminal);
    app.Run();
    return 0;
}
