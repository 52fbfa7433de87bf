/*
 * Opens demonstration windows by key and checks frames, dragging, zooming, tiling, cascading,
 * selection and closing. Window bounds are relative to the desktop, which starts below the menu
 * bar, so a window at desktop row 1 is found in screen row 2. Tests often call Run several times,
 * and the windows and their bounds carry over from one script to the next.
 */
#include "tui/desktop.hpp"
#include "tui/window.hpp"
#include "tui/tests/demo_fixture.hpp"

namespace yal::tui::testing {
namespace {

// The first demonstration window covers desktop (2,1)-(42,12): screen columns 2..41,
// rows 2..12.
class WindowTest : public DemoTest {
protected:
    // Gives nullptr when no window is current, which the closing tests use to see that the desktop
    // is empty.
    Window* Front() const { return dynamic_cast<Window*>(app.desktop()->current()); }
    Rect ScreenBounds(const Window* w) const {
        Rect r = w->GetBounds();
        return r.Move(0, 1);
    }
};

TEST_F(WindowTest, FrameShowsTitleNumberIconsAndDoubleLineWhenActive) {
    Keys({key::F(3)});
    Run();
    // The line character takes several bytes in UTF-8, so it is appended as a string; the fill
    // constructor of std::string repeats a single char.
    auto line = [](int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += "═";
        return out;
    };
    // The 11-cell title is centred in 40 cells with 14 to its left and 15 to its right: 5 + 9
    // before it, 8 + 7 after it.
    EXPECT_EQ(At(2, 2, 40), "╔═[■]" + line(9) + " Fenster 1 " + line(8) + "1═[↑]═╗") << Dump();
    EXPECT_EQ(At(2, 12, 40), "╚" + line(37) + "─┘");
    EXPECT_EQ(AttrAt(2, 2), 0x1F) << "active frame";
    EXPECT_EQ(AttrAt(5, 2), 0x1A) << "close icon";
    // The window ends at column 41, so the shadow takes the columns from 42 on, beginning one row
    // below the top edge.
    EXPECT_EQ(AttrAt(42, 3), 0x08) << "shadow to the right";
    EXPECT_EQ(AttrAt(43, 13), 0x08);
    EXPECT_EQ(AttrAt(3, 13), 0x71) << "shadow starts two columns in";

    Keys({key::F(3)});
    Run();
    EXPECT_EQ(At(2, 2, 3), "┌──") << "the first window is passive now";
    EXPECT_EQ(AttrAt(2, 2), 0x17);
}

// Tiled windows are narrow: a long title is cut so that a frame cell stays on each side of
// it, between the close icon and the window number.
TEST_F(WindowTest, ALongTitleNeverRunsIntoTheNumberOrTheCloseIcon) {
    for (int width : {16, 20, 26, 27, 40, 41, 80}) {
        auto window = std::make_unique<Window>(Rect(0, 0, width, 6), "C:\\WERK\\TEXTE\\LIESMICH.TXT", 6);
        Window* shown = app.InsertWindow(std::move(window));
        ASSERT_NE(shown, nullptr);
        app.Redraw();
        app.Invalidate();
        std::string top = At(0, 1, width);
        SCOPED_TRACE(top);
        // The last seven cells are the number, the zoom icon and the frame. At width 16 the number
        // is in column 9 and frame cells are in 5 and 8, which leaves columns 6 and 7 for the
        // title.
        EXPECT_EQ(At(width - 7, 1, 1), "6");
        EXPECT_EQ(At(width - 8, 1, 1), "═");
        EXPECT_EQ(At(5, 1, 1), "═");
        // The digit must be followed by the frame; a blank there would mean that the title's
        // padding had run over it.
        EXPECT_EQ(top.find("6 "), std::string::npos);
        if (width >= 26) {
            EXPECT_NE(top.find("═ C:\\WERK"), std::string::npos);
        }
        // Removing the window lets the next width start with the same desktop.
        app.desktop()->Remove(shown);
    }
}

TEST_F(WindowTest, DragsWithTheMouseByItsTitle) {
    Keys({key::F(3)});
    MouseDown(10, 2);
    MouseMove(15, 4);
    MouseMove(20, 5);
    MouseUp(20, 5);
    Run();
    // The pointer moved by (10, 3) in total, and both corners move with it: (2,1)-(42,12) becomes
    // (12,4)-(52,15).
    EXPECT_EQ(Front()->GetBounds(), Rect(12, 4, 52, 15));
    EXPECT_EQ(At(12, 5, 1), "╔");
}

TEST_F(WindowTest, DragStaysInsideTheDesktop) {
    Keys({key::F(3)});
    MouseDown(10, 2);
    MouseMove(0, 0);
    MouseUp(0, 0);
    Run();
    // The pointer's way of (-10, -2) would put the corner at (-8, -1); it is held at the desktop's
    // origin.
    EXPECT_EQ(Front()->GetBounds().a, (Point{0, 0}));
}

TEST_F(WindowTest, ResizesWithTheMouseAtTheCorner) {
    Keys({key::F(3)});
    MouseDown(41, 12);
    MouseMove(50, 15);
    MouseUp(50, 15);
    Run();
    // Only the lower right corner follows the pointer by (9, 3); the upper left one stays.
    EXPECT_EQ(Front()->GetBounds(), Rect(2, 1, 51, 15));
}

TEST_F(WindowTest, MovesAndResizesFromTheKeyboardWithTheDraggingStatusLine) {
    Keys({key::F(3), key::CtrlF(5), key::Right, key::Right, key::Down});
    ShiftKey(key::Right);
    ShiftKey(key::Down);
    Run();
    // The arrows move the window by (2, 1), and the shifted ones add one column and one row to its
    // size. The script ends while the drag is still active.
    EXPECT_EQ(Front()->GetBounds(), Rect(4, 2, 45, 14));
    EXPECT_NE(Row(24).find("↑↓→← Verschieben"), std::string::npos) << "help context 1\n" << Row(24);
    EXPECT_EQ(Row(24).find("F3"), std::string::npos);
    EXPECT_EQ(At(4, 3, 1), "┌") << "single line while dragged";

    Keys({key::F(3), key::CtrlF(5), key::Right, key::Enter});
    Run();
    // This is the second window, which opens at (4,2)-(44,13), moved one column to the right.
    EXPECT_EQ(Front()->GetBounds(), Rect(5, 2, 45, 13)) << "Enter keeps the new place";
    EXPECT_NE(Row(24).find("F3 Neu"), std::string::npos);

    Keys({key::CtrlF(5), key::Right, key::Down, key::Esc});
    Run();
    EXPECT_EQ(Front()->GetBounds(), Rect(5, 2, 45, 13)) << "Esc puts it back";
}

TEST_F(WindowTest, ZoomFillsTheDesktopAndZoomAgainRestores) {
    Keys({key::F(3), key::F(5)});
    Run();
    EXPECT_EQ(Front()->GetBounds(), Rect(0, 0, 80, 23));
    EXPECT_EQ(At(74, 1, 6), "═[↕]═╗");
    Keys({key::F(5)});
    Run();
    EXPECT_EQ(Front()->GetBounds(), Rect(2, 1, 42, 12));
}

TEST_F(WindowTest, ZoomIconAndDoubleClickOnTheTitleZoom) {
    Keys({key::F(3)});
    Click(39, 2);
    Run();
    EXPECT_EQ(Front()->GetBounds(), Rect(0, 0, 80, 23));
    app.SetDoubleClickInterval(std::chrono::milliseconds(500));
    // The zoomed window's title is now in screen row 1, no longer in row 2.
    Click(30, 1);
    Click(30, 1);
    Run();
    EXPECT_EQ(Front()->GetBounds(), Rect(2, 1, 42, 12));
}

TEST_F(WindowTest, TileSetsWindowsSideBySide) {
    Keys({key::F(3), key::F(3), key::F(3), key::AltF(7)});
    Run();
    std::vector<View*> views = app.desktop()->TileableViews();
    ASSERT_EQ(views.size(), 3u);
    // TileableViews lists the front window first. The other two share the right half, where 23
    // rows split into 11 and 12.
    EXPECT_EQ(views[0]->GetBounds(), Rect(0, 0, 40, 23)) << "front window, left column";
    EXPECT_EQ(views[1]->GetBounds(), Rect(40, 0, 80, 11));
    EXPECT_EQ(views[2]->GetBounds(), Rect(40, 11, 80, 23));
}

TEST_F(WindowTest, CascadeOffsetsEachWindowByOne) {
    Keys({key::F(3), key::F(3), key::F(3), key::F(7)});
    Run();
    std::vector<View*> views = app.desktop()->TileableViews();
    ASSERT_EQ(views.size(), 3u);
    // The rearmost window fills the desktop. Those in front start one cell further in, while the
    // lower right corner is the same for the three.
    EXPECT_EQ(views[0]->GetBounds(), Rect(2, 2, 80, 23));
    EXPECT_EQ(views[1]->GetBounds(), Rect(1, 1, 80, 23));
    EXPECT_EQ(views[2]->GetBounds(), Rect(0, 0, 80, 23));
}

TEST_F(WindowTest, TileAndCascadeWithoutWindowsChangeNothing) {
    Run();
    std::string before = Dump();
    Keys({key::AltF(7), key::F(7)});
    Run();
    EXPECT_EQ(Dump(), before);
}

TEST_F(WindowTest, NextPreviousAndAltNumberSelectWindows) {
    Keys({key::F(3), key::F(3), key::F(3)});
    Run();
    EXPECT_EQ(Front()->number, 3);
    Keys({key::F(6)});
    Run();
    // F6 goes from window 3 to 2, and Shift+F6 takes the step back.
    EXPECT_EQ(Front()->number, 2);
    Keys({key::ShiftF(6)});
    Run();
    EXPECT_EQ(Front()->number, 3);
    Keys({GetAltCode('1')});
    Run();
    EXPECT_EQ(Front()->number, 1);
    // The last subview is the frontmost one, so selecting a window also changes its place in this
    // order.
    EXPECT_EQ(app.desktop()->subviews().back().get(), Front()) << "brought to the front";
}

TEST_F(WindowTest, ClosingAsksValidAndNoKeepsTheWindow) {
    Keys({key::F(3), key::AltF(3)});
    Run();
    EXPECT_TRUE(ScreenHas("Fenster wirklich schließen?")) << Dump();
    // The script before ended at the question without an answer, which left the window open, so it
    // can be asked about again.
    Keys({key::AltF(3), 'n'});
    Run();
    EXPECT_NE(Front(), nullptr);
    Keys({key::AltF(3), 'j'});
    Run();
    EXPECT_EQ(Front(), nullptr);
    EXPECT_FALSE(ScreenHas("Fenster 1"));
}

TEST_F(WindowTest, CloseIconClosesAfterAsking) {
    Keys({key::F(3)});
    Click(5, 2);
    Keys({key::Enter});
    Run();
    EXPECT_EQ(Front(), nullptr);
}

TEST_F(WindowTest, QuitAsksEveryWindow) {
    Keys({key::F(3), GetAltCode('X'), 'n'});
    // Run is called on the app itself because its return value shows whether the program quit; one
    // refusal is enough to prevent that.
    EXPECT_NE(app.Run(), cmQuit);
    Keys({GetAltCode('X'), 'j'});
    EXPECT_EQ(app.Run(), cmQuit);
}

}  // namespace
}  // namespace yal::tui::testing
