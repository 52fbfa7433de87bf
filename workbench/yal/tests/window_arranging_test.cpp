#include <gtest/gtest.h>

#include <memory>

#include "platform/terminal/input_event.hpp"
#include "tui/desktop.hpp"
#include "tui/window.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/tests/workbench_fixture.hpp"

namespace yal::workbench {
namespace {

namespace key = platform::key;

// Tile and Cascade on a workbench whose editor windows open the hidden clipboard.
using WindowArranging = testing::WorkbenchTest;

TEST_F(WindowArranging, TileAndCascadeNeedATileableWindow) {
    Start();
    // The hidden clipboard window counts; without it nothing can be arranged.
    terminal.Idle();
    terminal.Then([this] {
        EXPECT_TRUE(app->CommandEnabled(cmTile));
        while (tui::View* tileable = app->desktop()->FirstThat(
                   [](tui::View* view) { return (view->options & tui::ofTileable) != 0; }))
            app->Dispose(app->desktop()->Remove(tileable));
    });
    terminal.Idle();
    terminal.Then([this] {
        EXPECT_FALSE(app->CommandEnabled(cmTile));
        EXPECT_FALSE(app->CommandEnabled(cmCascade));
        auto window = std::make_unique<tui::Window>(tui::Rect(0, 0, 30, 10), "Ablage", 0);
        window->options |= tui::ofTileable;
        window->Hide();
        app->InsertWindow(std::move(window));
    });
    terminal.Idle();
    terminal.Then([this] {
        EXPECT_TRUE(app->CommandEnabled(cmTile));
        EXPECT_TRUE(app->CommandEnabled(cmCascade));
    });
    // Nothing visible to arrange: the screen stays as it is.
    terminal.Key(key::AltF(7));
    terminal.Key(key::F(7));
    terminal.Then([this] { EXPECT_EQ(FindText("╔").y, -1) << "a box is open"; });
    Run();
}

}  // namespace
}  // namespace yal::workbench
