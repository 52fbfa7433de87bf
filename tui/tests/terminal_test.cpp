#include "platform/cp437.hpp"
#include "platform/terminal/terminal_renderer.hpp"
#include "tui/button.hpp"
#include "tui/desktop.hpp"
#include "tui/dialog.hpp"
#include "tui/tests/demo_fixture.hpp"
#include "tui/too_small_notice.hpp"
#include "tui/window.hpp"

namespace yal::tui::testing {
namespace {

// A headless terminal that also turns every picture into the bytes a real terminal gets.
class CountingTerminal : public platform::HeadlessTerminal {
public:
    using HeadlessTerminal::HeadlessTerminal;
    // One renderer is kept for the terminal's lifetime, since it needs the state left by the
    // previous picture to send just the changes. `sent` gets one size per picture, in order.
    void Present(const platform::CellScreen& screen) override {
        HeadlessTerminal::Present(screen);
        sent.push_back(renderer.Render(screen).size());
    }
    platform::TerminalRenderer renderer;
    std::vector<std::size_t> sent;
};

TEST(ChangedCells, OneTypedCharacterSendsOnlyAFewBytes) {
    CountingTerminal terminal;
    demo::DemoApp app(terminal);
    app.SetEndWhenInputRunsOut(true);
    terminal.PushKey(key::F(4));
    terminal.Type("A");
    app.Run();
    // This also guards front() and back() below, which must not be called on an empty vector.
    ASSERT_GE(terminal.sent.size(), 3u);
    EXPECT_GT(terminal.sent.front(), 2000u) << "the first picture is sent whole";
    EXPECT_LT(terminal.sent.back(), 100u) << "one cell and the cursor";
    EXPECT_GT(terminal.sent.back(), 0u);
}

TEST(KeyWaits, AnEndRequestAnswersLikeAnEndedInputAndStays) {
    platform::HeadlessTerminal terminal;
    Program program(terminal);
    platform::InputEvent end;
    end.kind = platform::EventKind::EndRequest;
    terminal.PushEvent(end);
    terminal.PushKey('a');
    EXPECT_EQ(program.WaitForKey(), key::Esc);
    EXPECT_TRUE(program.endRequested());
    // The request is remembered, so the second wait answers Esc again without taking the queued
    // 'a'.
    EXPECT_EQ(program.WaitForKey(), key::Esc);
    EXPECT_EQ(program.ReadWaitingKey(), 'a') << "the key after the request is still there";
}

class ResizeTest : public DemoTest {};

TEST_F(ResizeTest, FollowsALargerTerminal) {
    Keys({key::F(3), key::F(5)});
    Run();
    terminal.Resize(100, 30);
    Run();
    EXPECT_EQ(app.GetBounds(), Rect(0, 0, 100, 30));
    EXPECT_EQ(terminal.picture().width(), 100);
    EXPECT_NE(Row(29).find("F3 Neu"), std::string::npos) << "status line on the new last row";
    auto* window = dynamic_cast<Window*>(app.desktop()->current());
    ASSERT_NE(window, nullptr);
    // The menu bar and the status line take one row each, which leaves 30 - 2 = 28 rows.
    EXPECT_EQ(window->GetBounds(), Rect(0, 0, 100, 28)) << "the zoomed window fills the new desktop";
    EXPECT_EQ(At(99, 1, 1), "╗");
}

TEST_F(ResizeTest, ATooSmallTerminalShowsANoticeAndComesBack) {
    terminal.Resize(60, 20);
    Run();
    EXPECT_NE(Row(8).find("Das Terminal ist zu klein."), std::string::npos) << Dump();
    EXPECT_NE(Row(9).find("mindestens 80 x 25"), std::string::npos);
    terminal.Resize(80, 25);
    Run();
    EXPECT_NE(Row(24).find("F3 Neu"), std::string::npos);
}

// At 20 × 10 the notice was cut so that the needed size never showed.
TEST_F(ResizeTest, TheNoticeFitsEverySizeAndNamesTheNeededOne) {
    for (int columns = 1; columns < 80; ++columns) {
        for (int rows = 1; rows < 25; ++rows) {
            std::vector<std::string> lines = TooSmallNotice(columns, rows);
            ASSERT_FALSE(lines.empty());
            ASSERT_LE(static_cast<int>(lines.size()), rows) << columns << " x " << rows;
            std::string all;
            for (const std::string& line : lines) {
                ASSERT_LE(static_cast<int>(line.size()), columns) << columns << " x " << rows;
                all += line + "\n";
            }
            if (columns >= 10) {
                EXPECT_TRUE(all.find("80x25") != std::string::npos || all.find("80 x 25") != std::string::npos)
                    << columns << " x " << rows << ":\n" << all;
            }
        }
    }
    EXPECT_EQ(TooSmallNotice(40, 20), (std::vector<std::string>{Utf8ToCp437("Das Terminal ist zu klein."),
                                                                 "Bitte auf mindestens 80 x 25 Zeichen",
                                                                 Utf8ToCp437("vergrößern.")}));
    EXPECT_EQ(TooSmallNotice(1, 1), std::vector<std::string>{"8"});

    terminal.Resize(20, 10);
    Run();
    EXPECT_TRUE(ScreenHas("80 x 25")) << Dump();
    EXPECT_TRUE(ScreenHas("Das Terminal ist zu")) << Dump();
}

TEST_F(ResizeTest, SuspendGivesTheTerminalBackAndResumeRedraws) {
    Run();
    app.Suspend();
    EXPECT_FALSE(terminal.started());
    // The count is taken after Suspend, and no Run follows Resume, so Resume itself must present a
    // picture.
    int before = terminal.presents;
    app.Resume();
    EXPECT_TRUE(terminal.started());
    EXPECT_GT(terminal.presents, before);
}

class CommandSetTest : public DemoTest {};

TEST_F(CommandSetTest, DisabledCommandsGreyButtonsAndTheirKeysDoNothing) {
    Dialog dialog(Rect(0, 0, 40, 8), "Test");
    auto* locked = dialog.Insert(std::make_unique<Button>(Rect(2, 2, 14, 4), "~G~esperrt", demo::cmLocked, bfNormal));
    dialog.Insert(std::make_unique<Button>(Rect(16, 2, 26, 4), "O~K~", cmOK, bfDefault));
    Keys({GetAltCode('G')});
    EXPECT_EQ(app.ExecuteDialog(dialog), cmCancel);
    EXPECT_TRUE(locked->GetState(sfDisabled));
    EXPECT_EQ(AttrAt(4, 3), 0x78) << "button disabled colour\n" << Dump();
    EXPECT_EQ(app.lastCommand, 0);

    // A view in the dialog enables the command on F2 while the dialog runs.
    struct Enabler : View {
        using View::View;
        void HandleEvent(Event& event) override {
            if (event.what == evKeyDown && event.keyCode == key::F(2)) {
                host()->EnableCommands({demo::cmLocked});
                ClearEvent(event);
            }
        }
    };
    auto* enabler = dialog.Insert(std::make_unique<Enabler>(Rect(1, 1, 2, 2)));
    enabler->options |= ofPostProcess;
    Keys({key::F(2)});
    app.ExecuteDialog(dialog);
    EXPECT_FALSE(locked->GetState(sfDisabled)) << "the command set change reached the button";
    EXPECT_EQ(AttrAt(4, 3), 0x20);
}

TEST_F(CommandSetTest, ExecViewRestoresTheCommandSet) {
    Dialog dialog(Rect(0, 0, 40, 8), "Test");
    dialog.Insert(std::make_unique<Button>(Rect(16, 2, 26, 4), "O~K~", cmOK, bfDefault));
    CommandSet before = app.commands();
    struct Disabler : View {
        using View::View;
        void Draw() override { host()->DisableCommands({cmCut}); }
    };
    dialog.Insert(std::make_unique<Disabler>(Rect(1, 1, 2, 2)));
    app.ExecuteDialog(dialog);
    EXPECT_TRUE(app.commands() == before);
}

TEST_F(CommandSetTest, StatusLineItemsAreClickable) {
    Click(2, 24);
    Run();
    EXPECT_TRUE(ScreenHas("Fenster 1")) << "F3 Neu clicked";
}

}  // namespace
}  // namespace yal::tui::testing

