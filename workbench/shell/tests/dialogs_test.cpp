/*
 * Drives the input dialog and the message boxes through a scripted terminal and checks the screen
 * and the results they leave. A test queues keys, clicks and Then steps, and Run plays them in
 * order, so checks inside a Then see the screen as it stands at that point of the script. Dialogs
 * are opened by a command posted from such a step, which puts them inside the event loop as in
 * real use. The input dialog hands its text over in the state's InputBuffer and InputAccepted; a
 * message box returns the command of its button.
 */
#include <gtest/gtest.h>

#include "platform/cp437.hpp"
#include "platform/terminal/input_event.hpp"
#include "platform/terminal/key_decoder.hpp"
#include "platform/testing/screen_picture.hpp"
#include "tui/history.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/input_dialog.hpp"
#include "workbench/shell/message_boxes.hpp"
#include "workbench/shell/tests/workbench_fixture.hpp"
#include "workbench/shell/workbench_state.hpp"

namespace yal::workbench {
namespace {

namespace key = platform::key;

// A command of the tests' own that opens a dialog from inside the event loop.
constexpr std::uint16_t cmTestDialog = 7999;

class DialogTest : public testing::WorkbenchTest {
protected:
    // Registering and posting happen in a script step, not at once, so that several dialogs can
    // follow each other in one test: each call replaces the action of cmTestDialog just before the
    // command is posted.
    void OpenWith(std::function<void(YalApplication&)> action) {
        terminal.Then([this, action = std::move(action)] {
            app->dispatch().Register(cmTestDialog, action);
            app->PostCommand(cmTestDialog);
        });
        // Leaves a step without input between the posted command and whatever the test queues
        // next.
        terminal.Idle();
    }
    void AskForInput(const std::string& preset) {
        // The preset is captured by value, since the action runs long after this call has
        // returned. InputBuffer carries the preset in and the accepted text out.
        OpenWith([preset](YalApplication& application) {
            application.state().InputBuffer = preset;
            application.InputDialog(Cp437("Etikettendatei angeben"));
        });
    }
};

// The box starts at column (80 - 60) / 2 = 10 and at row 1 + (23 - 9) / 2 = 8, which are the first
// two numbers of the picture's area.
TEST_F(DialogTest, InputDialogLayout) {
    Start();
    AskForInput("LABEL.LAB");
    terminal.Then([this] {
        // 60 × 9, centred on the desktop (rows 1 to 23), titled by the prompt.
        EXPECT_TRUE(yal::testing::ShowsPicture(terminal.picture(), {10, 8, 60, 9}, R"(
╔═[■]═════════════ Etikettendatei angeben ═════════════════╗
║                                                          ║
║  Eingabe                                                 ║
║   LABEL.LAB                                         ▐↓▌  ║
║                                                          ║
║                                                          ║
║                    Ok    ▄     Abbruch  ▄                ║
║                  ▀▀▀▀▀▀▀▀▀      ▀▀▀▀▀▀▀▀▀                ║
╚══════════════════════════════════════════════════════════╝
)"));
    });
    terminal.Key(key::Esc);
    Run();
}

TEST_F(DialogTest, AnOpenDialogMovesBackInsideWhenTheTerminalShrinks) {
    terminal.Resize(132, 43);
    Start();
    AskForInput("LABEL.LAB");
    // With 43 lines the desktop has rows 1 to 41, so the box starts at row 1 + (41 - 9) / 2 = 17.
    // Its last row would be 25, beyond a screen of 25 lines, so the resize must move it.
    terminal.Then([this] { EXPECT_EQ(FindText(" Etikettendatei angeben ").y, 17); });
    terminal.Then([this] { terminal.Resize(80, 25); });
    terminal.Idle();
    terminal.Then([this] {
        // The whole box is on the 80 × 25 screen again, above the status line.
        tui::Point title = FindText(" Etikettendatei angeben ");
        // FindText gives y = -1 when the text is not on the screen; without this check a lost
        // dialog would pass the comparison below.
        ASSERT_NE(title.y, -1);
        tui::Point cancel = FindText("Abbruch");
        ASSERT_NE(cancel.y, -1);
        // The box is nine rows high, so title.y + 8 is its bottom frame, and row 24 belongs to the
        // status line.
        EXPECT_LE(title.y + 8, 23);
        EXPECT_NE(FindText(" LABEL.LAB ").y, -1);
    });
    terminal.Key(key::Esc);
    Run();
}

TEST_F(DialogTest, OkTakesTheTextAndAbbruchLeavesTheBufferAlone) {
    Start();
    AskForInput("ALT.LAB");
    // Typing replaces the preset as a whole: the result is NEU.LAB, not the two names joined.
    terminal.TypeText("NEU.LAB");
    terminal.Key(key::Enter);
    terminal.Then([this] {
        EXPECT_TRUE(app->state().InputAccepted);
        EXPECT_EQ(app->state().InputBuffer, "NEU.LAB");
    });
    AskForInput("ALT.LAB");
    terminal.TypeText("NEU.LAB");
    terminal.Key(key::Esc);
    terminal.Then([this] {
        EXPECT_FALSE(app->state().InputAccepted);
        EXPECT_EQ(app->state().InputBuffer, "ALT.LAB");
    });
    // Abbruch with the mouse is a cancel too; the preset stays.
    AskForInput("ALT.LAB");
    // The button is looked up inside the step, because its place is known only once the dialog is
    // drawn.
    terminal.Then([this] {
        tui::Point at = FindText("Abbruch");
        terminal.Click(at.x, at.y);
    });
    terminal.Then([this] {
        EXPECT_FALSE(app->state().InputAccepted);
        EXPECT_EQ(app->state().InputBuffer, "ALT.LAB");
    });
    // The input line takes no more than InputBuffer holds.
    AskForInput("");
    // Of the 90 letters typed, 80 arrive in InputBuffer.
    terminal.TypeText(std::string(90, 'x'));
    terminal.Key(key::Enter);
    terminal.Then([this] { EXPECT_EQ(app->state().InputBuffer, std::string(80, 'x')); });
    Run();
}

TEST_F(DialogTest, EntriesAreKeptInHistoryListThirteen) {
    // The histories are shared by the whole program, so entries from an earlier test would spoil
    // the counts below.
    tui::Histories().Clear();
    Start();
    AskForInput("");
    terminal.TypeText("ERSTE.LAB");
    terminal.Key(key::Enter);
    AskForInput("");
    terminal.TypeText("ZWEITE.LAB");
    terminal.Key(key::Enter);
    terminal.Then([] {
        ASSERT_EQ(tui::Histories().Count(InputHistoryId), 2);
        EXPECT_EQ(tui::Histories().Entry(InputHistoryId, 0), "ZWEITE.LAB");
    });
    // A cancelled dialog adds nothing; its list offers the earlier entries.
    AskForInput("");
    // Down opens the history list from the input line.
    terminal.Key(key::Down);
    terminal.Then([this] {
        // The history window lies over the input line, newest entry first.
        EXPECT_EQ(FindText("ZWEITE.LAB").y, 11);
        EXPECT_EQ(FindText("ERSTE.LAB").y, 12);
    });
    // The list opens on the newest entry, so one Down reaches ERSTE.LAB, and Enter copies it into
    // the input line without closing the dialog.
    terminal.Keys({key::Down, key::Enter});
    terminal.Then([this] { EXPECT_EQ(Text(11, 13, 11), " ERSTE.LAB "); });
    terminal.Key(key::Esc);
    Run();
    EXPECT_FALSE(app->state().InputAccepted);
    // Taking an entry from the list and then cancelling leaves the count at 2.
    EXPECT_EQ(tui::Histories().Count(InputHistoryId), 2);
}

TEST_F(DialogTest, MessageBoxesOfEachKind) {
    Start();
    struct Case {
        // The kind of box and its buttons combined; the kind decides the title.
        std::uint16_t options;
        const char* title;
        // Need not belong to a button: Esc on the error box, which has only OK, yields cmCancel.
        std::uint16_t answerKey;
        std::uint16_t result;
    };
    const Case cases[] = {
        {mfWarning | mfOKButton, " ACHTUNG ", key::Enter, cmOK},
        {mfError | mfOKButton, " FEHLER ", key::Esc, cmCancel},
        {mfInformation | mfOKButton, " INFORMATION ", key::Enter, cmOK},
        {mfConfirmation | mfYesNoCancel, " Bestätigen ", platform::KeyForCharacter('n').keyCode, cmNo},
    };
    for (const Case& c : cases) {
        // The box is opened and answered during Run, after this loop has ended. The shared pointer
        // keeps a result of its own alive for each case until the checking step reads it.
        auto result = std::make_shared<std::uint16_t>(0);
        OpenWith([c, result](YalApplication& application) {
            *result = MessageBox(application, Cp437("\x03" "Datei %s fehlt"), {std::string("A.LAB")}, c.options);
        });
        terminal.Then([this, c] {
            SCOPED_TRACE(c.title);
            EXPECT_EQ(Text(8, 10, 1), "╔");
            EXPECT_EQ(Text(16, 69, 1), "╝");
            EXPECT_NE(Row(8).find(c.title), std::string::npos) << Row(8);
            EXPECT_EQ(FindText("Datei A.LAB fehlt").y, 10);
            // Centred in the text area from column 3 to 2 short of the right edge.
            EXPECT_EQ(FindText("Datei A.LAB fehlt").x, 10 + 3 + (55 - 17) / 2);
        });
        terminal.Key(c.answerKey);
        terminal.Then([result, c] { EXPECT_EQ(*result, c.result) << c.title; });
    }
    // A confirmation with every button shows them in their order, left to right.
    OpenWith([](YalApplication& application) {
        // The flags are joined by a bitwise or, so the order in which they are written here cannot
        // influence the order of the buttons.
        MessageBox(application, "?", mfConfirmation | mfYesButton | mfNoButton | mfOKButton | mfCancelButton);
    });
    terminal.Then([this] {
        int yes = FindText(" Ja ").x, no = FindText(" Nein ").x, ok = FindText(" OK ").x, cancel = FindText(" Abbruch ").x;
        EXPECT_EQ(FindText(" Ja ").y, 14);
        EXPECT_LT(yes, no);
        EXPECT_LT(no, ok);
        EXPECT_LT(ok, cancel);
    });
    terminal.Key(key::Esc);
    Run();
}

TEST_F(DialogTest, ShowNoticeCentresItsText) {
    Start();
    OpenWith([](YalApplication& application) { ShowNotice(application, Cp437("F E R T I G  mit Seriendruck")); });
    terminal.Then([this] {
        EXPECT_NE(Row(8).find(" INFORMATION "), std::string::npos);
        // The caller passes no centring mark, unlike the boxes above. The 28 cells of text start
        // at 10 + 3 + 13 = 26, as the odd cell of the remaining 27 falls to the right.
        EXPECT_EQ(FindText("F E R T I G  mit Seriendruck"), (tui::Point{10 + 3 + (55 - 28) / 2, 10}));
    });
    terminal.Key(key::Enter);
    Run();
}

TEST_F(DialogTest, OutOfMemoryIsAnInformationBox) {
    Start();
    OpenWith([](YalApplication& application) { application.OutOfMemory(); });
    terminal.Then([this] {
        EXPECT_NE(Row(8).find(" INFORMATION "), std::string::npos);
        // The two sentences stand on rows 10 and 12, with one row between them.
        EXPECT_EQ(FindText("Der reservierte Speicherbereich reicht nicht aus.").y, 10);
        EXPECT_EQ(FindText("Evtl. benötigt die aufgerufene Option zuviel Speicher.").y, 12);
    });
    terminal.Key(key::Enter);
    Run();
}

}  // namespace
}  // namespace yal::workbench
