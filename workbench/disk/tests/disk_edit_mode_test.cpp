/*
 * Plays PLATWERK commands through a scripted terminal and checks the screen, the recorded child
 * processes and the work file. Keys and Then steps are queued and take effect in order inside Run,
 * so plain statements in a test body come before the whole script, and anything that must change
 * midway belongs in a Then step. The fixture's fake processes record each child and call
 * whileRunning in its place, which is how a test plays the sector editor's part.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "disk/work_file_header.hpp"
#include "platform/testing/fake_processes.hpp"
#include "platform/terminal/input_event.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/editor/tests/configured_workbench.hpp"
#include "workbench/shell/workbench_state.hpp"

namespace fs = std::filesystem;

namespace yal::workbench {
namespace {

namespace key = platform::key;
using Arguments = std::vector<std::string>;

// A small hex work file: a header for logical drive 2, first sector 0, one sector, then a blank
// line and a single row.
std::string HexWorkFile() {
    return sektorix::FormatHeader({sektorix::Access::Logical, sektorix::Form::Hex, 2, 0, 1}) + "\r\n\r\n" +
           "00000000 = 0 hex / dez \r\n";
}

class DiskEditMode : public testing::ConfiguredWorkbench {
protected:
    // Children are recorded but not run, so no test touches a disk unless it switches this on.
    DiskEditMode() { processes.runChildren = false; }

    std::string WorkFile() const { return Dir() + "SEKTORIX.DAT"; }
    bool WorkFileExists() const { return fs::exists(HostFile("SEKTORIX.DAT")); }
    // The command, its prompt answered with the input.
    void Answered(std::uint16_t command, const std::string& input) {
        Command(command);
        // An empty input types nothing, so Enter alone accepts an empty prompt.
        terminal.TypeText(input);
        terminal.Key(key::Enter);
    }
    Arguments LastArguments() const {
        // Without a child the result is an empty list: the comparison then fails cleanly, where
        // back() on an empty vector would be undefined.
        return processes.children.empty() ? Arguments{} : processes.children.back().arguments;
    }
    // From this point of the script, the sector editor's stand-in leaves this in its work file.
    void ChildLeaves(const std::string& content) {
        // The callback is replaced only when the script gets here, and it stays for later runs
        // until the next change. The content is captured by value because the argument is gone by
        // then.
        terminal.Then([this, content] {
            processes.whileRunning = [this, content](const platform::ChildProgram&) {
                WriteFile("SEKTORIX.DAT", content);
            };
        });
    }

    // Declared before the override that refers to it, so it is built first and destroyed last.
    platform::RecordingProcesses processes;
    platform::ProcessesOverride processesOverride{processes};
    // The program is looked up on PATH even when children are only recorded, so the build
    // directory has to be on it.
    yal::testing::EnvironmentVariable path{"PATH", std::string(YAL_BIN_DIR) + ":/usr/bin:/bin"};
};

TEST_F(DiskEditMode, ReadOnlyTheWriteShowsTheNoticeAndRunsNothing) {
    StartConfigured();
    Command(cmDiskWrite);
    terminal.Then([this] {
        tui::Point first = FindText("PLATWERK befindet sich im NUR-LESEN-Status.");
        ASSERT_NE(first.y, -1);
        // Two line breaks stand between the sentences, which puts the second one two rows down.
        EXPECT_NE(Row(first.y + 2).find("Auf LESEN+SCHREIBEN umschalten im Menü PLATWERK."), std::string::npos);
        EXPECT_EQ(app->helpCtx, 39);
    });
    terminal.Key(key::Enter);
    terminal.Then([this] {
        EXPECT_TRUE(processes.children.empty());
        EXPECT_EQ(app->helpCtx, 0);
    });
    Run();
}

TEST_F(DiskEditMode, AReadRunsTheSectorEditorInTheProgramDirectoryAndEditsInOverwriteMode) {
    // A second file gives the test a window that is already open, to show that overwrite mode
    // stays off there.
    WriteFile("ANDERS.TXT", "Text\r\n");
    StartConfigured({"ANDERS.TXT"});
    ChildLeaves(HexWorkFile());
    Command(cmDiskRead);
    terminal.Then([this] {
        EXPECT_NE(FindText("LW,s,n  /h=HEX  /b=BIN  /?=Hilfe").y, -1);
        EXPECT_EQ(app->helpCtx, 40);
    });
    terminal.TypeText("c,0,2");
    terminal.Key(key::Enter);
    terminal.Then([this] {
        ASSERT_EQ(processes.children.size(), 1u);
        const platform::ChildProgram& child = processes.children[0];
        EXPECT_EQ(child.executable.filename(), "sektorix");
        // The parameter line "/r:c,0,2 <work file> /v" reaches the child as three arguments.
        EXPECT_EQ(child.arguments, (Arguments{"/r:c,0,2", WorkFile(), "/v"}));
        EXPECT_TRUE(fs::equivalent(child.workingDirectory, home.path()));
        ASSERT_NE(Focused(), nullptr);
        EXPECT_EQ(Focused()->editor().fileName, WorkFile());
        EXPECT_TRUE(Focused()->editor().overwrite);
        EXPECT_EQ(Focused()->editor().Text(), HexWorkFile());
        // The window that had the focus keeps its insert mode.
        for (WorkbenchEditWindow* window : Windows())
            if (window != Focused()) {
                EXPECT_FALSE(window->editor().overwrite);
            }
        EXPECT_EQ(app->helpCtx, 0);
        EXPECT_TRUE(app->state().InputBuffer.empty());
    });
    Run();
}

TEST_F(DiskEditMode, TheParameterLinesOfWriteAndInfo) {
    StartConfigured();
    app->state().DiskWriteEnabled = true;
    WriteFile("SEKTORIX.DAT", HexWorkFile());
    Answered(cmDiskWrite, "");
    terminal.Then([this] {
        tui::Point warning = FindText("ACHTUNG ! Sie schreiben direkt auf den Datenträger.");
        ASSERT_NE(warning.y, -1);
        EXPECT_NE(Row(warning.y + 1).find("/W " + WorkFile() + " /V"), std::string::npos);
        EXPECT_NE(Row(warning.y + 2).find("Bei Fehlern im Verwaltungsbereich"), std::string::npos);
        EXPECT_NE(Row(warning.y + 3).find("droht totaler Datenverlust !"), std::string::npos);
        // The warning is still open here, so nothing may have been started yet.
        EXPECT_TRUE(processes.children.empty());
    });
    terminal.Key(key::Enter);
    terminal.Then([this] { EXPECT_EQ(LastArguments(), (Arguments{"/W", WorkFile(), "/V"})); });
    // Cancelling the prompt goes on to the warning with an empty input; Esc there stops.
    Command(cmDiskWrite);
    terminal.Key(key::Esc);
    terminal.Then([this] { EXPECT_NE(FindText("/W " + WorkFile() + " /V").y, -1); });
    terminal.Key(key::Esc);
    terminal.Then([this] {
        // Still the one child of the first write: Esc at the warning started none.
        EXPECT_EQ(processes.children.size(), 1u);
        EXPECT_EQ(app->helpCtx, 0);
    });
    // "/?" asks the sector editor for its help text, which then stands in the work file.
    ChildLeaves("SEKTORIX Hilfe\r\n");
    Answered(cmDiskWrite, "/?");
    // This Enter confirms the warning, which "/?" passes like any other write input. The run
    // succeeds, yet the file is opened and not deleted, since it holds text in place of a work
    // file.
    terminal.Key(key::Enter);
    terminal.Then([this] {
        EXPECT_EQ(LastArguments(), (Arguments{"/W/?", WorkFile(), "/V"}));
        ASSERT_NE(Focused(), nullptr);
        EXPECT_EQ(Focused()->editor().Text(), "SEKTORIX Hilfe\r\n");
        EXPECT_FALSE(Focused()->editor().overwrite);
    });
    ChildLeaves("Laufwerk A:\r\n");
    Answered(cmDiskInfo, "a");
    terminal.Then([this] {
        EXPECT_EQ(LastArguments(), (Arguments{"/i:a", "/v"}));
        ASSERT_NE(Focused(), nullptr);
        EXPECT_EQ(Focused()->editor().Text(), "Laufwerk A:\r\n");
    });
    Run();
}

TEST_F(DiskEditMode, AnInputTooLongRunsNothing) {
    StartConfigured();
    // "/r:" takes 3 characters, the input 60, two blanks 2 and "/v" 2, together 67. SEKTORIX.DAT
    // adds 12 and makes 79, so its directory takes the line past the limit of 80.
    Answered(cmDiskRead, std::string(60, '1'));
    terminal.Then([this] {
        EXPECT_NE(FindText("Die Eingabe ist zu lang:").y, -1);
        EXPECT_TRUE(processes.children.empty());
    });
    terminal.Key(key::Enter);
    // An empty input ends the command right after the prompt, with no child.
    Answered(cmDiskInfo, "");
    terminal.Then([this] {
        EXPECT_TRUE(processes.children.empty());
        EXPECT_EQ(app->helpCtx, 0);
    });
    Run();
}

// One round of the test below: how the child ends and what it leaves, then whether the work file
// should remain and be opened.
struct WriteOutcome {
    const char* name;
    int exitCode;
    std::string leftBehind;  // empty: the child removes the work file
    bool workFileKept;
    bool reportOpened;
};

TEST_F(DiskEditMode, AfterAWriteOnlyAWorkFileOfASuccessfulRunIsDeleted) {
    // Exit code and leftover vary separately: code 1 with a report opens it, while code 3 with an
    // intact work file keeps the file and shows the failure box.
    const std::vector<WriteOutcome> outcomes = {
        {"success", 0, HexWorkFile(), false, false},
        {"error report", 1, "F E H L E R  in Zeile 3\r\n", true, true},
        {"non-zero exit", 3, HexWorkFile(), true, false},
        {"nothing left", 0, "", false, false},
    };
    StartConfigured();
    app->state().DiskWriteEnabled = true;
    for (const WriteOutcome& outcome : outcomes) {
        // Set inside the script so that each round has its own outcome; set directly in the loop,
        // the last row would hold for all rounds.
        terminal.Then([this, outcome] {
            WriteFile("SEKTORIX.DAT", HexWorkFile());
            processes.scriptedOutcome = outcome.exitCode;
            processes.whileRunning = [this, outcome](const platform::ChildProgram&) {
                if (outcome.leftBehind.empty()) fs::remove(HostFile("SEKTORIX.DAT"));
                else WriteFile("SEKTORIX.DAT", outcome.leftBehind);
            };
        });
        Answered(cmDiskWrite, "");
        terminal.Key(key::Enter);
        terminal.Then([this, outcome] {
            SCOPED_TRACE(outcome.name);
            EXPECT_EQ(WorkFileExists(), outcome.workFileKept);
            bool opened = Focused() != nullptr && Focused()->editor().fileName == WorkFile();
            EXPECT_EQ(opened, outcome.reportOpened);
            if (outcome.exitCode == 3) {
                EXPECT_NE(FindText("endete mit dem Fehlercode 3 !").y, -1);
            }
        });
        // The failure box must be closed, or it would take the keys of the next round.
        if (outcome.exitCode == 3) terminal.Key(key::Enter);
        // Closes the report window, which the next round would otherwise still find in focus.
        if (outcome.reportOpened) terminal.Key(key::AltF(3));
    }
    Run();
}

TEST_F(DiskEditMode, AMissingSectorEditorLeavesTheWorkFile) {
    // Hides the fixture's PATH, so the lookup of the sector editor fails.
    yal::testing::EnvironmentVariable noPrograms("PATH", "/nonexistent");
    processes.runChildren = true;
    StartConfigured();
    app->state().DiskWriteEnabled = true;
    WriteFile("SEKTORIX.DAT", HexWorkFile());
    Answered(cmDiskWrite, "");
    terminal.Key(key::Enter);
    terminal.Then([this] {
        EXPECT_NE(FindText("Falsche Eingabe oder Datei nicht gefunden !").y, -1);
        EXPECT_TRUE(processes.children.empty());
    });
    terminal.Key(key::Enter);
    // A run that did not start counts as no success, so the work file keeps its content.
    terminal.Then([this] { EXPECT_EQ(ReadFile("SEKTORIX.DAT"), HexWorkFile()); });
    Run();
}

TEST_F(DiskEditMode, UnsavedEditsAreOfferedForSavingAndTheWindowClosesAfterTheWrite) {
    WriteFile("SEKTORIX.DAT", HexWorkFile());
    StartConfigured({"SEKTORIX.DAT"});
    app->state().DiskWriteEnabled = true;
    // End moves to the end of the first line, so the X lands right behind the header.
    terminal.Key(key::End);
    terminal.TypeText("X");
    std::string sent;
    // The file is read while the child is running, because the successful write deletes it
    // afterwards.
    processes.whileRunning = [this, &sent](const platform::ChildProgram&) { sent = ReadFile("SEKTORIX.DAT"); };
    Answered(cmDiskWrite, "");
    terminal.Then([this] {
        EXPECT_NE(FindText("wurde bearbeitet. Speichern?").y, -1);
        EXPECT_EQ(FindText("ACHTUNG ! Sie schreiben").y, -1);
    });
    // Answers the question with yes; only then may the warning appear.
    terminal.Key('j');
    terminal.Then([this] { EXPECT_NE(FindText("ACHTUNG ! Sie schreiben").y, -1); });
    terminal.Key(key::Enter);
    terminal.Then([this, &sent] {
        // The header is 32 characters long, so the first 33 include the typed X: the saved edit
        // was on disk before the child started.
        EXPECT_EQ(sent.substr(0, 33), sektorix::FormatHeader({sektorix::Access::Logical, sektorix::Form::Hex, 2, 0, 1}) + "X");
        EXPECT_FALSE(WorkFileExists());
        for (WorkbenchEditWindow* window : Windows()) EXPECT_NE(window->editor().fileName, WorkFile());
    });
    Run();
}

TEST_F(DiskEditMode, ADamagedBinaryWorkFileIsNeverWritten) {
    StartConfigured();
    app->state().DiskWriteEnabled = true;
    // Two 512-byte sectors of a BIOS drive, one byte gone.
    std::string header = sektorix::FormatHeader({sektorix::Access::Absolute, sektorix::Form::Binary, 0x80, 0, 2});
    // The header announces 2 × 512 = 1024 bytes of data, and 1023 follow it.
    WriteFile("SEKTORIX.DAT", header + std::string(1023, 'a'));
    Answered(cmDiskWrite, "");
    terminal.Then([this] {
        EXPECT_NE(FindText("Die binäre Arbeitsdatei ist beschädigt:").y, -1);
        EXPECT_TRUE(processes.children.empty());
    });
    terminal.Key(key::Enter);
    // The same header with all 1024 bytes passes the check, and the command gets as far as the
    // warning, where Esc ends it.
    terminal.Then([this, header] { WriteFile("SEKTORIX.DAT", header + std::string(1024, 'a')); });
    Answered(cmDiskWrite, "");
    terminal.Then([this] { EXPECT_NE(FindText("ACHTUNG ! Sie schreiben").y, -1); });
    terminal.Key(key::Esc);
    Run();
}

}  // namespace
}  // namespace yal::workbench
