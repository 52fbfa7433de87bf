#include <gtest/gtest.h>

#include "platform/cp437.hpp"
#include "platform/terminal/input_event.hpp"
#include "workbench/editor/tests/configured_workbench.hpp"

namespace yal::workbench {
namespace {

namespace key = platform::key;
constexpr std::uint16_t kF2 = key::F(2);

const std::string kLabel100 = " SACHNUMMER ________________:4711\r\nLETZTE SERIENNUMMER ________:100\r\nLABELTEXT:\r\nNr ~SER_NR~\r\n";
const std::string kLabel103 = " SACHNUMMER ________________:4711\r\nLETZTE SERIENNUMMER ________:103\r\nLABELTEXT:\r\nNr ~SER_NR~\r\n";

// A window on a label file stays open, modified, while a serial print stores 103: the
// window still shows 100. One Enter at "Trotzdem speichern ?" used to write 100 back.
class StaleSerialNumber : public testing::ConfiguredWorkbench {
protected:
    void OpenModifiedThenStored() {
        WriteFile("SERIE.LAB", kLabel100);
        StartConfigured({"SERIE.LAB"});
        terminal.TypeText("x");  // in the part number line
        terminal.Then([this] { WriteFile("SERIE.LAB", kLabel103); });
    }
};

TEST_F(StaleSerialNumber, EnterAtTheQuestionIsNeinAndJaKeepsTheHigherNumberOnDisk) {
    OpenModifiedThenStored();
    terminal.Key(kF2);
    terminal.Then([this] { EXPECT_NE(FindText("Trotzdem speichern ?").y, -1); });
    terminal.Key(key::Enter);
    terminal.Then([this] {
        EXPECT_EQ(FindText("Trotzdem speichern ?").y, -1);
        EXPECT_EQ(ReadFile("SERIE.LAB"), kLabel103);
    });
    terminal.Key(kF2);
    terminal.Key('J');
    terminal.Then([this] {
        EXPECT_EQ(ReadFile("SERIE.LAB"), "x" + kLabel103);
        EXPECT_NE(FindText(Cp437("Die höhere Seriennummer 103 der Datei bleibt.")).y, -1);
    });
    terminal.Key(key::Enter);
    // The window shows what was written: the next save keeps 103 without a word.
    terminal.TypeText("y");
    terminal.Key(kF2);
    terminal.Then([this] {
        EXPECT_EQ(FindText("Trotzdem speichern ?").y, -1);
        EXPECT_EQ(ReadFile("SERIE.LAB"), "xy" + kLabel103);
    });
    Run();
}

// A number the user typed into the window is meant: it is written as typed, lower or higher.
TEST_F(StaleSerialNumber, ANumberTypedIntoTheWindowIsWrittenAsTyped) {
    OpenModifiedThenStored();
    terminal.Key(key::Down);
    terminal.Key(key::End);
    for (int i = 0; i < 3; ++i) terminal.Key(key::Backspace);
    terminal.TypeText("50");
    terminal.Key(kF2);
    terminal.Key('J');
    terminal.Then([this] {
        EXPECT_EQ(ReadFile("SERIE.LAB"), "x SACHNUMMER ________________:4711\r\nLETZTE SERIENNUMMER ________:50\r\nLABELTEXT:\r\nNr ~SER_NR~\r\n");
        EXPECT_EQ(FindText("Seriennummer 103").y, -1);
    });
    Run();
}

// Any other file: Enter at the question leaves the other program's file alone too.
TEST_F(StaleSerialNumber, AnyOtherFileIsNotOverwrittenByEnterEither) {
    WriteFile("NOTIZ.TXT", "alt\r\n");
    StartConfigured({"NOTIZ.TXT"});
    terminal.TypeText("mein ");
    terminal.Then([this] { WriteFile("NOTIZ.TXT", "von aussen\r\n"); });
    terminal.Key(kF2);
    terminal.Key(key::Enter);
    terminal.Then([this] { EXPECT_EQ(ReadFile("NOTIZ.TXT"), "von aussen\r\n"); });
    Run();
}

}  // namespace
}  // namespace yal::workbench
