// The shipped help file in the real workbench: F1 on a menu item, Ctrl-F1 in an editor,
// following a cross reference, and the help window's end.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/cp437.hpp"
#include "platform/terminal/input_event.hpp"
#include "platform/terminal/key_decoder.hpp"
#include "tui/draw_buffer.hpp"
#include "tui/help_file.hpp"
#include "workbench/shell/menu_table.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/editor/tests/configured_workbench.hpp"
#include "workbench/shell/workbench_state.hpp"

namespace yal::workbench {
namespace {

namespace key = platform::key;

// Gives the workbench a copy of the shipped help file in its own directory. Expected headings are
// either spelled out in a test or read from that same copy by Heading().
class ShippedHelp : public testing::ConfiguredWorkbench {
protected:
    ShippedHelp() {
        std::filesystem::copy_file(std::string(YAL_BIN_DIR) + "/YAL_HELP.HLP", HostFile("YAL_HELP.HLP"));
    }
    // The help window's title row and the first row of its topic, which is the topic's title.
    void ExpectHelpShowing(const std::string& heading) {
        EXPECT_NE(Row(3).find("═ Hilfe ═"), std::string::npos) << Row(3);
        // The width is counted in CP437, where each character is one byte and one screen cell.
        // "RmDir - Verzeichnis löschen" has 27 cells but 28 bytes in UTF-8; counting those would
        // read one cell too many.
        EXPECT_EQ(Text(4, 7, static_cast<int>(Utf8ToCp437(heading).size())), heading) << Row(4);
        EXPECT_TRUE(app->state().HelpActive);
    }
    // The title of the shipped topic of a help context: its first paragraph.
    std::string Heading(std::uint16_t context) const {
        Result<tui::HelpFile> file = tui::HelpFile::Open(Dir() + "YAL_HELP.HLP");
        // An unreadable file gives an empty heading, just as a topic without paragraphs does, so
        // callers have one case to test for.
        if (!file) return {};
        tui::HelpTopic topic = file->Topic(context);
        return topic.paragraphs.empty() ? std::string() : Cp437ToUtf8(topic.paragraphs.front().text);
    }
};

TEST_F(ShippedHelp, F1OnAHighlightedMenuItemShowsItsTopic) {
    StartConfigured();
    // Alt-O opens the menu with its first item highlighted; one step up from there wraps round to
    // the last.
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

// Every item of every menu, submenus included, walked as a user walks them: F1 on each shows
// the topic of its own help context. Only "Hilfe Übersicht" shows the overview, which is
// its topic; many items once fell back to it.
TEST_F(ShippedHelp, F1OnEveryMenuItemShowsATopicOfItsOwn) {
    WriteFile("A.TXT", "Text\r\n");
    StartConfigured({"A.TXT"});
    // The walk only queues keys and checks, and all of it is done before Run(). It must mirror the
    // highlight's path exactly: one key too many or too few and every later check looks at the
    // wrong item. A std::function is used because the lambda calls itself for submenus.
    std::function<void(const std::vector<MenuLine>&, const std::string&)> walk = [&](const std::vector<MenuLine>& lines,
                                                                                      const std::string& path) {
        for (const MenuLine& line : lines) {
            // The highlight skips separators by itself, so no key may be queued for one.
            if (line.kind == MenuLine::Kind::Separator) continue;
            std::string name = path + Cp437ToUtf8(line.text);
            EXPECT_TRUE(line.helpContext != 0 || line.command == cmHelpIndex) << name << " shows the overview";
            std::string heading = Heading(line.helpContext);
            EXPECT_FALSE(heading.empty()) << name << " has no topic";
            terminal.Key(key::F(1));
            // Heading and name are copied into the check, since both locals are gone by the time
            // Run() calls it.
            terminal.Then([this, heading, name] {
                SCOPED_TRACE(name);
                ExpectHelpShowing(heading);
            });
            // Closes the help window only; the menu stays open on the same item.
            terminal.Key(key::Esc);
            if (line.kind == MenuLine::Kind::Submenu) {
                // Enter opens the submenu on its first item, and the Esc after the walk returns to
                // the item that opened it, from where Down goes on.
                terminal.Key(key::Enter);
                walk(line.lines, name + " / ");
                terminal.Key(key::Esc);
            }
            terminal.Key(key::Down);
        }
    };
    // F10 goes to the menu bar and Down opens the first menu, which puts the highlight where the
    // walk begins.
    terminal.Keys({key::F(10), key::Down});
    for (const MenuLine& menu : WorkbenchMenus()) {
        walk(menu.lines, Cp437ToUtf8(menu.text) + " / ");
        // With a menu open, Right opens its neighbour, again on the first item.
        terminal.Key(key::Right);
    }
    terminal.Keys({key::Esc, key::Esc});
    Run();
}

// The search dialogs, the dBase conversion and the manager's MkDir, RmDir and ReName once
// showed the overview, the label menu's or the manager's general topic.
TEST_F(ShippedHelp, F1InTheSearchAndDirectoryDialogsShowsTheirOwnTopics) {
    WriteFile("A.TXT", "Preis\r\n");
    // The search commands work on a text, so one is open from the start.
    StartConfigured({"A.TXT"});
    const std::pair<std::uint16_t, const char*> dialogs[] = {
        {cmFind, "Suche (F8)"},
        {cmReplace, "Ersetze (Ctrl-F8)"},
        {cmGotoLine, "Gehe zu Zeile/Spalte (Alt-F6)"},
        {cmDbaseConvert, "DBase in Text konvertieren"},
    };
    for (const auto& [command, heading] : dialogs) {
        Command(command);
        terminal.Key(key::F(1));
        terminal.Then([this, heading = std::string(heading)] {
            SCOPED_TRACE(heading);
            ExpectHelpShowing(heading);
        });
        // The first Esc closes the help window, the second the dialog under it.
        terminal.Keys({key::Esc, key::Esc});
    }
    const std::pair<std::uint16_t, const char*> managerDialogs[] = {
        {tui::GetAltCode('M'), "MkDir - Neues Verzeichnis anlegen"},
        {tui::GetAltCode('R'), "RmDir - Verzeichnis löschen"},
        {tui::GetAltCode('N'), "ReName - Umbenennen / Verschieben"},
    };
    for (const auto& [keyCode, heading] : managerDialogs) {
        Command(cmFileManager);
        terminal.Keys({key::Space, keyCode, key::F(1)});  // Space lists the files, where ReName acts
        terminal.Then([this, heading = std::string(heading)] {
            SCOPED_TRACE(heading);
            ExpectHelpShowing(heading);
        });
        // Three layers to close here: the help window, the small dialog and the manager itself.
        terminal.Keys({key::Esc, key::Esc, key::Esc});
    }
    terminal.Then([this] { EXPECT_EQ(app->helpCtx, 0) << "every action set its context back"; });
    Run();
}

// The other dialogs the menus open: F1 in each shows a topic, never the overview.
TEST_F(ShippedHelp, F1InEveryOtherDialogShowsATopicNotTheOverview) {
    WriteFile("A.TXT", "Text\r\n");
    StartConfigured({"A.TXT"});
    const std::uint16_t commands[] = {cmSaveAs,    cmNewLabel,  cmPrinterPresets, cmPartNumber, cmDosCommand,
                                      cmFileMask,  cmAsciiCode, cmFontMask,       cmFontConvert,
                                      cmFontSend,  cmLinkCharset, cmReprint,      cmTestPrint,  cmDiskInfo,
                                      cmMacroFile};
    // Context 0 is the overview; its title is what none of these dialogs may show.
    const std::string overview = Heading(0);
    for (std::uint16_t command : commands) {
        Command(command);
        // With no dialog up the top view is the application itself, so a command that opened
        // nothing is noticed here and not mistaken for a help problem.
        terminal.Then([this, command] { EXPECT_NE(app->TopView(), app.get()) << command << " opens no dialog"; });
        terminal.Key(key::F(1));
        terminal.Then([this, command, overview] {
            EXPECT_NE(Row(3).find("═ Hilfe ═"), std::string::npos) << command;
            EXPECT_NE(Text(4, 7, static_cast<int>(Utf8ToCp437(overview).size())), overview) << command;
            // The built-in text for a missing topic leaves its first row blank, as the test with
            // the damaged file shows, so ten blanks here mean that no topic was found.
            EXPECT_FALSE(Text(4, 7, 10).find_first_not_of(' ') == std::string::npos) << command << " has no topic";
        });
        terminal.Keys({key::Esc, key::Esc});
    }
    Run();
}

// The dialogs close with Esc, but the calculator and the ASCII table are windows that close with
// Alt-F3, hence a closing key for each case. The Esc queued before it is for the help window.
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

// No Esc comes between the two F1 keys, so the second one reaches the open help window, which must
// go on showing the overview.
TEST_F(ShippedHelp, F1InsideTheHelpWindowOpensNoSecondOne) {
    StartConfigured();
    terminal.Key(key::F(1));
    terminal.Then([this] { ExpectHelpShowing("YAL - die Werkbank"); });
    terminal.Key(key::F(1));
    terminal.Then([this] { ExpectHelpShowing("YAL - die Werkbank"); });
    Run();
}

// The word before the cursor picks the topic, and a word without one falls back to the general
// topic on text help.
TEST_F(ShippedHelp, CtrlF1AfterAnUnknownWordShowsTheTextHelpTopic) {
    StartConfigured();
    Command(cmNewFile);
    terminal.TypeText("LETZTE");
    terminal.Key(key::CtrlF(1));
    terminal.Then([this] { ExpectHelpShowing("Hilfe zum Text (Ctrl-F1)"); });
    terminal.Key(key::Esc);
    // The leading blank ends the first word: the line now reads "LETZTE ABSTAND", and only ABSTAND
    // is looked up.
    terminal.TypeText(" ABSTAND");
    terminal.Key(key::CtrlF(1));
    terminal.Then([this] { ExpectHelpShowing("ABSTAND (Labeldatei)"); });
    Run();
}

TEST_F(ShippedHelp, TabAndEnterFollowACrossReference) {
    StartConfigured();
    // The overview's first cross reference leads to the help on the help.
    terminal.Key(key::F(1));
    // The first cross reference is already selected when a topic opens, so Enter follows it
    // without a Tab.
    terminal.Key(key::Enter);
    terminal.Then([this] { ExpectHelpShowing("Hilfe benutzen"); });
    // Tab moves on to the second reference of this topic, which leads back to the overview.
    terminal.Key(key::Tab);
    terminal.Key(key::Enter);
    terminal.Then([this] { ExpectHelpShowing("YAL - die Werkbank"); });
    Run();
}

// Does not derive from ShippedHelp, whose constructor would put the good help file in place.
class DamagedHelp : public testing::ConfiguredWorkbench {};

TEST_F(DamagedHelp, AFileThatIsNoHelpFileShowsTheBuiltInTopic) {
    WriteFile("YAL_HELP.HLP", "FBHF kaputt");
    StartConfigured();
    terminal.Key(key::F(1));
    terminal.Then([this] {
        EXPECT_NE(Row(3).find("═ Hilfe ═"), std::string::npos);
        // The built-in topic starts with an empty row, so its text stands in row 5, not in row 4
        // where shipped topics have their title.
        EXPECT_EQ(Text(4, 7, 10), "          ");
        EXPECT_EQ(Text(5, 7, 44), " Für diesen Ausdruck existiert keine Hilfe. ");
    });
    Run();
}

}  // namespace
}  // namespace yal::workbench
