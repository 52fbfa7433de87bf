// The shipped help file in the real workbench: F1 on a menu item, Ctrl-F1 in an editor,
// following a cross reference, and the help window's end.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/cp437.hpp"
#include "platform/input_event.hpp"
#include "platform/key_decoder.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/editor/tests/configured_workbench.hpp"
#include "workbench/shell/workbench_state.hpp"

namespace yal::workbench {
namespace {

namespace key = platform::key;

class ShippedHelp : public testing::ConfiguredWorkbench {
protected:
    ShippedHelp() {
        std::filesystem::copy_file(std::string(YAL_BIN_DIR) + "/YAL_HELP.HLP", HostFile("YAL_HELP.HLP"));
    }
    // The help window's title row and the first row of its topic, which is the topic's title.
    void ExpectHelpShowing(const std::string& heading) {
        EXPECT_NE(Row(3).find("═ Hilfe ═"), std::string::npos) << Row(3);
        EXPECT_EQ(Text(4, 7, static_cast<int>(Utf8ToCp437(heading).size())), heading) << Row(4);
        EXPECT_TRUE(app->state().HelpActive);
    }
};

TEST_F(ShippedHelp, F1OnAHighlightedMenuItemShowsItsTopic) {
    StartConfigured();
    terminal.Key(platform::AltKeyForCharacter('o').keyCode);
    // The last item of the menu: Konfiguration speichern.
    terminal.Key(key::Up);
    terminal.Key(key::F(1));
    terminal.Then([this] { ExpectHelpShowing("Konfiguration speichern"); });
    terminal.Key(key::Esc);
    terminal.Then([this] {
        EXPECT_FALSE(app->state().HelpActive);
        EXPECT_EQ(FindText("═ Hilfe ═").y, -1);
        EXPECT_NE(FindText("Konfiguration speichern").y, -1) << "the menu is still open";
    });
    Run();
}

TEST_F(ShippedHelp, F1InADialogOrAToolWindowShowsItsTopic) {
    struct Case {
        std::uint16_t command;
        const char* heading;
        std::uint16_t closeKey;
    } cases[] = {
        {cmSerialPrint, "Seriendruck", key::Esc},
        {cmPrinterPort, "Drucker-Port", key::Esc},
        {cmDiskRead, "PLATWERK / Lesen", key::Esc},
        {cmFileManager, "Verzeichnis- und Datei-Manager", key::Esc},
        {cmOpenFile, "Datei-Manager (F3)", key::Esc},
        {cmCalculator, "Rechner", key::AltF(3)},
        {cmAsciiTable, "ASCII-Tabelle", key::AltF(3)},
    };
    StartConfigured();
    for (const Case& c : cases) {
        Command(c.command);
        terminal.Key(key::F(1));
        terminal.Then([this, c] {
            SCOPED_TRACE(c.heading);
            ExpectHelpShowing(c.heading);
        });
        terminal.Key(key::Esc);
        terminal.Key(c.closeKey);
    }
    terminal.Then([this] { EXPECT_EQ(app->helpCtx, 0) << "every action set its context back"; });
    Run();
}

TEST_F(ShippedHelp, F1InsideTheHelpWindowOpensNoSecondOne) {
    StartConfigured();
    terminal.Key(key::F(1));
    terminal.Then([this] { ExpectHelpShowing("YAL - die Werkbank"); });
    terminal.Key(key::F(1));
    terminal.Then([this] { ExpectHelpShowing("YAL - die Werkbank"); });
    Run();
}

TEST_F(ShippedHelp, CtrlF1AfterAnUnknownWordShowsTheTextHelpTopic) {
    StartConfigured();
    Command(cmNewFile);
    terminal.TypeText("LETZTE");
    terminal.Key(key::CtrlF(1));
    terminal.Then([this] { ExpectHelpShowing("Hilfe zum Text (Ctrl-F1)"); });
    terminal.Key(key::Esc);
    terminal.TypeText(" ABSTAND");
    terminal.Key(key::CtrlF(1));
    terminal.Then([this] { ExpectHelpShowing("ABSTAND (Labeldatei)"); });
    Run();
}

TEST_F(ShippedHelp, TabAndEnterFollowACrossReference) {
    StartConfigured();
    // The overview's first cross reference leads to the help on the help.
    terminal.Key(key::F(1));
    terminal.Key(key::Enter);
    terminal.Then([this] { ExpectHelpShowing("Hilfe benutzen"); });
    terminal.Key(key::Tab);
    terminal.Key(key::Enter);
    terminal.Then([this] { ExpectHelpShowing("YAL - die Werkbank"); });
    Run();
}

class DamagedHelp : public testing::ConfiguredWorkbench {};

TEST_F(DamagedHelp, AFileThatIsNoHelpFileShowsTheBuiltInTopic) {
    WriteFile("YAL_HELP.HLP", "FBHF kaputt");
    StartConfigured();
    terminal.Key(key::F(1));
    terminal.Then([this] {
        EXPECT_NE(Row(3).find("═ Hilfe ═"), std::string::npos);
        EXPECT_EQ(Text(4, 7, 10), "          ");
        EXPECT_EQ(Text(5, 7, 44), " Für diesen Ausdruck existiert keine Hilfe. ");
    });
    Run();
}

}  // namespace
}  // namespace yal::workbench
