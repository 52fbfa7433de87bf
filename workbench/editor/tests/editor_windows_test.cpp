#include <gtest/gtest.h>

#include "common/text_lines.hpp"
#include "platform/cp437.hpp"
#include "platform/input_event.hpp"
#include "tui/editor/edit_window.hpp"
#include "tui/frame.hpp"
#include "workbench/editor/editor_state.hpp"
#include "workbench/editor/open_editor.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/tests/configured_workbench.hpp"

namespace yal::workbench {
namespace {

namespace key = platform::key;
constexpr std::uint16_t kAltZ = 0x2C00;
constexpr std::uint16_t kAltF3 = key::AltF(3);

class EditorWindows : public testing::ConfiguredWorkbench {
protected:
    std::string Title(const tui::EditWindow* window) const { return window->GetTitle(200); }
    std::string FullName(const std::string& name) const { return Dir() + name; }
};

TEST_F(EditorWindows, OpeningNumbersAndTitles) {
    WriteFile("A.TXT", "Zeile eins\r\nZeile zwei\r\n");
    StartConfigured({"A.TXT", "neu.txt", "A.TXT"});
    ASSERT_NE(ClipboardWindow, nullptr);
    EXPECT_FALSE(ClipboardWindow->GetState(tui::sfVisible));
    EXPECT_EQ(Title(ClipboardWindow), "Zwischenablage");
    EXPECT_EQ(ClipboardWindow->number, 1);
    EXPECT_FALSE(ClipboardWindow->editor().keepsUndo);
    // The same file twice gives two windows; a missing file an empty one under its name.
    std::vector<WorkbenchEditWindow*> windows = Windows();
    ASSERT_EQ(windows.size(), 4u);
    EXPECT_EQ(Title(windows[1]), FullName("A.TXT"));
    EXPECT_EQ(windows[1]->number, 2);
    EXPECT_EQ(Title(windows[2]), FullName("neu.txt"));
    EXPECT_EQ(windows[2]->editor().Text(), "");
    EXPECT_EQ(Title(windows[3]), FullName("A.TXT"));
    EXPECT_EQ(windows[3]->number, 4);
    EXPECT_EQ(windows[3]->editor().Text(), "Zeile eins\r\nZeile zwei\r\n");
    Command(cmNewFile);
    Command(cmNewFile);
    terminal.Then([this] {
        WorkbenchEditWindow* untitled = Focused();
        ASSERT_NE(untitled, nullptr);
        EXPECT_EQ(untitled->number, 6);
        EXPECT_EQ(Title(untitled), "Namenlos.000");
        EXPECT_NE(Row(1).find("Namenlos.000"), std::string::npos);
        EXPECT_EQ(EditorDesktop.DesktopCount, 6);
        EXPECT_EQ(EditorDesktop.Entries(),
                  (std::vector<std::string>{"", "A.TXT", "neu.txt", "A.TXT", "", ""}));
    });
    Run();
}

TEST_F(EditorWindows, EditingAndSavingKeepsABackup) {
    WriteFile("BRIEF.TXT", "alt\r\n");
    StartConfigured({"BRIEF.TXT"});
    terminal.TypeText("neu ");
    terminal.Key(key::F(2));
    terminal.Then([this] {
        EXPECT_EQ(ReadFile("BRIEF.TXT"), "neu alt\r\n");
        EXPECT_EQ(ReadFile("BRIEF.BAK"), "alt\r\n");
        EXPECT_FALSE(Focused()->editor().modified);
    });
    Run();
}

TEST_F(EditorWindows, SaveAsAsksForTheNameAndRetitles) {
    StartConfigured();
    Command(cmNewFile);
    terminal.TypeText("Text");
    terminal.Key(key::AltF(2));
    terminal.Then([this] { EXPECT_NE(FindText(" Speichern als ").y, -1); });
    terminal.TypeText("ANDERS.TXT");
    terminal.Key(key::Enter);
    terminal.Then([this] {
        EXPECT_EQ(ReadFile("ANDERS.TXT"), "Text");
        EXPECT_EQ(Title(Focused()), FullName("ANDERS.TXT"));
        // The entry keeps the name the window was opened with.
        EXPECT_EQ(EditorDesktop.DesktopList[2], "");
    });
    Run();
}

TEST_F(EditorWindows, ClosingAModifiedTextAsksJaNeinAbbruch) {
    WriteFile("A.TXT", "a");
    StartConfigured({"A.TXT"});
    terminal.TypeText("x");
    terminal.Key(kAltF3);
    terminal.Then([this] {
        tui::Point question = FindText("wurde bearbeitet. Speichern?");
        EXPECT_NE(question.y, -1);
        EXPECT_NE(FindText(FullName("A.TXT")).y, -1);
        EXPECT_NE(Row(question.y + 2).find("Ja"), std::string::npos);
        EXPECT_NE(Row(question.y + 2).find("Nein"), std::string::npos);
        EXPECT_NE(Row(question.y + 2).find("Abbruch"), std::string::npos);
    });
    terminal.Key(key::Esc);  // Abbruch: the window stays
    terminal.Then([this] {
        ASSERT_NE(Focused(), nullptr);
        EXPECT_EQ(Focused()->editor().Text(), "xa");
    });
    terminal.Key(kAltF3);
    terminal.TypeText("n");  // Nein: closed, the file as it was
    terminal.Then([this] {
        EXPECT_EQ(Windows().size(), 1u);
        EXPECT_EQ(ReadFile("A.TXT"), "a");
    });
    Command(cmNewFile);
    terminal.TypeText("y");
    terminal.Key(kAltF3);
    terminal.Then([this] { EXPECT_NE(FindText("\"Namenlos\" Speichern?").y, -1); });
    terminal.TypeText("j");  // Ja on an untitled text asks for a name
    terminal.TypeText("B.TXT");
    terminal.Key(key::Enter);
    terminal.Then([this] {
        EXPECT_EQ(ReadFile("B.TXT"), "y");
        EXPECT_EQ(Windows().size(), 1u);
    });
    Run();
}

TEST_F(EditorWindows, TheClipboardWindowIsOnlyHidden) {
    WriteFile("A.TXT", "Block");
    StartConfigured({"A.TXT"});
    terminal.Key(key::End, platform::shift::LeftShift);
    terminal.Key(key::CtrlIns);
    terminal.Key(kAltZ);
    terminal.Then([this] {
        EXPECT_TRUE(ClipboardWindow->GetState(tui::sfVisible));
        EXPECT_EQ(Focused(), ClipboardWindow);
        EXPECT_NE(Row(1).find("Zwischenablage"), std::string::npos);
    });
    terminal.Key(kAltF3);
    terminal.Then([this] {
        EXPECT_FALSE(ClipboardWindow->GetState(tui::sfVisible));
        EXPECT_EQ(Windows().size(), 2u);
    });
    terminal.Key(kAltZ);
    terminal.Then([this] { EXPECT_EQ(ClipboardWindow->editor().Text(), "Block"); });
    Run();
}

TEST_F(EditorWindows, TheHundredthWindowGetsNoDesktopEntry) {
    StartConfigured();
    terminal.Then([this] {
        for (int number = 2; number <= 98; ++number) ASSERT_NE(OpenEditor(*app, "", false), nullptr);
        OpenEditor(*app, "N99.TXT", true);
        WorkbenchEditWindow* hundredth = OpenEditor(*app, "N100.TXT", true);
        OpenEditor(*app, "N101.TXT", true);
        ASSERT_NE(hundredth, nullptr);
        EXPECT_EQ(hundredth->number, 100);
        EXPECT_EQ(Focused()->number, 101);
        EXPECT_EQ(EditorDesktop.DesktopCount, 99);
    });
    Command(cmSaveDesktop);
    terminal.Then([this] {
        std::vector<std::string> lines = SplitTextLines(ReadFile("YAL_EDIT.DSK"));
        ASSERT_EQ(lines.size(), 99u);
        EXPECT_EQ(lines.front(), "");
        EXPECT_EQ(lines.back(), "N99.TXT");
    });
    Run();
}

}  // namespace
}  // namespace yal::workbench
