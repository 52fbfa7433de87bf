/*
 * Drives the workbench's LABEL menu in a tmux terminal, with the built markolan doing the
 * printing, and checks both the screen and the files left in a temporary home directory. A label
 * file is created first and must be on disk before a print entry is chosen, because the label
 * printer reads and updates that file. Printed output goes to LPT1.PRN in the same directory
 * unless a test names another port. After each key the tests wait for the text it should bring up,
 * so the next key can't arrive too early.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

#include "platform/testing/cups_scheduler.hpp"
#include "platform/testing/program_run.hpp"
#include "workbench/yal/tests/yal_session.hpp"

namespace yal::workbench {
namespace {

namespace fs = std::filesystem;

using testing::YalSession;
using testing::WaitForFile;

class LabelWorkshopInTmux : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so the tests themselves need no
        // check for tmux.
        if (!yal::testing::ToolAvailable("tmux")) GTEST_SKIP() << "tmux is not installed";
        yal::testing::WriteHostFile(home / "YAL_CONF.CFG", "3\r\ntitel aus\r\n");
    }
    // Reads the file afresh on each call, so a check made after a print run sees what the label
    // printer has stored by then.
    std::string Read(const std::string& name) const { return yal::testing::ReadHostFile(home / name); }
    // Waits up to twenty seconds for the file to hold the text (a save has happened).
    bool FileHolds(const std::string& name, const std::string& text) const {
        for (int i = 0; i < 400; ++i) {
            // The file may not exist yet while the workbench is still saving, so existence is
            // tested before reading.
            if (fs::exists(home / name) && Read(name).find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    // Gives a shell fragment that runs before the workbench. The build's own directory comes first
    // in PATH so that its markolan is found ahead of an installed one, and an empty port means
    // LPT1.PRN in the home directory. The closing semicolon lets a caller append further commands.
    std::string Environment(const std::string& port = {}) const {
        std::string binDir = fs::path(yal::testing::BuiltProgram("markolan")).parent_path().string();
        return "export PATH='" + binDir + "':$PATH YAL_LPT1='" + (port.empty() ? (home / "LPT1.PRN").string() : port) + "';";
    }
    // "~E~rstelle neues Label" with the presets changed by the keys given, then the label
    // text typed under the marker and saved.
    void CreateLabel(YalSession& session, const std::string& name, int tabs, const std::string& preset,
                     const std::string& labelText) {
        session.Send("M-l");
        ASSERT_TRUE(session.WaitFor("Erstelle neues Label")) << session.Screen();
        session.Send("e");
        ASSERT_TRUE(session.WaitFor("Namen der neuen Label/Serienbriefdatei eingeben...")) << session.Screen();
        session.Type(name);
        session.Send("Enter");
        ASSERT_TRUE(session.WaitFor("Voreinstellung für " + name)) << session.Screen();
        // Tab moves on by one preset, so the count selects the field that the typed value goes
        // into; with 0 tabs and an empty preset the offered values stay as they are.
        for (int i = 0; i < tabs; ++i) session.Send("Tab");
        if (!preset.empty()) session.Type(preset);
        session.Send("Enter");
        ASSERT_TRUE(session.WaitFor("SONDERZEICHENDATEI _________:")) << session.Screen();
        // Goes past the presets to the end of the file, because the label text belongs below them.
        session.Send("C-PageDown");
        session.Type(labelText);
        session.Send("F2");
        ASSERT_TRUE(session.WaitFor(labelText)) << session.Screen();
        // The text is on the screen as soon as it is typed, so only the file proves that F2 has
        // saved it. The print that follows depends on this.
        ASSERT_TRUE(FileHolds(name, labelText)) << Read(name);
    }
    // A LABEL menu entry by its hot letter, the offered input completed, the set-up box
    // confirmed.
    void Print(YalSession& session, const std::string& letter, const std::string& title, const std::string& appended) {
        // Returns right after the set-up box is confirmed, since what comes next differs: a
        // finished box, a question for the first serial number or a failure. The caller has to
        // wait for it.
        session.Send("M-l");
        ASSERT_TRUE(session.WaitFor("Seriendruck")) << session.Screen();
        session.Send(letter);
        ASSERT_TRUE(session.WaitFor(title)) << session.Screen();
        // The cursor goes behind the offered file name, so that " 5" completes it to "SERIE.LAB 5"
        // instead of replacing it.
        session.Send("End");
        if (!appended.empty()) session.Type(appended);
        session.Send("Enter");
        ASSERT_TRUE(session.WaitFor("- EINRICHTEN -")) << session.Screen();
        session.Send("Enter");
    }
    // Waits until the box has gone after Enter; otherwise the next keys could still land in it, or
    // a later wait could match this old text.
    void Finished(YalSession& session, const std::string& text) {
        ASSERT_TRUE(session.WaitFor(text)) << session.Screen();
        session.Send("Enter");
        ASSERT_TRUE(session.WaitUntilGone(text)) << session.Screen();
    }

    // A new fixture object is made for each test, so label files, counters and printer output
    // never carry over from one test to the next.
    yal::testing::TemporaryDirectory home;
};

TEST_F(LabelWorkshopInTmux, CreateSerialPrintReprintAndTestPrintWithTheRealLabelPrinter) {
    YalSession session(home.path(), "", "-labels", Environment());
    // An ASSERT inside a helper only leaves that helper; the macro around the call is what stops
    // the test as well.
    ASSERT_NO_FATAL_FAILURE(CreateLabel(session, "SERIE.LAB", 0, "", "Nr.~SER_NR~"));

    ASSERT_NO_FATAL_FAILURE(Print(session, "s", "SERIENDRUCK / Labeldatei und Stückzahl eingeben", " 5"));
    ASSERT_NO_FATAL_FAILURE(Finished(session, "F E R T I G  mit Seriendruck"));
    // The reopened window and the one typed in both show what the printer stored.
    ASSERT_TRUE(session.WaitFor("LETZTE SERIENNUMMER ________:5")) << session.Screen();
    // The line end belongs to the searched text: without it a stored 50 would match too.
    EXPECT_NE(Read("SERIE.LAB").find("LETZTE SERIENNUMMER ________:5\r\n"), std::string::npos);
    // Closes the reopened window. The number has to leave the screen before Ctrl-PageUp fetches it
    // in the other window, or the wait below would match the picture of the first one.
    session.Send("M-F3");
    ASSERT_TRUE(session.WaitUntilGone("LETZTE SERIENNUMMER")) << session.Screen();
    session.Send("C-PageUp");
    ASSERT_TRUE(session.WaitFor("LETZTE SERIENNUMMER ________:5")) << session.Screen();
    // The number takes the place of ~SER_NR~ padded with blanks: five of them and the 5 make six
    // characters.
    EXPECT_NE(Read("LPT1.PRN").find("Nr.     5"), std::string::npos);

    ASSERT_NO_FATAL_FAILURE(Print(session, "n", "NACHDRUCK / Labeldatei und Stückzahl eingeben", " 1"));
    ASSERT_TRUE(session.WaitFor("Geben Sie die erste Seriennummer ein:")) << session.Screen();
    session.Type("3");
    session.Send("Enter");
    ASSERT_NO_FATAL_FAILURE(Finished(session, "F E R T I G  mit Nachdrucken"));
    EXPECT_NE(Read("LPT1.PRN").find("Nr.     3"), std::string::npos);
    // A reprint of number 3 must not move the counter, or the next serial run would go on from the
    // wrong number.
    EXPECT_NE(Read("SERIE.LAB").find("LETZTE SERIENNUMMER ________:5\r\n"), std::string::npos);

    ASSERT_NO_FATAL_FAILURE(Print(session, "p", "PROBEDRUCK / Labeldatei eingeben", ""));
    ASSERT_TRUE(session.WaitFor("Noch ein Probedruck ?")) << session.Screen();
    // Declines another test print; the finished box comes only after this answer.
    session.Send("n");
    ASSERT_NO_FATAL_FAILURE(Finished(session, "F E R T I G  mit Probedruck"));
    // A test print puts the word PROBE where the serial number would stand, and the counter
    // checked next stays at 5.
    EXPECT_NE(Read("LPT1.PRN").find("Nr.PROBE"), std::string::npos);
    EXPECT_NE(Read("SERIE.LAB").find("LETZTE SERIENNUMMER ________:5\r\n"), std::string::npos);

    session.Send("M-x");
    ASSERT_TRUE(WaitForFile(home / "exit.txt")) << session.Screen();
}

TEST_F(LabelWorkshopInTmux, ATableWrittenByShapelibIsConvertedAndPrintedFromALabelRun) {
    if (!yal::testing::ToolAvailable("dbfcreate") || !yal::testing::ToolAvailable("dbfadd"))
        GTEST_SKIP() << "shapelib's dbfcreate/dbfadd are not installed";
    // The table must exist before the workbench is asked for it. It has one text field of ten
    // characters and two records, which is why two labels are ordered further down.
    ASSERT_EQ(yal::testing::RunShell("cd '" + home.path().string() +
                                     "' && dbfcreate KUNDEN -s NAME 10 && dbfadd KUNDEN Meier && dbfadd KUNDEN Schulze"),
              0);
    YalSession session(home.path(), "", "-import", Environment());
    session.Send("M-l");
    ASSERT_TRUE(session.WaitFor("DBase in Text konvertieren")) << session.Screen();
    session.Send("d");
    ASSERT_TRUE(session.WaitFor("Namen der DBase-Datei eingeben...")) << session.Screen();
    session.Type("KUNDEN.DBF");
    session.Send("Enter");
    ASSERT_NO_FATAL_FAILURE(Finished(session, "F E R T I G  mit konvetieren"));
    ASSERT_NE(Read("KUNDEN.TXT").find("END IMPORT KUNDEN.DBF"), std::string::npos) << Read("KUNDEN.TXT");

    // The import file is the last preset of the dialog.
    ASSERT_NO_FATAL_FAILURE(CreateLabel(session, "KUNDEN.LAB", 19, "KUNDEN.TXT", "Kunde~IMP~01"));
    // Proves that 19 tabs ended on the import field; one more or fewer would have put the name
    // into another preset.
    EXPECT_NE(Read("KUNDEN.LAB").find("IMPORTDATEI ________________:KUNDEN.TXT\r\n"), std::string::npos);
    ASSERT_NO_FATAL_FAILURE(Print(session, "s", "SERIENDRUCK / Labeldatei und Stückzahl eingeben", " 2"));
    ASSERT_NO_FATAL_FAILURE(Finished(session, "F E R T I G  mit Seriendruck"));
    // Each label takes the next record: ~IMP~01 becomes Meier on the first and Schulze on the
    // second.
    EXPECT_NE(Read("LPT1.PRN").find("Kunde Meier"), std::string::npos) << Read("LPT1.PRN");
    EXPECT_NE(Read("LPT1.PRN").find("Kunde Schulze"), std::string::npos);

    session.Send("M-x");
    ASSERT_TRUE(WaitForFile(home / "exit.txt")) << session.Screen();
}

// The label printer once cleared the whole terminal, "BITTE WARTEN !" with it.
TEST_F(LabelWorkshopInTmux, TheLabelPrinterWritesOnlyIntoItsWindowAndBitteWartenStays) {
    YalSession session(home.path(), "", "-window", Environment());
    ASSERT_NO_FATAL_FAILURE(CreateLabel(session, "FENSTER.LAB", 0, "", "Nr.~SER_NR~"));
    ASSERT_NO_FATAL_FAILURE(Print(session, "n", "NACHDRUCK / Labeldatei und Stückzahl eingeben", " 1"));
    // The open question holds the label printer on the screen, so its window can be measured at
    // rest while the wait window is still up.
    ASSERT_TRUE(session.WaitFor("Geben Sie die erste Seriennummer ein:")) << session.Screen();
    // Row and column (1-based, in characters) where a text first stands on the screen.
    auto place = [&session](const std::string& text) -> std::pair<int, int> {
        std::istringstream screen(session.Screen());
        int row = 1;
        for (std::string line; std::getline(screen, line); ++row) {
            std::size_t at = line.find(text);
            if (at == std::string::npos) continue;
            int column = 1;
            // The search gives a byte offset, but the screen is UTF-8. Continuation bytes
            // (10xxxxxx) are left out, so a prefix of a three-byte frame character and a blank
            // counts as two characters and the text begins in column 3.
            for (std::size_t i = 0; i < at; ++i) column += (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80;
            return {row, column};
        }
        // Rows and columns start at 1, so 0 can only mean that the text is not on the screen.
        return {0, 0};
    };
    // The wait window's title and what runs stay above the label printer's window, which
    // begins in column 8 of row 7; the label file's window stays around them.
    EXPECT_EQ(place("BITTE WARTEN !").first, 5) << session.Screen();
    EXPECT_EQ(place("MARKOLAN.EXE wird ausgeführt...").first, 6) << session.Screen();
    EXPECT_EQ(place("MARKOLAN  ·  Etikettendruck"), std::make_pair(7, 8)) << session.Screen();
    EXPECT_NE(place("LABELTEXT:").first, 0) << session.Screen();
    // Answers the question that was held open, so that the run can end normally.
    session.Type("3");
    session.Send("Enter");
    ASSERT_NO_FATAL_FAILURE(Finished(session, "F E R T I G  mit Nachdrucken"));
    session.Send("M-x");
    ASSERT_TRUE(WaitForFile(home / "exit.txt")) << session.Screen();
}

// A serial print that could not print once ended in "F E R T I G  mit Seriendruck", and the
// reason markolan gave was gone with its screen.
TEST_F(LabelWorkshopInTmux, ASerialPrintIntoADisabledQueueShowsTheFailureAndItsReason) {
    std::string whyNot;
    auto scheduler = yal::testing::CupsScheduler::Start(whyNot);
    // A null scheduler comes with its reason in whyNot, and the test is skipped rather than
    // failed.
    if (!scheduler) GTEST_SKIP() << "skipped, no CUPS scheduler of the test's own: " << whyNot;
    ASSERT_TRUE(scheduler->AddFileQueue("werkstatt", home / "queue.out")) << scheduler->Log();
    // The queue stays known to the scheduler but is stopped, and the reason given here must turn
    // up word for word in the label printer's message.
    ASSERT_EQ(scheduler->Command("cupsdisable -r 'Papierstau im Lager' werkstatt"), 0) << scheduler->Log();
    // CUPS_SERVER sends the label printer to the test's own scheduler; without it the queue would
    // be looked up on the machine's usual one.
    YalSession session(home.path(), "", "-disabled",
                        Environment("cups:werkstatt") + " export CUPS_SERVER='" + scheduler->Server() + "';");
    ASSERT_NO_FATAL_FAILURE(CreateLabel(session, "SERIE.LAB", 0, "", "Nr.~SER_NR~"));
    // The whole file is kept, not just the counter, so that any change made by the failed run
    // shows up in the comparison at the end.
    const std::string before = Read("SERIE.LAB");

    ASSERT_NO_FATAL_FAILURE(Print(session, "s", "SERIENDRUCK / Labeldatei und Stückzahl eingeben", " 5"));
    ASSERT_TRUE(session.WaitFor("Der Drucker ist nicht bereit !")) << session.Screen();
    EXPECT_TRUE(session.WaitFor("Warteschlange werkstatt ist angehalten: Papierstau im Lager")) << session.Screen();
    session.Send("Enter");
    // The label printer has ended; its words stay until Enter.
    ASSERT_TRUE(session.WaitFor("zurück zum Programm mit RETURN")) << session.Screen();
    EXPECT_NE(session.Screen().find("Der Drucker ist nicht bereit !"), std::string::npos) << session.Screen();
    session.Send("Enter");
    // By now the label printer's screen is gone; this is the workbench's own box, which reports
    // the exit code and repeats the cause.
    ASSERT_TRUE(session.WaitFor("endete mit dem Fehlercode 43 !")) << session.Screen();
    EXPECT_NE(session.Screen().find("Der Drucker ist nicht bereit - nichts gedruckt"), std::string::npos) << session.Screen();
    EXPECT_EQ(session.Screen().find("F E R T I G"), std::string::npos) << session.Screen();
    session.Send("Enter");
    ASSERT_TRUE(session.WaitUntilGone("endete mit dem Fehlercode")) << session.Screen();
    // Looked for a second time because a success box could still open once the failure box is
    // closed.
    EXPECT_EQ(session.Screen().find("F E R T I G"), std::string::npos) << session.Screen();
    EXPECT_EQ(Read("SERIE.LAB"), before);
    EXPECT_EQ(scheduler->CompletedJobs("werkstatt"), 0);

    session.Send("M-x");
    ASSERT_TRUE(WaitForFile(home / "exit.txt")) << session.Screen();
}

}  // namespace
}  // namespace yal::workbench
