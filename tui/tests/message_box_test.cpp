#include "tui/message_box.hpp"

#include "platform/cp437.hpp"
#include "platform/testing/screen_picture.hpp"
#include "tui/tests/demo_fixture.hpp"

namespace yal::tui::testing {
namespace {

// A message box is 60 × 9, centred on the 23-row desktop: screen columns 10..69, rows 8..16.
class MessageBoxTest : public DemoTest {};

TEST_F(MessageBoxTest, ShowsTitleCentredLinesAndButtonsInTheirOrder) {
    std::uint16_t result = MessageBox(app, Cp437("\x03" "Zeile eins\r\x03" "die zweite Zeile\rlinks"),
                                      mfConfirmation | mfYesButton | mfNoButton | mfOKButton | mfCancelButton);
    EXPECT_EQ(result, cmCancel) << "the script ended";
    // The title centred in the top line, lines starting with ^C centred, and four buttons of
    // 10 with 2 between: 46 columns, from column 10 + 7.
    EXPECT_TRUE(yal::testing::ShowsPicture(terminal.picture(), {10, 8, 60, 9}, R"(
╔═[■]═══════════════════ Bestätigen ═══════════════════════╗
║                                                          ║
║                        Zeile eins                        ║
║                     die zweite Zeile                     ║
║  links                                                   ║
║                                                          ║
║         Ja    ▄    Nein   ▄     OK    ▄   Abbruch ▄      ║
║        ▀▀▀▀▀▀▀▀    ▀▀▀▀▀▀▀▀    ▀▀▀▀▀▀▀▀    ▀▀▀▀▀▀▀▀      ║
╚══════════════════════════════════════════════════════════╝
)"));
    EXPECT_EQ(AttrAt(20, 14), 0x2E) << "hot letter J";
    EXPECT_EQ(AttrAt(21, 14), 0x2F) << "the first button has the focus";
}

TEST_F(MessageBoxTest, TitlesFollowTheKind) {
    const std::pair<std::uint16_t, const char*> kinds[] = {
        {mfWarning, " ACHTUNG "}, {mfError, " FEHLER "}, {mfInformation, " INFORMATION "}, {mfConfirmation, " Bestätigen "}};
    for (auto [kind, title] : kinds) {
        MessageBox(app, "x", kind | mfOKButton);
        EXPECT_NE(Row(8).find(title), std::string::npos) << title;
    }
}

TEST_F(MessageBoxTest, TheResultIsTheButtonsCommand) {
    const std::pair<std::uint16_t, std::uint16_t> cases[] = {
        {key::Enter, cmYes}, {key::Esc, cmCancel}, {'n', cmNo}, {GetAltCode('K'), cmOK}, {key::Tab, cmCancel}};
    for (auto [pressed, expected] : cases) {
        terminal.PushKey(pressed);
        if (pressed == key::Tab) Keys({key::Tab, key::Tab, key::Enter});
        EXPECT_EQ(MessageBox(app, "Frage", mfConfirmation | mfYesNoCancel | mfOKButton), expected) << pressed;
    }
}

TEST(FormatMessage, FillsPlaceholdersInOrder) {
    EXPECT_EQ(FormatMessage("Datei %s hat %d Zeilen", {std::string("A.TXT"), 12L}), "Datei A.TXT hat 12 Zeilen");
    EXPECT_EQ(FormatMessage("100%% und %s", {std::string("mehr")}), "100% und mehr");
    // A placeholder without an argument stays in the text as it is, and so does a lone % at the
    // end.
    EXPECT_EQ(FormatMessage("ohne %s Wert", {}), "ohne %s Wert");
    EXPECT_EQ(FormatMessage("Ende %", {}), "Ende %");
}

}  // namespace
}  // namespace yal::tui::testing
