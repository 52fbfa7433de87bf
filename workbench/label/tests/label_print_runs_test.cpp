/*
 * Drives the print and conversion commands through a simulated terminal and checks what the user
 * sees and which programs are started with which arguments. Keys and checks are queued in order
 * and played by Run() at the end, so each Then block sees the screen as the keys before it left
 * it. Programs are recorded rather than run, except in the last test, which starts the real label
 * printer.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/cp437.hpp"
#include "platform/testing/fake_processes.hpp"
#include "platform/terminal/input_event.hpp"
#include "tui/menu_view.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/menu_path.hpp"
#include "workbench/editor/tests/configured_workbench.hpp"

namespace fs = std::filesystem;

namespace yal::workbench {
namespace {

namespace key = platform::key;
using Words = std::vector<std::string>;

// Fixture with a configured workbench whose program starts are caught by a recorder. A test writes
// its files, starts the workbench, queues its keys and checks, and calls Run() last.
class LabelPrintRuns : public testing::ConfiguredWorkbench {
protected:
    LabelPrintRuns() { processes.runChildren = false; }

    // The menu command, the input completed after what the line offers, and the set-up
    // box confirmed.
    void PrintWith(std::uint16_t command, const std::string& appended) {
        Command(command);
        // Typing at once would replace the offered text; End keeps it and puts the cursor behind
        // it.
        terminal.Key(key::End);
        terminal.TypeText(appended);
        terminal.Key(key::Enter);
        // This Enter confirms the set-up box. The box that tells how the run ended is left open
        // for the caller to check and close.
        terminal.Key(key::Enter);
    }
    // Valid only once a program was started, since back() needs a list that is not empty.
    const platform::ChildProgram& Child() const { return processes.children.back(); }
    bool Shown(const std::string& text) const { return FindText(text).y != -1; }
    // Searches the menus and one level of submenus for the command and gives the text at its
    // right, such as "[X]" for an option that is on. "?" means that no menu holds the command.
    // Each entry of the menu bar must have a submenu, as it is followed without a test.
    std::string RightText(std::uint16_t command) const {
        for (const tui::MenuItem& menu : app->menuBar()->rootMenu().items)
            for (const tui::MenuItem& item : menu.subMenu->items) {
                if (item.command == command) return item.param;
                if (item.IsSubmenu())
                    for (const tui::MenuItem& inner : item.subMenu->items)
                        if (inner.command == command) return inner.param;
            }
        return "?";
    }

    // Declared before the override that refers to it, so it is built first and destroyed last.
    platform::RecordingProcesses processes;
    platform::ProcessesOverride processesOverride{processes};
    // The built programs must be found on the path even when they are only recorded: a name that
    // is not found starts no child, as the ETIKETT.EXE case below shows.
    yal::testing::EnvironmentVariable path{"PATH", std::string(YAL_BIN_DIR) + ":/usr/bin:/bin"};
};

TEST_F(LabelPrintRuns, ASerialPrintRunsTheLabelPrinterOnTheNewestFileAndOpensWhatItPrinted) {
    WriteFile("A.LAB", "A\r\n");
    WriteFile("B.LAB", "B\r\n");
    StartConfigured({"A.LAB"});
    // Both options are switched on first; otherwise the checks after the run could not tell that
    // the run turned them off.
    terminal.Then([this] {
        SetOption(*app, cmToggleClearScreen, true);
        SetOption(*app, cmToggleReturnPrompt, true);
        EXPECT_EQ(RightText(cmToggleClearScreen), "[X]");
    });
    Command(cmSerialPrint);
    terminal.Then([this] {
        EXPECT_TRUE(Shown(" SERIENDRUCK / Labeldatei und Stückzahl eingeben "));
        EXPECT_TRUE(Shown(" A.LAB "));
        EXPECT_EQ(app->CurrentHelpCtx(), 5);
    });
    // The user prints another file than the one offered.
    terminal.TypeText("B.LAB 250");
    terminal.Key(key::Enter);
    terminal.Then([this] {
        tui::Point box = FindText("- EINRICHTEN - Papier auf den Startpunkt positionieren");
        ASSERT_NE(box.y, -1);
        EXPECT_EQ(FindText(" INFORMATION ").y, box.y - 2);
        EXPECT_NE(Row(box.y + 1).find("und den Drucker ONLINE schalten."), std::string::npos);
        EXPECT_TRUE(Shown(" Abbruch "));
        // Nothing may have started while the set-up box is still open.
        EXPECT_TRUE(processes.children.empty());
    });
    terminal.Key(key::Enter);
    terminal.Then([this] {
        ASSERT_EQ(processes.children.size(), 1u);
        EXPECT_EQ(Child().executable.filename(), "markolan");
        EXPECT_EQ(Child().arguments, (Words{"B.LAB", "250"}));
        EXPECT_FALSE(app->state().ClearScreenOnRun);
        EXPECT_FALSE(app->state().ReturnPrompt);
        EXPECT_EQ(RightText(cmToggleClearScreen), "[ ]");
        EXPECT_EQ(RightText(cmToggleReturnPrompt), "[ ]");
        // A run that ends with 0 goes straight to the completion box; the failing run further
        // below waits for Enter once.
        EXPECT_EQ(processes.enterWaits, 0);
        tui::Point done = FindText("F E R T I G  mit Seriendruck");
        ASSERT_NE(done.y, -1);
        // The message is followed by two line breaks, so the parameter line stands two rows below
        // it.
        EXPECT_NE(Row(done.y + 2).find("B.LAB 250"), std::string::npos);
    });
    terminal.Key(key::Enter);
    terminal.Then([this] {
        ASSERT_NE(Focused(), nullptr);
        // The window shows the file that was typed and printed, not the A.LAB that was offered.
        EXPECT_EQ(Focused()->editor().fileName, Dir() + "B.LAB");
        EXPECT_EQ(app->helpCtx, 0);
        EXPECT_EQ(app->state().InputBuffer, "");
    });
    Run();
}

TEST_F(LabelPrintRuns, ReprintAndTestPrintKeepTheirSwitchesWholeAndANameWithABlankIsOneArgument) {
    WriteFile("MEIN LABEL.LAB", "L\r\n");
    StartConfigured({"MEIN LABEL.LAB"});
    PrintWith(cmReprint, " 3");
    terminal.Then([this] {
        EXPECT_TRUE(Shown("F E R T I G  mit Nachdrucken"));
        // The offered name comes in double quotes, so the whole line is "MEIN LABEL.LAB" 3 /N and
        // splits into three arguments; the quotes themselves are gone.
        EXPECT_EQ(Child().arguments, (Words{"MEIN LABEL.LAB", "3", "/N"}));
    });
    terminal.Key(key::Enter);
    PrintWith(cmTestPrint, "");
    terminal.Then([this] {
        EXPECT_TRUE(Shown("F E R T I G  mit Probedruck"));
        EXPECT_EQ(Child().arguments, (Words{"MEIN LABEL.LAB", "1", "/P"}));
    });
    terminal.Key(key::Enter);
    // An input that fills all 80 characters still ends in its switch.
    const std::string full = "LANG.LAB " + std::string(71, '9');
    // The name and its blank take 9 characters and the 71 digits fill the line to 80, which leaves
    // the input no room for the switch. It is typed without End, so it replaces the offered name.
    for (std::uint16_t command : {cmReprint, cmTestPrint}) {
        Command(command);
        terminal.TypeText(full);
        terminal.Key(key::Enter);
        terminal.Key(key::Enter);
        // The three Enters confirm the input, the set-up box and the completion box, so the next
        // command starts with no box open.
        terminal.Key(key::Enter);
    }
    terminal.Then([this, full] {
        ASSERT_EQ(processes.children.size(), 4u);
        // Children 0 and 1 are the two runs above. substr(9) skips the name and its blank and
        // leaves the 71 digits.
        EXPECT_EQ(processes.children[2].arguments, (Words{"LANG.LAB", full.substr(9), "/N"}));
        EXPECT_EQ(processes.children[3].arguments, (Words{"LANG.LAB", full.substr(9), "1", "/P"}));
        // Neither run opens a window.
        EXPECT_EQ(Windows().size(), 2u);
    });
    Run();
}

TEST_F(LabelPrintRuns, CancellingEitherBoxStartsNothing) {
    StartConfigured();
    Command(cmSerialPrint);
    terminal.Then([this] { EXPECT_EQ(Text(11, 13, 3), "   ") << "no file opened yet: an empty line"; });
    terminal.Key(key::Esc);
    terminal.Then([this] {
        EXPECT_EQ(app->desktop()->current(), nullptr) << "no box";
        EXPECT_EQ(app->helpCtx, 0);
    });
    Command(cmTestPrint);
    terminal.TypeText("X.LAB");
    terminal.Key(key::Enter);
    // This time the input was accepted and the set-up box is the one cancelled.
    terminal.Key(key::Esc);
    Command(cmDbaseConvert);
    terminal.Key(key::Esc);
    terminal.Then([this] {
        EXPECT_TRUE(processes.children.empty());
        EXPECT_EQ(app->desktop()->current(), nullptr);
        EXPECT_EQ(app->state().InputBuffer, "");
    });
    Run();
}

TEST_F(LabelPrintRuns, FinishedIsShownOnlyAfterExitCodeZero) {
    StartConfigured();
    // The recorded child is made to end with code 43: it ran, but it did not succeed.
    terminal.Then([this] { processes.scriptedOutcome = 43; });
    PrintWith(cmSerialPrint, "X.LAB 5");
    terminal.Then([this] {
        // The program's last words stayed on the screen until Enter, then the box says
        // what the code means.
        EXPECT_EQ(processes.enterWaits, 1);
        EXPECT_NE(processes.written.find(Cp437("zurück zum Programm mit RETURN")), std::string::npos);
        tui::Point name = FindText("MARKOLAN.EXE");
        ASSERT_NE(name.y, -1);
        EXPECT_NE(Row(name.y + 2).find("endete mit dem Fehlercode 43 !"), std::string::npos);
        EXPECT_NE(Row(name.y + 3).find("Der Drucker ist nicht bereit - nichts gedruckt"), std::string::npos);
        EXPECT_FALSE(Shown("F E R T I G"));
    });
    terminal.Key(key::Enter);
    terminal.Then([this] {
        EXPECT_FALSE(Shown("F E R T I G"));
        // The label printer did run, so the file it worked on is shown.
        ASSERT_NE(Focused(), nullptr);
        EXPECT_EQ(Focused()->editor().fileName, Dir() + "X.LAB");
        // From here on the configured program is one that cannot be found, so the next print fails
        // before anything starts.
        app->state().LabelProgram = "ETIKETT.EXE";
    });
    // Closes the window the first run opened, so that an empty desktop at the end proves that the
    // second run opened none.
    terminal.Key(key::AltF(3));
    PrintWith(cmSerialPrint, "X.LAB 5");
    terminal.Then([this] {
        tui::Point name = FindText("ETIKETT.EXE");
        ASSERT_NE(name.y, -1);
        EXPECT_NE(Row(name.y + 2).find("Falsche Eingabe oder Datei nicht gefunden !"), std::string::npos);
    });
    terminal.Key(key::Enter);
    terminal.Then([this] {
        EXPECT_FALSE(Shown("F E R T I G"));
        EXPECT_EQ(app->desktop()->current(), nullptr) << "nothing more, no window";
        // Still only the child of the first run.
        EXPECT_EQ(processes.children.size(), 1u);
    });
    Run();
}

TEST_F(LabelPrintRuns, UnsavedChangesOfTheLabelFileAreOfferedBeforeThePrint) {
    WriteFile("A.LAB", "LETZTE SERIENNUMMER ________:7\r\n");
    StartConfigured({"A.LAB"});
    terminal.TypeText("neu ");
    // Queued steps hold references to this string, so it has to live until Run() returns.
    std::string seenByTheChild;
    terminal.Then([this, &seenByTheChild] {
        // Reads the file at the moment the child would run, which is what shows whether saving
        // came before the start.
        processes.whileRunning = [this, &seenByTheChild](const platform::ChildProgram&) {
            seenByTheChild = ReadFile("A.LAB");
        };
    });
    // Abbruch: nothing runs.
    Command(cmSerialPrint);
    terminal.Key(key::Enter);
    terminal.Then([this] { EXPECT_TRUE(Shown("wurde bearbeitet. Speichern?")) << Row(10); });
    terminal.Key(key::Esc);
    terminal.Then([this] {
        EXPECT_TRUE(processes.children.empty());
        // The unsaved changes are offered before the set-up box, so cancelling there must not lead
        // on to it.
        EXPECT_FALSE(Shown("EINRICHTEN"));
    });
    // Nein: the run reads the file as it is, and the window keeps its changes.
    Command(cmReprint);
    terminal.Key(key::Enter);
    terminal.Then([this] { EXPECT_TRUE(Shown("wurde bearbeitet. Speichern?")); });
    // The letter answers Nein; the Enter after it belongs to the set-up box.
    terminal.Key('n');
    terminal.Key(key::Enter);
    terminal.Then([&seenByTheChild] { EXPECT_EQ(seenByTheChild, "LETZTE SERIENNUMMER ________:7\r\n"); });
    terminal.Key(key::Enter);
    terminal.Then([this] {
        ASSERT_NE(Focused(), nullptr);
        EXPECT_TRUE(Focused()->editor().modified);
        // The typed word is still in the window though the file was printed without it.
        EXPECT_EQ(Focused()->editor().Text(), "neu LETZTE SERIENNUMMER ________:7\r\n");
    });
    // Ja: saved before the run.
    Command(cmSerialPrint);
    terminal.Key(key::Enter);
    terminal.Key('j');
    terminal.Key(key::Enter);
    // The same file now holds the typed word while the child runs, unlike in the reprint before.
    terminal.Then([&seenByTheChild] { EXPECT_EQ(seenByTheChild, "neu LETZTE SERIENNUMMER ________:7\r\n"); });
    terminal.Key(key::Enter);
    Run();
}

TEST_F(LabelPrintRuns, TheDbaseConversionRunsTheConverterWithItsSwitch) {
    StartConfigured();
    Command(cmDbaseConvert);
    terminal.Then([this] {
        EXPECT_TRUE(Shown(" Namen der DBase-Datei eingeben... "));
        EXPECT_EQ(app->helpCtx, 102) << "the conversion's own topic";
    });
    terminal.TypeText("KUNDEN.DBF");
    // One Enter is enough here, since the conversion shows no set-up box.
    terminal.Key(key::Enter);
    terminal.Then([this] {
        ASSERT_EQ(processes.children.size(), 1u);
        EXPECT_EQ(Child().executable.filename(), "tablexor");
        // The switch is joined on with a blank and so arrives as an argument of its own.
        EXPECT_EQ(Child().arguments, (Words{"KUNDEN.DBF", "/F"}));
        tui::Point done = FindText("F E R T I G  mit konvetieren");
        ASSERT_NE(done.y, -1);
        EXPECT_NE(Row(done.y + 2).find("KUNDEN.DBF /F"), std::string::npos);
    });
    terminal.Key(key::Enter);
    terminal.Then([this] {
        EXPECT_EQ(app->desktop()->current(), nullptr);
        EXPECT_EQ(app->helpCtx, 0);
    });
    Run();
}

// The real label printer: the window on the label file shows the serial number it stored.
TEST_F(LabelPrintRuns, AfterARealSerialPrintTheWindowsShowTheStoredSerialNumber) {
    // The print rewrites the serial number in the label file, so the test works on a copy of the
    // demo file.
    fs::copy_file(fs::path(YAL_SOURCE_DIR) / "demo" / "DEMO.LAB", HostFile("DEMO.LAB"));
    // The printer port's output goes to a file, which the last check reads.
    yal::testing::EnvironmentVariable lpt1("YAL_LPT1", HostFile("LPT1.PRN").string());
    // Undoes the fixture's setting, so the label printer really runs and changes the file.
    processes.runChildren = true;
    processes.captureFile = home.path() / "child-output.txt";
    StartConfigured({"DEMO.LAB"});
    PrintWith(cmSerialPrint, " 4");
    terminal.Then([this] { EXPECT_TRUE(Shown("F E R T I G  mit Seriendruck")); });
    terminal.Key(key::Enter);
    terminal.Then([this] {
        const std::string stored = "LETZTE SERIENNUMMER ________:104\r\n";
        EXPECT_NE(ReadFile("DEMO.LAB").find(stored), std::string::npos);
        // The window opened before the run and the one the run opened.
        int shown = 0;
        for (WorkbenchEditWindow* window : Windows()) {
            // Windows on other files do not count.
            if (window->editor().fileName != Dir() + "DEMO.LAB") continue;
            ++shown;
            EXPECT_NE(window->editor().Text().find(stored), std::string::npos);
            // The new number came from the file and not from typing, so the window must not count
            // as changed.
            EXPECT_FALSE(window->editor().modified);
        }
        EXPECT_EQ(shown, 2);
        EXPECT_NE(ReadFile("LPT1.PRN").find("Serien-Nr."), std::string::npos);
    });
    Run();
}

}  // namespace
}  // namespace yal::workbench
