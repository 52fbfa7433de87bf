#pragma once

#include "platform/terminal/terminal.hpp"

namespace yal::workbench {

// The terminal as the workbench uses it: either 25 lines, as the PC's normal text mode, or
// the terminal's full height, as the mode with the small font. A switch reaches the
// program as a resize, so it lays the screen out anew.
class LineModeTerminal : public platform::Terminal {
public:
    static constexpr int NormalRows = 25;

    explicit LineModeTerminal(platform::Terminal& terminal) : terminal_(terminal) {}

    bool Interactive() const override { return terminal_.Interactive(); }
    void Start(platform::TerminalMode mode) override { terminal_.Start(mode); }
    void Stop() override { terminal_.Stop(); }
    void StepAside() override { terminal_.StepAside(); }
    int Columns() const override { return terminal_.Columns(); }
    int Rows() const override;
    void Present(const platform::CellScreen& screen) override { terminal_.Present(screen); }
    std::optional<platform::InputEvent> Poll(int timeoutMs) override;
    void Bell() override { terminal_.Bell(); }

    // Whether the screen now has more lines than the normal mode (the small font).
    bool SmallFont() const { return Rows() > NormalRows; }
    void ToggleLines();

private:
    platform::Terminal& terminal_;
    bool fullHeight_ = true;
    bool resizePending_ = false;
};

}  // namespace yal::workbench
