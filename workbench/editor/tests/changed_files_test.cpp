/*
 * Runs the workbench on a scripted terminal and changes files on disk while the editor has them
 * open, once through a shell command and once by a direct write. Each test first queues keys,
 * typed text and Then callbacks; Run() plays them in that order, so a check sees the state left by
 * the keys queued before it. An unmodified window is expected to take over the new content, a
 * modified one to keep its text and ask before it overwrites the file.
 */
#include <gtest/gtest.h>

#include "platform/cp437.hpp"
#include "platform/testing/fake_processes.hpp"
#include "platform/terminal/input_event.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/editor/tests/configured_workbench.hpp"

namespace yal::workbench {
namespace {

namespace key = platform::key;
constexpr std::uint16_t kAltC = 0x2E00;
constexpr std::uint16_t kF2 = key::F(2);

// A child program that rewrites files the editor has open, run as a DOS command would be.
class ChangedFiles : public testing::ConfiguredWorkbench {
protected:
    // Only queues the keys: the command runs once Run() reaches them. The last key closes the
    // answer viewer, so that the keys queued afterwards go to an editor window again.
    void DosCommand(const std::string& command) {
        terminal.Key(kAltC);
        terminal.TypeText(command);
        terminal.Key(key::Enter);
        terminal.Key(key::AltF(3));  // the viewer of ANTWORT.DOS
    }
    // Looks the window up at the time of the call and by full name, so the spelling must match.
    // Gives nullptr when no window has that file.
    WorkbenchEditWindow* WindowOf(const std::string& name) const {
        for (WorkbenchEditWindow* window : Windows())
            if (window->editor().fileName == Dir() + name) return window;
        return nullptr;
    }

    // Must stand before the override that is given it: members are built in this order and
    // destroyed in reverse.
    platform::RecordingProcesses processes;
    platform::ProcessesOverride processesOverride{processes};
    // The commands below are written for a POSIX shell (printf, >, ;).
    yal::testing::EnvironmentVariable comspec{"COMSPEC", "/bin/sh"};
};

TEST_F(ChangedFiles, AnUnmodifiedWindowFollowsTheFileAndAModifiedOneIsMarked) {
    WriteFile("LABEL.LAB", "NUMMER 200\r\n");
    WriteFile("NOTIZ.TXT", "alt\r\n");
    StartConfigured({"LABEL.LAB", "NOTIZ.TXT"});
    terminal.TypeText("mein ");  // NOTIZ.TXT is in front and now modified
    DosCommand("printf 'NUMMER 202\\r\\n' > LABEL.LAB; printf 'von aussen\\r\\n' > NOTIZ.TXT");
    terminal.Then([this] {
        WorkbenchEditWindow* label = WindowOf("LABEL.LAB");
        WorkbenchEditWindow* note = WindowOf("NOTIZ.TXT");
        ASSERT_NE(label, nullptr);
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(label->editor().Text(), "NUMMER 202\r\n");
        EXPECT_FALSE(label->editor().modified);
        EXPECT_EQ(note->editor().Text(), "mein alt\r\n");
        EXPECT_TRUE(note->editor().modified);
        // Titles come in the code page's bytes, so the expected umlaut is converted first; Row and
        // FindText are compared with UTF-8 as it stands.
        EXPECT_NE(note->GetTitle(200).find(Cp437("(auf Platte geändert)")), std::string::npos);
        EXPECT_EQ(label->GetTitle(200).find(Cp437("(auf Platte geändert)")), std::string::npos);
    });
    // Saving the modified text asks first; Nein leaves the other program's file alone.
    terminal.Key(kF2);
    terminal.Then([this] {
        tui::Point question = FindText("Die Datei wurde inzwischen geändert.");
        ASSERT_NE(question.y, -1);
        EXPECT_NE(Row(question.y + 1).find("Trotzdem speichern ?"), std::string::npos);
    });
    terminal.Key('N');
    terminal.Then([this] {
        EXPECT_EQ(ReadFile("NOTIZ.TXT"), "von aussen\r\n");
        EXPECT_TRUE(WindowOf("NOTIZ.TXT")->editor().modified);
    });
    // Ja overwrites it, and the next save asks no more.
    terminal.Key(kF2);
    terminal.Key('J');
    terminal.Then([this] {
        EXPECT_EQ(ReadFile("NOTIZ.TXT"), "mein alt\r\n");
        EXPECT_FALSE(WindowOf("NOTIZ.TXT")->editor().modified);
        EXPECT_EQ(WindowOf("NOTIZ.TXT")->GetTitle(200).find(Cp437("(auf Platte geändert)")), std::string::npos);
    });
    // The cursor still stands behind the typed "mein ", so the x lands before "alt".
    terminal.TypeText("x");
    terminal.Key(kF2);
    terminal.Then([this] {
        EXPECT_EQ(FindText("Trotzdem speichern").y, -1);
        EXPECT_EQ(ReadFile("NOTIZ.TXT"), "mein xalt\r\n");
    });
    // The reloaded label file saves what is on disk now, not the number it showed before.
    terminal.Key(key::F(6));
    // F6 must have changed the window by now, or the next F2 would save NOTIZ.TXT.
    terminal.Then([this] { EXPECT_EQ(Focused(), WindowOf("LABEL.LAB")); });
    terminal.Key(kF2);
    terminal.Then([this] {
        EXPECT_EQ(FindText("Trotzdem speichern").y, -1);
        EXPECT_EQ(ReadFile("LABEL.LAB"), "NUMMER 202\r\n");
    });
    Run();
}

TEST_F(ChangedFiles, AFileChangedWithoutAChildIsAlsoAskedForOnSaving) {
    WriteFile("A.TXT", "eins\r\n");
    StartConfigured({"A.TXT"});
    terminal.TypeText("x");
    // Written from inside the event loop, after the x has made the text modified.
    terminal.Then([this] { WriteFile("A.TXT", "zwei drei\r\n"); });
    terminal.Key(kF2);
    terminal.Then([this] { EXPECT_NE(FindText("Trotzdem speichern ?").y, -1); });
    terminal.Key(key::Esc);  // Esc is no Ja
    terminal.Then([this] { EXPECT_EQ(ReadFile("A.TXT"), "zwei drei\r\n"); });
    Run();
}

}  // namespace
}  // namespace yal::workbench
