/*
 * Builds the menu bar and status line, then turns commands from menus and keys into windows, a
 * modal dialog and message boxes. The base application sees each event first; a demo command it
 * leaves uncleared runs its action in HandleEvent and is then cleared. The two toggles take a
 * longer path: Toggle flips a flag and the mark on its menu item, ReopenMenu queues events, and
 * GetEvent feeds these back so that the menu opens again. dialogResult carries the values of one
 * accepted dialog into the next one.
 */
#include "tui/demo/demo_app.hpp"

#include "platform/cp437.hpp"
#include "platform/terminal/input_event.hpp"
#include "tui/button.hpp"
#include "tui/cluster.hpp"
#include "tui/desktop.hpp"
#include "tui/history.hpp"
#include "tui/input_line.hpp"
#include "tui/list_viewer.hpp"
#include "tui/menu_view.hpp"
#include "tui/message_box.hpp"
#include "tui/scroll_bar.hpp"
#include "tui/static_text.hpp"
#include "tui/status_line.hpp"
#include "tui/window.hpp"

namespace yal::tui::demo {

namespace key = platform::key;

namespace {

// A window that asks before it closes.
class DemoWindow : public Window {
public:
    DemoWindow(const Rect& bounds, int number)
        : Window(bounds, "Fenster " + std::to_string(number), number) {
        Insert(std::make_unique<StaticText>(Rect(2, 1, size_.x - 2, 3),
                                            Cp437("Ein Fenster zum Ziehen, Zoomen und Schließen.")));
        growMode = gfGrowAll | gfGrowRel;
    }

    // Closing and quitting both need cmYes from the message box; any other answer keeps the
    // window. Without a host there is nowhere to show the question, so the result is false and the
    // window stays.
    bool Valid(std::uint16_t command) override {
        if (command != cmClose && command != cmQuit) return Window::Valid(command);
        ViewHost* program = host();
        // The literal is split after \x03 because a hex escape takes in every hex digit that
        // follows, and the F and e of "Fenster" are hex digits.
        return program != nullptr && MessageBox(*program, Cp437("\x03" "Fenster wirklich schließen?"),
                                                mfConfirmation | mfYesButton | mfNoButton) == cmYes;
    }
};

// A window with a two-column list; choosing an entry shows it in the title.
class ListWindow : public Window {
public:
    // The scroll bar has to exist before the list, which takes a pointer to it. The list fills the
    // window less one cell on each side, which leaves the border free for the frame and the bar.
    explicit ListWindow(const Rect& bounds) : Window(bounds, "Liste", wnNoNumber) {
        palette = WindowPalette::Cyan;
        ScrollBar* bar = StandardScrollBar(sbVertical | sbHandleKeyboard);
        Rect r = GetExtent();
        r.Grow(-1, -1);
        list_ = Insert(std::make_unique<ListBox>(r, 2, bar));
        std::vector<std::string> entries;
        // Numbers below 10 get a leading zero, so the entries run from "Eintrag 01" to "Eintrag
        // 40" and all have the same width.
        for (int i = 1; i <= 40; ++i) entries.push_back("Eintrag " + std::string(i < 10 ? "0" : "") + std::to_string(i));
        list_->NewList(std::move(entries));
    }

