/*
 * Compares the menu bar, its drop-down boxes, the submenus and the status line with tables of what
 * the user must see, and checks which commands the keys and menu items send to the dispatch. The
 * tables hold UTF-8 text with tildes around hot letters; helpers turn it into CP437, where one
 * byte is one screen cell, to work out columns and widths. As steps are queued first and played by
 * Run, whatever they refer to must live until Run returns. Commands are watched by registering
 * recording or empty actions with the dispatch.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/cp437.hpp"
#include "platform/terminal/input_event.hpp"
#include "tui/draw_buffer.hpp"
#include "tui/window.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/tests/workbench_fixture.hpp"
#include "workbench/shell/workbench_keys.hpp"

namespace yal::workbench {
namespace {

namespace key = platform::key;
using testing::WorkbenchTest;

// One line of a menu as the user must see it: the name with its hot letter between tildes
// and the right-hand text; "-" is a separator, a trailing "►" marks a submenu.
struct Line {
    // Submenus are told apart by the text on the right, not by the name, and a separator is the
    // single character "-" here.
    std::string name;
    std::string right;
};

// The order of the menus and lines matters: the submenu test picks its entries by index, with
// separators counted.
struct ExpectedMenu {
    std::string title;
    std::vector<Line> lines;
};

const std::vector<ExpectedMenu>& ExpectedMenus() {
    // Built once and kept for the whole program, so the steps a test queues may hold references
    // into it after their loop has ended.
    static const std::vector<ExpectedMenu> menus = {
        {"~≡~", {{"über KAMBR~I~", ""}, {"-", ""}, {"DOS-~C~OMMAND", "Alt-C"}, {"Meldungen...", "►"},
                 {"-", ""}, {"~D~OS shell", ""}, {"Ende", "Alt-X"}}},
        {"MATRIX~E~L", {{"~E~ditiermodus", "Text"}, {"~M~aske anlegen u. laden", "F4"},
                        {"~K~onvertieren", "Ctrl-F4"}, {"~I~nitialisiere Drucker", ""},
                        {"~S~ende Zeichen", "Alt-F4"}, {"~V~erbinden zum Zeichensatz", "Alt-V"},
                        {"-", ""}, {"~D~rucker-Port", ""}, {"Druckertyp / ~N~adeln", "[24]"},
                        {"Bei 9 Nadeln die", " oberen 8 "}}},
        {"~L~ABEL", {{"Sachnummer", "Ctrl-F10"}, {"~S~eriendruck", ""}, {"~N~achdruck", ""},
                     {"~P~robedruck", ""}, {"-", ""}, {"~E~rstelle neues Label", ""}, {"-", ""},
                     {"~D~Base in Text konvertieren", ""}}},
        {"~D~atei", {{"~E~ditieren │ Datei-Manager", "F3"}, {"~N~eue Datei anlegen", "Alt-N"},
                     {"~S~ichern", "F2"}, {"Sichern ~a~ls...", "Alt-F2"}, {"-", ""},
                     {"Disk/~V~erzeichnis/DateiManager", ""}, {"-", ""},
                     {"~B~lock / Editpuffer drucken", "Alt-Y"}, {"-", ""},
                     {"~D~rucker-Voreinstellung", ""}, {" Voreinstellung ~L~aden", ""}, {"-", ""},
                     {"PLATWERK", "►"}}},
        {"~B~lock", {{"~W~iderrufen (letzte Zeile)", "Ctrl-U"}, {"-", ""},
                     {"~L~ösche Block", "Shift-Del"}, {"~K~opiere Block in die Ablage", "Ctrl-Ins"},
                     {"~E~infügen Block in den Text", "Shift-Ins"}, {"-", ""},
                     {"~Z~wischenablage zeigen", "Alt-Z"}, {"~A~blage (mark. Block) löschen", "Ctrl-Del"}}},
        {"~S~uchen", {{"~S~uche...", "F8"}, {"~E~rsetze", "Ctrl-F8"}, {"~W~eitersuchen", "Alt-F8"},
                      {"Gehe zu ~Z~eile/Spalte..", "Alt-F6"}}},
        {"~F~enster", {{"~W~iederherstellen", "F5"}, {"~G~röße ändern/verschieben", "Ctrl-F5"},
                       {"~K~askade (versetzt)", "F7"}, {"~N~ebeneinander (Kachel)", "Alt-F7"},
                       {"Nächstes ~F~enster", "F6"}, {"Vo~r~heriges Fenster", "Shift-F6"},
                       {"~S~chließen", "Alt-F3"}}},
        {"~O~ptionen", {{"~L~aden Desktop", ""}, {"~S~peichern Desktop", ""},
                        {"~D~esktop-Einträge löschen", ""}, {"-", ""},
                        {"Makrodatei ~E~ditieren/wählen", ""}, {"~A~SCII-Tabelle", ""},
                        {"ASCII-Code dezimal eingeben", "Alt-F9"}, {"~P~rinter-Steuercode", "Ctrl-F9"},
                        {"~T~ext-Makro eingeben", "F9"}, {"*.??? vorgeben z.B. *.TXT", ""},
                        {"~R~echner", ""}, {"-", ""}, {"Farben / Zeilenmodus", "►"}, {"-", ""},
                        {"~K~onfiguration speichern", ""}}},
        {"~H~ilfe", {{"Hilfe Übersicht", ""}, {"Hilfe zum Text", "Ctrl-F1"}}},
    };
    return menus;
}

// The submenus, opened from their parent's line.
const std::vector<Line> kMessagesMenu = {{"Display löschen bei Aufruf  ", "[ ]"},
                                         {"Meldungen in Datei umleiten ", "[X]"},
                                         {"Rückkehr aus Progr. nach ◄─┘", "[ ]"}};
// Opened from the PLATWERK line of the Datei menu. The blanks around NUR LESEN are part of the
// expected text and count towards the width.
const std::vector<Line> kDiskMenu = {{"PLATWERK / ~L~esen", ""}, {"PLATWERK / SCHREIBEN !!", ""},
                                     {"Disk-~I~nfo", ""}, {"-", ""}, {"~S~tatus", "   NUR LESEN   "}};
// The widest line, such as Farbpalette 4, has 28 cells; with a margin on both sides and the frame
// the box takes 32 columns.
const std::vector<Line> kColoursMenu = {{"~Z~eilenmodus 25 oder 43/50", ""},
                                        {"Farbpalette ~1~ gelb  auf blau", ""},
                                        {"Farbpalette ~2~ schw. auf grau", ""},
                                        {"Farbpalette ~3~ weiß  auf blau", ""},
                                        {"Farbpalette ~4~ schw. auf cyan", ""}};

std::string WithoutTildes(const std::string& text) {
    std::string plain;
    // Going byte by byte is enough for UTF-8, since a tilde byte never occurs inside a longer
    // character.
    for (char c : text)
        if (c != '~') plain += c;
    return plain;
}

// The cell index of the hot letter in the text without tildes, or -1.
int HotLetterIndex(const std::string& utf8) {
    // Converted first so that the index counts cells. In "Nächstes ~F~enster" the first tilde is
    // at 9, while the two bytes of ä in UTF-8 would make it 10. No tilde stands before it, so the
    // index is also that of the letter in the plain text.
    std::string cp437 = Utf8ToCp437(utf8);
    std::size_t tilde = cp437.find('~');
    return tilde == std::string::npos ? -1 : static_cast<int>(tilde);
}

// An umlaut or the arrow of a submenu takes several bytes in UTF-8 but counts as one cell here.
int Cells(const std::string& utf8) { return static_cast<int>(Utf8ToCp437(utf8).size()); }

class MenuBarTest : public WorkbenchTest {
protected:
    std::uint8_t MenuColor(int entry) const {
        // Palette entries are counted from 1 and the string from 0, so entry 2 is read at index 1.
        // The tests expect entry 2 for ordinary menu text and entry 4 for hot letters.
        return static_cast<std::uint8_t>(app->GetPalette()[static_cast<std::size_t>(entry - 1)]);
    }

    // Checks a dropped-down menu box whose top-left corner is at (left, top).
    void ExpectBox(int left, int top, const std::vector<Line>& lines, const std::string& where) {
        SCOPED_TRACE(where);
        // A failed ASSERT only leaves this function; the calling step and the rest of the script
        // go on.
        ASSERT_EQ(Text(top, left, 1), "┌");
        // The width is not given in the tables, so it is measured along the top frame up to the
        // right corner.
        int right = left + 1;
        while (right < 80 && Text(top, right, 1) == "─") ++right;
        ASSERT_EQ(Text(top, right, 1), "┐");
        int inner = right - left - 1;
        // The bottom corner must follow directly after the last expected line, so a line too many
        // or too few in the menu is caught here.
        ASSERT_EQ(Text(top + 1 + static_cast<int>(lines.size()), left, 1), "└");
        for (std::size_t i = 0; i < lines.size(); ++i) {
            int row = top + 1 + static_cast<int>(i);
            const Line& line = lines[i];
            if (line.name == "-") {
                // A separator is recognised by the frame's branch at its left end; the rest of the
                // row is not compared.
                EXPECT_EQ(Text(row, left, 1), "├") << "line " << i;
                continue;
            }
            std::string name = WithoutTildes(line.name);
            // What lies between the name and the right-hand text, less one blank of margin on each
            // side. In a box 30 cells wide inside, "Hilfe zum Text" with "Ctrl-F1" leaves 30 - 2 -
            // 14 - 7 = 7 blanks.
            int gap = inner - 2 - Cells(name) - Cells(line.right);
            ASSERT_GE(gap, 0) << name;
            std::string expected = " " + name + std::string(static_cast<std::size_t>(gap), ' ') + line.right + " ";
            if (line.right == "►") expected = " " + name + std::string(static_cast<std::size_t>(gap), ' ') + "► ";
            EXPECT_EQ(Text(row, left + 1, inner), expected) << "line " << i;
            int hot = HotLetterIndex(line.name);
            bool plainItem = i != 0 && Attr(left + 2, row) == MenuColor(2);
            if (hot >= 0 && plainItem) {
                EXPECT_EQ(Attr(left + 2 + hot, row), MenuColor(4)) << name << ": hot letter";
                int other = hot == 0 ? 1 : 0;
                EXPECT_EQ(Attr(left + 2 + other, row), MenuColor(2)) << name;
            }
        }
    }

    int TitleColumn(const std::string& title) const {
        // The picture's row is searched in CP437, so the position found is directly the screen
        // column, even for the sign of the first menu.
        std::string cp437 = Utf8ToCp437(WithoutTildes(title));
        return static_cast<int>(terminal.picture().RowText(0).find(cp437));
    }
};

TEST_F(MenuBarTest, TheBarNamesEveryMenuWithItsHotLetter) {
    Start();
    terminal.Then([&] {
        // The bar fills columns 0 to 70 and the clock the last nine, which together make 80.
        EXPECT_EQ(Text(0, 0, 71), "  ≡  MATRIXEL  LABEL  Datei  Block  Suchen  Fenster  Optionen  Hilfe   ");
        EXPECT_EQ(Text(0, 71, 9), " 09:05:07");
        for (const ExpectedMenu& menu : ExpectedMenus()) {
            int column = TitleColumn(menu.title);
            int hot = HotLetterIndex(menu.title);
            EXPECT_EQ(Attr(column + hot, 0), MenuColor(4)) << menu.title;
            // The first title is a single sign, so it has no second letter whose colour could be
            // compared.
            if (Cells(WithoutTildes(menu.title)) > 1) {
                EXPECT_EQ(Attr(column + (hot == 0 ? 1 : 0), 0), MenuColor(2)) << menu.title;
            }
        }
    });
    Run();
}

TEST_F(MenuBarTest, EveryMenuShowsItsItemsRightHandTextsAndHotLetters) {
    Start();
    for (const ExpectedMenu& menu : ExpectedMenus()) {
        // The title is copied into the step, because the click happens during Run, when the loop
        // is over.
        terminal.Then([&, title = menu.title] { terminal.Click(TitleColumn(title), 0); });
        terminal.Then([&, &menu = menu] {
            int column = TitleColumn(menu.title);
            // A box normally begins one column to the left of its title. The search then only goes
            // left, and if it ends at column 0 without a corner, ExpectBox reports it.
            int left = std::max(0, column - 1);
            // A box that would leave the screen is moved in from the right edge.
            while (Text(1, left, 1) != "┌" && left > 0) --left;
            ExpectBox(left, 1, menu.lines, menu.title);
        });
        // Closes the menu so that the next click starts from a plain bar.
        terminal.Key(key::Esc);
    }
    Run();
}

TEST_F(MenuBarTest, SubmenusShowTheirTogglesAndColours) {
    Start();
    struct Case {
        // Index into ExpectedMenus.
        int menu;
        int line;
        const std::vector<Line>* lines;
    };
    const Case cases[] = {{0, 3, &kMessagesMenu}, {3, 12, &kDiskMenu}, {7, 12, &kColoursMenu}};
    for (const Case& c : cases) {
        const ExpectedMenu& menu = ExpectedMenus()[static_cast<std::size_t>(c.menu)];
        terminal.Then([&, title = menu.title] { terminal.Click(TitleColumn(title), 0); });
        terminal.Then([&, c] {
            // Click the submenu's line inside the box that is open now.
            tui::Point name = FindText(WithoutTildes(ExpectedMenus()[static_cast<std::size_t>(c.menu)]
                                                         .lines[static_cast<std::size_t>(c.line)].name));
            // The box may have been moved in from the right, so the click goes to where the name
            // was found and not to a computed place.
            terminal.Click(name.x, name.y);
        });
        terminal.Then([&, c] {
            tui::Point first = FindText(WithoutTildes((*c.lines)[0].name));
            // The name is preceded by the frame and one blank, so a smaller column means that the
            // submenu did not open.
            ASSERT_GE(first.x, 2);
            // From the first name the corner is two columns to the left and one row up.
            ExpectBox(first.x - 2, first.y - 1, *c.lines, "submenu of menu " + std::to_string(c.menu));
        });
        // One Esc for the submenu and one for the menu it was opened from.
        terminal.Keys({key::Esc, key::Esc});
    }
    Run();
}

TEST_F(MenuBarTest, StatusLineShowsItsKeysAndTheDraggingHelp) {
    Start();
    terminal.Then([&] {
        // Blanks at the end are cut off, so the expected text need not fill all 80 columns.
        EXPECT_EQ(Row(24).substr(0, Row(24).find_last_not_of(' ') + 1),
                  " F1  Ctrl-F1 Hilfe  F2 Sich  F3 Text  ?-F4 Mask/Konv/Send  ?-F9 Makro  F10 Menü");
        // Disabled: there is no editor to save from.
        EXPECT_NE(Attr(FindText("F2 Sich").x, 24), Attr(FindText("F3 Text").x, 24));
        // Gives the Ctrl-F5 below a window to move and size; while that lasts the status line
        // shows the dragging keys.
        auto window = std::make_unique<tui::Window>(tui::Rect(5, 3, 40, 15), "Probe", 1);
        app->InsertWindow(std::move(window));
    });
    terminal.Key(key::CtrlF(5));
    terminal.Then([&] {
        std::string row = Row(24);
        EXPECT_EQ(row.substr(0, row.find_last_not_of(' ') + 1),
                  " ↑↓→← oder  Ctrl-→← Verschieben  Shift-↑↓→← Größe ändern  ◄─┘ OK  Esc Abbruch");
    });
    terminal.Key(key::Esc);
    // Esc ends the dragging, and the ordinary keys must return.
    terminal.Then([&] { EXPECT_EQ(Row(24).substr(0, 4), " F1 "); });
    Run();
}

// Records the commands that reach the dispatch instead of running their actions.
class CommandRecorder {
public:
    explicit CommandRecorder(YalApplication& application, const std::vector<std::uint16_t>& commands) {
        // The registered actions keep a pointer to this recorder, so it must stay in place and
        // outlive the run. They replace what was registered before: Alt-X is only noted and does
        // not end the script.
        for (std::uint16_t command : commands)
            application.dispatch().Register(command, [this, command](YalApplication&) { seen.push_back(command); });
    }
    // In the order of arrival, with repeats kept.
    std::vector<std::uint16_t> seen;
};

TEST_F(MenuBarTest, ShortCutsSendTheirCommandsAndStatusKeysComeFirst) {
    Start();
    struct Case {
        std::uint16_t keyCode;
        std::uint16_t command;
    };
    // Status-line keys (F4, F9, F5, Ctrl-F5, Alt-F9, Alt-X) and the menus' own short-cuts.
    // F6, Shift-F6, F7 and Alt-F7 are the framework's own, which takes them even without a
    // window.
    const std::vector<Case> cases = {
        {kbAltC, cmDosCommand},       {key::F(4), cmFontMask},       {key::CtrlF(4), cmFontConvert},
        {key::AltF(4), cmFontSend},   {kbAltV, cmLinkCharset},       {key::CtrlF(10), cmPartNumber},
        {key::F(3), cmOpenFile},      {kbAltN, cmNewFile},           {kbAltZ, cmShowClipboard},
        {key::AltF(3), cmClose},      {key::F(5), cmZoom},
        {key::CtrlF(5), cmResize},    {key::AltF(9), cmAsciiCode},   {key::CtrlF(9), cmPrinterCode},
        {key::F(9), cmTextMacro},     {key::CtrlF(1), cmTextHelp},   {kbAltX, cmExit},
    };
    std::vector<std::uint16_t> commands;
    for (const Case& c : cases) commands.push_back(c.command);
    CommandRecorder recorder(*app, commands);
    for (const Case& c : cases) terminal.Key(c.keyCode);
    // Disabled until an editor has the focus: these send nothing.
    terminal.Keys({key::F(2), key::AltF(2), key::F(8), key::CtrlF(8), key::AltF(8), kbAltY, key::CtrlIns});
    Run();
    // Compares the order as well, so a key that sends its command twice, or another key's command,
    // shows up.
    EXPECT_EQ(recorder.seen, commands);
}

TEST_F(MenuBarTest, TheDispatchTakesItsCommandsByTheirNumbersAndLeavesEditorCommands) {
    Start();
    // The numbers are fixed; a changed constant would send the command elsewhere.
    const std::uint16_t dispatched[] = {
        25, 26, 100, 101, 102, 105, 1002, 1006, 1009, 1012, 2002, 2003, 2005, 6000, 6001, 6002,
        6003, 6006, 6008, 6010, 6011, 6035, 6041, 6042, 6043, 6013, 6027, 6030, 6031, 6032, 6034,
        6036, 6037, 6038, 6039, 6040, 6044, 6045, 6046, 6047, 6048, 6049, 6050, 6051, 6052, 6053,
        6054, 6055, 6057, 6600, 6601, 6602, 6603};
    for (std::uint16_t command : dispatched) EXPECT_TRUE(app->dispatch().Names(command)) << command;
    // The loop above finds numbers the dispatch lacks; the size finds a command that was added to
    // the list but not here.
    EXPECT_EQ(DispatchedCommands().size(), std::size(dispatched));
    // These belong to the editors, so the dispatch must not claim them.
    for (std::uint16_t command : {cmSave, cmSaveAs, cmFind, cmReplace, cmSearchAgain, cmGotoLine,
                                  cmPrintText, cmInsertText, cmTextHelp, cmUndo, cmCut, cmCopy, cmPaste})
        EXPECT_FALSE(app->dispatch().Names(command)) << command;
}

// A submenu opened on a wide terminal beside its menu stayed beyond the right edge once the
// terminal shrank.
TEST_F(MenuBarTest, AnOpenMenuMovesBackInsideWhenTheTerminalShrinks) {
    terminal.Resize(160, 25);
    Start();
    // Alt-O opens Optionen, End goes to its last line, and Up passes over the separator to Farben
    // / Zeilenmodus, whose submenu Enter opens.
    terminal.Keys({tui::GetAltCode('o'), key::End, key::Up, key::Enter});
    // The text has 28 cells; with the blank and the frame after it, x + 30 is the first column
    // beyond the box. Above 80, the box really needs to be moved by the resize that follows.
    terminal.Then([this] { EXPECT_GT(FindText("Farbpalette 1").x + 30, 80) << "opened beyond column 80"; });
    terminal.Then([this] { terminal.Resize(80, 25); });
    terminal.Idle();
    terminal.Then([this] {
        // The submenu's line and right frame, and its menu beneath it, within 80 columns.
        tui::Point palette = FindText("Farbpalette 4 schw. auf cyan │");
        ASSERT_NE(palette.y, -1);
        // The text searched for includes the right frame, so finding it with x + 30 at most 80
        // shows that the frame is on the screen too.
        EXPECT_LE(palette.x + 30, 80);
        tui::Point menu = FindText("Laden Desktop");
        ASSERT_NE(menu.y, -1);
        EXPECT_LT(menu.x, 80);
        // A screen of 80 × 25 must still count as large enough, with no complaint in the last row.
        EXPECT_EQ(Row(24).find("zu klein"), std::string::npos);
    });
    terminal.Keys({key::Esc, key::Esc});
    Run();
}

}  // namespace
}  // namespace yal::workbench

namespace yal::workbench {
namespace {

// Must match the text of the box word for word, because FindText looks for it on the screen.
constexpr const char* kNotYetAvailable = "Diese Funktion ist noch nicht verfügbar.";

TEST_F(MenuBarTest, ACommandWhosePartHasNoActionYetSaysSoAndARegisteredActionTakesOver) {
    Start();
    // Every dispatched command still without its part, as posted by a menu item.
    for (std::uint16_t command : DispatchedCommands()) {
        // Asked while the script is still being queued, so actions registered by later steps have
        // no influence on which commands are tried.
        if (app->dispatch().HasAction(command)) continue;
        terminal.Then([this, command] { app->PostCommand(command); });
        terminal.Idle();
        terminal.Then([this, command] { EXPECT_NE(FindText(kNotYetAvailable).y, -1) << command; });
        // Closes the box; the step after it makes sure that the next command does not find the
        // message of this one.
        terminal.Key(key::Enter);
        terminal.Then([this, command] { EXPECT_EQ(FindText(kNotYetAvailable).y, -1) << command; });
    }
    // A status-line key: F4 reaches the dispatch as cmFontMask.
    terminal.Then([this] { app->dispatch().Register(cmFontMask, {}); });
    terminal.Key(key::F(4));
    // An empty function was registered for the command, and that must count as having no action.
    terminal.Then([this] { EXPECT_NE(FindText(kNotYetAvailable).y, -1); });
    terminal.Key(key::Enter);
    // Captured by reference in the queued steps, which is sound because Run is called before this
    // function ends.
    int ran = 0;
    terminal.Then([this, &ran] { app->dispatch().Register(cmFontMask, [&ran](YalApplication&) { ++ran; }); });
    terminal.Key(key::F(4));
    terminal.Then([this, &ran] {
        // The action registered last has taken over: F4 ran it exactly once and brought up no
        // message.
        EXPECT_EQ(ran, 1);
        EXPECT_EQ(FindText(kNotYetAvailable).y, -1);
    });
    Run();
}

}  // namespace
}  // namespace yal::workbench