namespace yal::tui::testing {
namespace {

// A terminal whose script may hold quiet moments (no input within the poll time), as a
// held mouse button makes while the user waits.
class QuietTerminal : public platform::HeadlessTerminal {
public:
    using HeadlessTerminal::HeadlessTerminal;
    // Remembers how many events are queued so far; once that many have been taken, `count` polls
    // come back empty. The count must be at least 1, because Poll decrements before it compares
    // with 0.
    void PushQuiet(int count) { quietAfter_.push_back({queued_, count}); }
    // Script events must go in through here: one pushed directly would not be counted, and later
    // quiet moments would come at the wrong place.
    void Queue(const platform::InputEvent& event) {
        PushEvent(event);
        ++queued_;
    }
    std::optional<platform::InputEvent> Poll(int timeoutMs) override {
        // For F4, a press and PushQuiet(3) the entry is {2, 3}. After two events taken, three
        // polls return nothing, the third removes the entry, and the next poll delivers the
        // release.
        if (!quietAfter_.empty() && quietAfter_.front().first == taken_) {
            if (--quietAfter_.front().second == 0) quietAfter_.erase(quietAfter_.begin());
            return std::nullopt;
        }
        auto event = HeadlessTerminal::Poll(timeoutMs);
        // Only delivered events count, so a poll of an empty queue does not shift the quiet
        // moments.
        if (event) ++taken_;
        return event;
    }

private:
    std::vector<std::pair<int, int>> quietAfter_;
    int queued_ = 0;
    int taken_ = 0;
};

TEST(MouseAutoRepeat, AHeldScrollBarArrowKeepsScrolling) {
    QuietTerminal terminal;
    demo::DemoApp app(terminal);
    app.SetDoubleClickInterval(std::chrono::milliseconds(0));
    terminal.Queue(platform::InputEvent::Key(key::F(4)));
    // Press the file list's down arrow and hold it for three quiet moments.
    terminal.Queue(platform::InputEvent::Mouse(platform::EventKind::MouseDown, 37, 16, platform::mouse_button::Left));
    terminal.PushQuiet(3);
    terminal.Queue(platform::InputEvent::Mouse(platform::EventKind::MouseUp, 37, 16, 0));
    terminal.Queue(platform::InputEvent::Key(key::Enter));
    // An empty poll means waiting here, not the end of the script, so the program has to be quit
    // by a key.
    terminal.Queue(platform::InputEvent::Key(GetAltCode('X')));
    EXPECT_EQ(app.Run(), cmQuit);
    EXPECT_EQ(app.dialogResult.listItem, 4) << "one step for the press, three repeats";
}

TEST(DoubleClick, OnAListEntrySelectsIt) {
    platform::HeadlessTerminal terminal;
    demo::DemoApp app(terminal);
    app.SetEndWhenInputRunsOut(true);
    app.SetDoubleClickInterval(std::chrono::milliseconds(1000));
    terminal.PushKey(GetAltCode('D'));
    terminal.PushKey('l');
    for (int i = 0; i < 2; ++i) {
        // In this list column the first row, screen row 4, holds entry 11, so row 6 is entry 13.
        // The long interval lets the two presses count as a double click.
        terminal.PushEvent(platform::InputEvent::Mouse(platform::EventKind::MouseDown, 40, 6, platform::mouse_button::Left));
        terminal.PushEvent(platform::InputEvent::Mouse(platform::EventKind::MouseUp, 40, 6, 0));
    }
    app.Run();
    EXPECT_NE(terminal.RowUtf8(3).find("Liste: Eintrag 13"), std::string::npos) << Screen(terminal);
}

}  // namespace
}  // namespace yal::tui::testing