    // The window's own handling, which includes its subviews, comes first. The comparison with
    // infoPtr then picks out the broadcast of this window's list, so that a choice in some other
    // list does not change the title.
    void HandleEvent(Event& event) override {
        Window::HandleEvent(event);
        if (event.what == evBroadcast && event.command == cmListItemSelected && event.infoPtr == list_) {
            title = "Liste: " + list_->GetText(list_->focused, 40);
            DrawView();
            ClearEvent(event);
        }
    }

private:
    // Points to the list box that was handed over to the window in the constructor; it must not be
    // deleted here.
    ListBox* list_;
};

// Fixed names, not read from disk. There are eight of them and the dialog's list box is three rows
// high (11 to 14), so the list has something to scroll.
std::vector<std::string> DemoFiles() {
    return {"AUTOEXEC.BAT", "BRIEF.TXT", "CONFIG.SYS", "DATEN.DBF", "FONT1.FNT", "LABEL.TXT", "MAKROS.MAK", "README.TXT"};
}

}  // namespace

// cmLocked starts out disabled, which gives the menu its example of an item that cannot be chosen.
DemoApp::DemoApp(platform::Terminal& terminal) : Application(terminal) { DisableCommands({cmLocked}); }

std::unique_ptr<MenuBar> DemoApp::InitMenuBar(Rect bounds) {
    // The lower edge is exclusive, so a.y + 1 leaves exactly the top row.
    bounds.b.y = bounds.a.y + 1;
    std::vector<MenuItem> file{
        MenuItem::Command("~N~eues Fenster", cmNewWindow, key::F(3), 10, "F3"),
        MenuItem::Command("~D~ialog", cmShowDialog, key::F(4), 11, "F4"),
        MenuItem::Command("~M~eldung", cmShowMessage, 0, 12),
        MenuItem::Command("~L~iste", cmShowList, 0, 16),
        MenuItem::Command("~S~tatus-Taste", cmMenuShortcut, key::F(9), 13, "F9"),
        MenuItem::Command("~G~esperrt", cmLocked, key::F(8), 14, "F8"),
        MenuItem::Separator(),
        MenuItem::Command("~E~nde", cmQuit, GetAltCode('X'), 15, "Alt-X"),
    };
    std::vector<MenuItem> windows{
        MenuItem::Command("~Z~oom", cmZoom, key::F(5), 20, "F5"),
        MenuItem::Command(Cp437("~G~röße/Verschieben"), cmResize, key::CtrlF(5), 21, "Ctrl-F5"),
        MenuItem::Command("~K~askade", cmCascade, key::F(7), 22, "F7"),
        MenuItem::Command("~N~ebeneinander", cmTile, key::AltF(7), 23, "Alt-F7"),
        MenuItem::Command(Cp437("N~ä~chstes"), cmNext, key::F(6), 24, "F6"),
        MenuItem::Command("~V~origes", cmPrev, key::ShiftF(6), 25, "Shift-F6"),
        MenuItem::Command(Cp437("~S~chließen"), cmClose, key::AltF(3), 26, "Alt-F3"),
    };
    // The marks "[ ]" here and "[X]" below must agree with the initial values of sound and beep,
    // because Toggle rewrites a mark only when it flips the flag.
    std::vector<MenuItem> sounds{
        MenuItem::Command("~K~lang", cmToggleSound, 0, 31, "[ ]"),
    };
    // Inner menus are built before the menus that hold them, since each vector is moved into its
    // submenu item and is not usable afterwards.
    std::vector<MenuItem> options{
        MenuItem::Command("~P~iepton", cmToggleBeep, 0, 30, "[X]"),
        MenuItem::Submenu("~W~eitere...", 0, std::move(sounds)),
    };
    std::vector<MenuItem> bar{
        MenuItem::Submenu("~D~atei", 1, std::move(file)),
        MenuItem::Submenu("~F~enster", 2, std::move(windows)),
        MenuItem::Submenu("~O~ptionen", 3, std::move(options)),
    };
    return std::make_unique<MenuBar>(bounds, Menu(std::move(bar)));
}

std::unique_ptr<StatusLine> DemoApp::InitStatusLine(Rect bounds) {
    // Keeps only the bottom row: with b.y = 25 the line covers row 24.
    bounds.a.y = bounds.b.y - 1;
    std::vector<StatusDef> defs;
    // The range 0 to 0xFFFF of the second definition also contains hcDragging, so the narrow
    // definition stands first. Its items have neither key nor command and serve only as hints.
    defs.push_back(StatusDef{hcDragging, hcDragging,
                             {StatusItem{Cp437("~↑↓→←~ Verschieben"), 0, 0},
                              StatusItem{Cp437("~Shift-↑↓→←~ Größe"), 0, 0},
                              StatusItem{Cp437("~◄─┘~ OK"), 0, 0}, StatusItem{"~Esc~ Abbruch", 0, 0}}});
    defs.push_back(StatusDef{0, 0xFFFF,
                             {StatusItem{"~F3~ Neu", key::F(3), cmNewWindow},
                              StatusItem{"~F9~ Status", key::F(9), cmStatusOnly},
                              StatusItem{Cp437("~F10~ Menü"), key::F(10), cmMenu},
                              StatusItem{"~Alt-X~ Ende", GetAltCode('X'), cmQuit},
                              StatusItem{"", key::F(5), cmZoom}}});
    return std::make_unique<StatusLine>(bounds, std::move(defs));
}

// Hands over at most one queued event per call, from the front, so the events of ReopenMenu arrive
// in the order they were queued: first the command that opens the menu, then each Enter.
void DemoApp::GetEvent(Event& event) {
    if (!eventQueue.empty()) {
        PutEvent(eventQueue.front());
        eventQueue.pop_front();
    }
    Application::GetEvent(event);
}

// Follows the current items from the root and counts the submenus on the way. After "Piepton" the
// path is Optionen, Piepton: depth 1, so cmMenu and one Enter are queued. "Klang" lies one submenu
// deeper and needs two.
void DemoApp::ReopenMenu() {
    int depth = 0;
    const Menu* menu = &menuBar()->rootMenu();
    while (const MenuItem* item = menu->CurrentItem()) {
        if (!item->IsSubmenu()) break;
        ++depth;
        menu = item->subMenu.get();
    }
    eventQueue.push_back(Event::Command(cmMenu));
    for (int i = 0; i < depth; ++i) eventQueue.push_back(Event::Key(key::Enter));
}

// Finds the item by walking the current items down to the first one that is not a submenu, the
// same path ReopenMenu counts. The item is changed in place in the live menu.
void DemoApp::Toggle(std::uint16_t command, bool& flag) {
    Menu* menu = &menuBar()->rootMenu();
    MenuItem* item = menu->CurrentItem();
    while (item != nullptr && item->IsSubmenu()) {
        menu = item->subMenu.get();
        item = menu->CurrentItem();
    }
    // If the path is empty or ends on an item with another command, flag and mark both stay as
    // they are, so the two cannot drift apart here.
    if (item == nullptr || item->command != command) return;
    flag = !flag;
    item->param = flag ? "[X]" : "[ ]";
    ReopenMenu();
}

// Steps each window two columns right and one row down from the last. The first gets Rect(2, 1,
// 42, 12), the eighth, with offset 7, Rect(16, 8, 56, 19), and the ninth starts again at the first
// place. windowCount counts windows opened, not those still open, and the number is its last
// digit, so the tenth is "Fenster 0".
Window* DemoApp::OpenWindow() {
    ++windowCount;
    int offset = (windowCount - 1) % 8;
    auto window = std::make_unique<DemoWindow>(Rect(2 + offset * 2, 1 + offset, 42 + offset * 2, 12 + offset),
                                               windowCount % 10);
    return InsertWindow(std::move(window));
}

// The dialog lives on the stack and owns its controls; the pointers kept from Insert are valid
// only until this function returns. That is why the values are copied into dialogResult before the
// end.
std::uint16_t DemoApp::ShowDialog() {
    Dialog dialog(Rect(0, 0, 60, 18), "Alle Bedienelemente");
    dialog.options |= ofCentered;
    dialog.Insert(std::make_unique<StaticText>(Rect(2, 1, 58, 2), Cp437("\x03" "Bitte ausfüllen:")));
    auto* name = dialog.Insert(std::make_unique<InputLine>(Rect(12, 3, 40, 4), 40));
    dialog.Insert(std::make_unique<Label>(Rect(2, 3, 12, 4), "~N~ame", name));
    dialog.Insert(std::make_unique<History>(Rect(40, 3, 43, 4), name, kNameHistory));
    auto* checks = dialog.Insert(std::make_unique<CheckBoxes>(
        Rect(3, 6, 28, 9), std::vector<std::string>{"~L~aut", "~B~unt", "~S~chnell"}));
    dialog.Insert(std::make_unique<Label>(Rect(2, 5, 14, 6), "~O~ptionen", checks));
    auto* ports = dialog.Insert(std::make_unique<RadioButtons>(
        Rect(31, 6, 56, 9), std::vector<std::string>{"LPT~1~", "LPT~2~", "LPT~3~"}));
    dialog.Insert(std::make_unique<Label>(Rect(30, 5, 42, 6), "~A~nschluss", ports));
    auto* bar = dialog.Insert(std::make_unique<ScrollBar>(Rect(27, 11, 28, 14)));
    auto* files = dialog.Insert(std::make_unique<ListBox>(Rect(3, 11, 27, 14), 1, bar));
    // The list must be filled before the remembered entry is focused below.
    files->NewList(DemoFiles());
    dialog.Insert(std::make_unique<Label>(Rect(2, 10, 14, 11), "~D~ateien", files));
    dialog.Insert(std::make_unique<Button>(Rect(15, 15, 27, 17), "O~K~", cmOK, bfDefault));
    dialog.Insert(std::make_unique<Button>(Rect(31, 15, 43, 17), "Abbruch", cmCancel, bfNormal));
    name->SetText(dialogResult.name);
    checks->SetValue(dialogResult.options);
    ports->SetValue(dialogResult.port);
    // listItem is -1 until a dialog has been accepted, and then the list keeps its own starting
    // position.
    if (dialogResult.listItem >= 0) files->FocusItemNum(dialogResult.listItem);
    std::uint16_t result = ExecuteDialog(dialog);
    // After cmCancel the earlier dialogResult stays whole, so the next dialog opens with the last
    // accepted values and not with the abandoned ones.
    if (result != cmCancel) {
        dialogResult.command = result;
        dialogResult.name = name->text();
        dialogResult.options = checks->value;
        dialogResult.port = ports->value;
        dialogResult.listItem = files->focused;
    }
    return result;
}

// lastCommand records only commands that are still uncleared after the base class has had them,
// including those this switch does not know.
void DemoApp::HandleEvent(Event& event) {
    Application::HandleEvent(event);
    if (event.what != evCommand) return;
    lastCommand = event.command;
    switch (event.command) {
        case cmNewWindow: OpenWindow(); break;
        case cmShowDialog: ShowDialog(); break;
        case cmShowList: InsertWindow(std::make_unique<ListWindow>(Rect(10, 2, 60, 14))); break;
        case cmShowMessage:
            // The arguments fill the placeholders in order: %s becomes "alle" and %d becomes 42.
            lastMessageResult = MessageBox(*this, Cp437("\x03" "Eine Meldung für %s\r\x03zentriert, Nummer %d"),
                                           {std::string("alle"), 42L}, mfInformation | mfOKButton | mfCancelButton);
            break;
        case cmToggleBeep: Toggle(cmToggleBeep, beep); break;
        case cmToggleSound: Toggle(cmToggleSound, sound); break;
        // These commands have no action beyond being recorded in lastCommand; they still leave the
        // switch by break so that the event is cleared.
        case cmStatusOnly:
        case cmMenuShortcut:
        case cmLocked: break;
        // Returns without clearing, so the event is still marked as unhandled for the caller.
        default: return;
    }
    ClearEvent(event);
}

}  // namespace yal::tui::demo
