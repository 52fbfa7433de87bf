/*
 * Drives the directory and file manager through a scripted terminal and checks the drawn screen
 * against the files on the host. A test lays out directories and usually a tree cache, starts the
 * application, queues keys, mouse events and check steps on the terminal, and then calls Run,
 * which plays them in order. Code inside a Then step therefore sees the state left by the events
 * queued before it, while plain statements in a test body take effect while the script is still
 * being built. The fixture turns dialog coordinates into screen text, writes caches in a fixed
 * order and wraps the copy dialog. Tests that start the application more than once reset app
 * between passes.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/cp437.hpp"
#include "platform/terminal/input_event.hpp"
#include "platform/files/file_lock.hpp"
#include "platform/testing/file_size_limit.hpp"
#include "platform/testing/writer_faults.hpp"
#include "tui/draw_buffer.hpp"
#include "workbench/files/copy_file.hpp"
#include "workbench/files/delete_file.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/editor/tests/configured_workbench.hpp"
#include "workbench/shell/workbench_state.hpp"
#include "workbench/tree/tree_cache.hpp"

namespace yal::workbench {
namespace {

namespace fs = std::filesystem;
namespace key = platform::key;
using tui::GetAltCode;

// The manager is 71 × 21 at the top of the desktop, 3 columns in: its inside (0,0) is
// screen column 3, row 1.
constexpr int kLeft = 3;
constexpr int kTop = 1;

// Appends the line character as a string because it takes several bytes in UTF-8, so the usual
// count-and-character constructor of std::string could not repeat it. A count of 0 gives an empty
// string.
std::string Lines(int count) {
    std::string lines;
    for (int i = 0; i < count; ++i) lines += "─";
    return lines;
}

// For a text of blanks alone, or an empty one, find_last_not_of returns npos. Adding 1 wraps that
// to 0, so the result is empty and not the unchanged blanks. Leading blanks stay, since tree rows
// are compared with their indentation.
std::string Trimmed(std::string text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

// Holds the geometry of the dialog in one place: the tree begins at inside column 9, the file list
// at column 54, both at row 2, and the path line stands at row 14. A change to the layout has to
// be followed here and in the checks that use At, Text or Click directly.
class FileManagerTest : public testing::ConfiguredWorkbench {
protected:
    std::string At(int x, int y, int length) const { return Text(kTop + y, kLeft + x, length); }
    std::string TreeRow(int y) const { return Trimmed(At(9, 2 + y, 43)); }
    std::string FileRow(int y) const { return Trimmed(At(54, 2 + y, 13)); }
    std::string PathLine() const { return Trimmed(At(4, 14, 64)); }
    // The title has to stand on the dialog's own top row, so the same words drawn anywhere else do
    // not count as an open manager.
    bool ManagerOpen() const { return FindText(" Verzeichnis- und Datei-Manager ").y == kTop; }
    bool Shown(const std::string& text) const { return FindText(text).y != -1; }
    // A window on the desktop with that title (one standing behind a message box).
    bool WindowOpen(const std::string& title) const {
        // Walks the desktop's direct subviews. Edit windows are left out by type, so an editor
        // whose title happens to match is not taken for the window sought. An empty title is a
        // valid search and finds an untitled window.
        for (tui::View* view : app->desktop()->SubviewList())
            if (auto* window = dynamic_cast<tui::Window*>(view); window && window->GetTitle(80) == title &&
                                                                 !dynamic_cast<WorkbenchEditWindow*>(view))
                return true;
        return false;
    }
    // Parents are created as needed, so "UTIL/TEMP" makes both UTIL and TEMP. Directories that
    // exist already are no error.
    void MakeDirectories(std::initializer_list<const char*> names) const {
        for (const char* name : names) fs::create_directories(HostFile(name));
    }
    // A cache in a known order, so that the test does not depend on the order the host
    // lists directories in.
    void WriteCache(std::initializer_list<std::pair<std::string, int>> items) const {
        // Items are given depth first, a parent ahead of its children: the path of an item is
        // asked for as soon as it is appended, when nothing after it is in the tree yet. For
        // {"dokumente", 1}, {"briefe", 2} the second path is dokumente/briefe. The directories are
        // made on the host too, so the cache names places that can be entered.
        DirectoryTree tree;
        for (const auto& [name, depth] : items) {
            tree.items.push_back({name, static_cast<std::uint8_t>(depth), 0, 0});
            fs::create_directories(HostFile(CachedPath(tree, static_cast<int>(tree.items.size()) - 1)));
        }
        // Numbering and connectors are worked out over the finished list, before it is encoded.
        // Whether a row gets a branch or a corner depends on the siblings that follow it.
        NumberRows(tree.items);
        SetConnectors(tree.items);
        WriteFile("WUX_TREE.INI", EncodeTreeCache(tree));
    }
    // Turns a DOS path into one below the home directory: the first three characters, "C:\", are
    // dropped and the backslashes become slashes, so C:\dokumente\briefe gives dokumente/briefe.
    static std::string CachedPath(const DirectoryTree& tree, int index) {
        std::string path = FullPath(tree, index).substr(3);
        for (char& c : path)
            if (c == '\\') c = '/';
        return path;
    }
    // Reads the mode of the entry itself, not of what a link points to, as a number that can be
    // compared with an octal constant such as 0440.
    unsigned ModeOf(const std::string& name) const {
        return static_cast<unsigned>(fs::symlink_status(HostFile(name)).permissions());
    }
    void OpenManager() {
        StartConfigured();
        Command(cmFileManager);
    }
    // Runs the copy of a file as the dispatch would, with the target typed.
    void CopyWithTarget(const std::string& source, const std::string& typed) {
        // The source is captured by value because this step runs long after the call has returned.
        // The copy dialog opens inside the step, and the keys queued below are what it reads.
        terminal.Then([this, source] { CopySelectedFile(*app, source); });
        terminal.Key(key::CtrlEnd);
        // Clears whatever target the dialog offers from an earlier copy, so that the typed text
        // stands alone. With an empty typed text the field is left empty, which is a case of its
        // own. A preset of more than 80 characters would not be cleared completely.
        for (int i = 0; i < 80; ++i) terminal.Key(key::Backspace);
        terminal.TypeText(typed);
        terminal.Key(key::Enter);
    }
};

TEST_F(FileManagerTest, TheDialogCellByCellAndTheTreeCachedAfterTheScan) {
    MakeDirectories({"DOS", "UTIL/TEMP"});
    OpenManager();
    terminal.Then([this] {
        EXPECT_TRUE(ManagerOpen());
        EXPECT_EQ(Text(kTop, kLeft, 1), "╔");
        // The corner is the last cell inside the size, hence 71 - 1 = 70 and 21 - 1 = 20.
        EXPECT_EQ(Text(kTop + 20, kLeft + 70, 1), "╝") << "71 × 21";
        EXPECT_EQ(At(2, 1, 25), " Disk   Verzeichnisbaum  ");
        EXPECT_EQ(At(53, 1, 10), "Dateiliste");
        EXPECT_EQ(At(3, 2, 4), " A: ");
        EXPECT_EQ(At(3, 3, 4), " B: ");
        EXPECT_EQ(At(3, 4, 4), " C: ");
        EXPECT_EQ(At(3, 5, 4), "    ") << "unmapped drives are not listed";
        EXPECT_EQ(At(7, 2, 1), "▲");
        // Three directories fill two rows, because a first child continues on the row of its
        // parent: TEMP stands behind UTIL. A set is enough for the comparison, since the
        // connectors in the texts already tell the first row from the last.
        std::set<std::string> rows = {TreeRow(0), TreeRow(1)};
        // The host decides which of DOS and UTIL comes first.
        EXPECT_TRUE(rows == (std::set<std::string>{" \\  ─┬─DOS", "     └─UTIL──────────TEMP"}) ||
                    rows == (std::set<std::string>{" \\  ─┬─UTIL──────────TEMP", "     └─DOS"}));
        // Compares the backslash, one cell into the tree, with a connector cell further right on
        // the same row, so no particular colour value is fixed here.
        EXPECT_NE(Attr(kLeft + 10, kTop + 2), Attr(kLeft + 15, kTop + 2)) << "the root label in the focused colour";
        EXPECT_EQ(PathLine(), "C:\\");
        EXPECT_EQ(At(2, 16, 68), " Baum  ▄   ChDir <─┘ ▄   MkDir  ▄   RmDir  ▄   Kopie  ▄   Lösch  ▄  ");
        EXPECT_EQ(At(2, 18, 56), " ReName  ▄   Edit  ▄   Print  ▄   Abbruch  ▄   Hilfe  ▄ ");
        // No cache was written beforehand, so the file can only come from the scan made on
        // opening.
        EXPECT_TRUE(fs::exists(HostFile("WUX_TREE.INI")));
    });
    Run();
}

TEST_F(FileManagerTest, ACacheIsUsedADamagedOneRescanned) {
    MakeDirectories({"ECHT"});
    for (bool damaged : {false, true}) {
        SCOPED_TRACE(damaged);
        WriteCache({{"GESPEICHERT", 1}});
        // Keeps just the first 12 bytes of the cache. This has to come after WriteCache, which
        // writes the whole file, and before the manager opens and reads it.
        if (damaged) WriteFile("WUX_TREE.INI", ReadFile("WUX_TREE.INI").substr(0, 12));
        OpenManager();
        terminal.Then([this, damaged] {
            std::string shown = TreeRow(0);
            EXPECT_NE(shown.find(damaged ? "ECHT" : "GESPEICHERT"), std::string::npos) << shown;
        });
        Run();
        // The application of this pass goes away before the next pass writes its own cache and
        // starts another one. GESPEICHERT is removed as well because WriteCache made it as a real
        // directory.
        app.reset();
        fs::remove_all(HostFile("GESPEICHERT"));
    }
}

TEST_F(FileManagerTest, KeysAndSearchMoveThroughLowerCaseNames) {
    WriteCache({{"bin", 1}, {"dokumente", 1}, {"briefe", 2}, {"alt", 3}, {"neu", 3}, {"rechnungen", 2}, {"dos", 1}});
    OpenManager();
    // Down and Up move between siblings here: from briefe, Down goes to rechnungen and passes over
    // alt and neu. Right enters the first child, Left returns to the parent. The letters build up
    // a search: D and DO find dokumente, DOS finds dos, and X matches nothing and is not kept, so
    // Backspace shortens DOS to DO and returns to dokumente. After Home a new search begins, so n
    // alone finds neu two levels down.
    const std::pair<std::uint16_t, const char*> steps[] = {
        {key::Down, "C:\\bin"},
        {key::Down, "C:\\dokumente"},
        {key::Right, "C:\\dokumente\\briefe"},
        {key::Down, "C:\\dokumente\\rechnungen"},
        {key::Up, "C:\\dokumente\\briefe"},
        {key::Right, "C:\\dokumente\\briefe\\alt"},
        {key::Left, "C:\\dokumente\\briefe"},
        {key::Left, "C:\\dokumente"},
        {key::Left, "C:\\"},
        {'D', "C:\\dokumente"},
        {'O', "C:\\dokumente"},
        {'S', "C:\\dos"},
        {'X', "C:\\dos"},
        {key::Backspace, "C:\\dokumente"},
        {key::Home, "C:\\"},
        {'n', "C:\\dokumente\\briefe\\neu"},
    };
    for (const auto& [code, path] : steps) {
        // Codes below 0x100 are sent as typed characters, the others as keys. A check is queued
        // behind each one, so a wrong move shows up at the step that made it.
        if (code < 0x100)
            terminal.TypeText(std::string(1, static_cast<char>(code)));
        else
            terminal.Key(code);
        terminal.Then([this, path = std::string(path)] { EXPECT_EQ(PathLine(), path); });
    }
    Run();
}

TEST_F(FileManagerTest, AtWideTerminalsTheFileListShowsLongNamesWhole) {
    WriteCache({{"ETC", 1}});
    WriteFile("ETC/ca-certificates.conf", "x");
    WriteFile("ETC/ca-certificates-java.conf", "x");
    for (int columns : {80, 132}) {
        SCOPED_TRACE(columns);
        // The size is set before the application starts, so the manager is laid out for that width
        // when it opens.
        terminal.Resize(columns, 25);
        OpenManager();
        terminal.Keys({key::Down, key::Space});
        terminal.Then([this, columns] {
            if (columns == 80) {
                // The list has 13 cells: 12 characters of the name and the mark for a cut one.
                // Both names share their first 12 characters, so at 80 columns their rows look the
                // same.
                EXPECT_EQ(FileRow(0), "ca-certifica»");
                EXPECT_EQ(FileRow(1), "ca-certifica»");
            } else {
                // The dot is not drawn; a blank separates name and extension. That is why the
                // search texts are written without it.
                EXPECT_NE(FindText("ca-certificates conf ").y, -1) << Row(kTop + 2);
                EXPECT_NE(FindText("ca-certificates-java conf").y, -1) << Row(kTop + 3);
                // The 52 columns are 132 - 80: the dialog grows by exactly what the terminal has
                // beyond 80.
                EXPECT_EQ(Text(kTop + 20, kLeft + 70 + 52, 1), "╝") << "71 + 52 columns wide";
            }
        });
        terminal.Key(key::Esc);
        Run();
        app.reset();
    }
}

TEST_F(FileManagerTest, SpaceListsTheFilesWithTheirSizesInThePathLine) {
    WriteCache({{"DATEN", 1}});
    WriteFile("DATEN/README.TXT", "123456");
    WriteFile("DATEN/LIESMICH.TXT", "x");
    WriteFile("DATEN/LEER.TXT", "");
    WriteFile("DATEN/SCHUTZ.DOC", "x");
    WriteFile("DATEN/OHNE", "x");
    fs::permissions(HostFile("DATEN/SCHUTZ.DOC"), fs::perms::owner_read);
    fs::create_directory(HostFile("DATEN/UNTER"));
    OpenManager();
    terminal.Keys({key::Down, key::Space});
    // The files were written in another order, so these rows also show that the list is sorted by
    // name. The selection starts on the first file, LEER.TXT, whose size of 0 appears as <?>,
    // while the 6 bytes of README.TXT appear as <6>.
    terminal.Then([this] {
        // Name and extension in 12 columns, every extension under the others.
        EXPECT_EQ(FileRow(0), "LEER     TXT");
        EXPECT_EQ(FileRow(1), "LIESMICH TXT");
        EXPECT_EQ(FileRow(2), "OHNE");
        EXPECT_EQ(FileRow(3), "README   TXT");
        EXPECT_EQ(FileRow(4), "SCHUTZ   DOC");
        EXPECT_EQ(FileRow(5), "") << "no directories";
        EXPECT_EQ(PathLine(), "C:\\DATEN\\LEER.TXT <?>");
    });
    terminal.Keys({key::Down, key::Down, key::Down});
    terminal.Then([this] { EXPECT_EQ(PathLine(), "C:\\DATEN\\README.TXT <6>"); });
    terminal.Key(key::Down);
    terminal.Then([this] { EXPECT_EQ(PathLine(), "C:\\DATEN\\SCHUTZ.DOC") << "a read-only file shows no size"; });
    // Shift-Tab goes from the list back to the tree, and Up then leaves DATEN for the root. The
    // root does hold a file, the cache itself, so <leer> here means that no listing was asked for,
    // not that the directory is empty.
    terminal.Key(key::ShiftTab);
    terminal.Key(key::Up);
    terminal.Then([this] {
        EXPECT_EQ(PathLine(), "C:\\");
        EXPECT_EQ(FileRow(0), "<leer>") << "another directory empties the list";
    });
    Run();
    fs::permissions(HostFile("DATEN/SCHUTZ.DOC"), fs::perms::owner_all);
}

// Kopie, Lösch, ReName, Edit and Print act from within a file list that holds files.
TEST_F(FileManagerTest, FileCommandsActOnlyFromAFileListHoldingFiles) {
    WriteCache({{"DATEN", 1}, {"LEER", 1}});
    WriteFile("DATEN/A.TXT", "a");
    OpenManager();
    terminal.Keys({key::Down, GetAltCode('K')});
    terminal.Then([this] { EXPECT_TRUE(ManagerOpen()) << "Alt-K in the tree does nothing"; });
    // Down goes on to LEER, where Space lists nothing. The commands that follow are given with
    // that empty list in front.
    terminal.Keys({key::Down, key::Space, GetAltCode('K'), GetAltCode('L'), GetAltCode('N'), GetAltCode('E')});
    terminal.Then([this] {
        EXPECT_TRUE(ManagerOpen()) << "nothing with an empty list";
        EXPECT_FALSE(Shown("Kopiere"));
    });
    // Back to the tree and up from LEER to DATEN. The same Alt-K that did nothing twice now opens
    // the copy dialog, so the key itself is known to work.
    terminal.Keys({key::ShiftTab, key::Up, key::Space, GetAltCode('K')});
    terminal.Then([this] { EXPECT_TRUE(Shown(" Kopiere  C:\\DATEN\\A.TXT  nach ")); });
    Run();
}

TEST_F(FileManagerTest, KopieCopiesAndTheManagerComesBackWithTheTargetKept) {
    WriteCache({{"DATEN", 1}, {"BACKUP", 1}});
    WriteFile("DATEN/A.TXT", "inhalt");
    OpenManager();
    terminal.Keys({key::Down, key::Space, GetAltCode('K')});
    terminal.TypeText("C:\\BACKUP\\");
    terminal.Key(key::Enter);
    terminal.Idle();
    terminal.Then([this] {
        EXPECT_EQ(ReadFile("BACKUP/A.TXT"), "inhalt");
        EXPECT_TRUE(ManagerOpen());
        EXPECT_EQ(app->state().CopyTarget, "C:\\BACKUP\\");
        EXPECT_EQ(app->state().SelectedFile, "C:\\DATEN\\A.TXT");
    });
    // Down and Space are needed again because the manager opens anew on the current directory,
    // here the root, and not on the directory shown before the copy.
    terminal.Keys({key::Down, key::Space, GetAltCode('K')});
    // The row is the dialog's 6 on the desktop, 1 for the desktop's own first screen row, and 3
    // inside the dialog. The column is 5 for the dialog, 3 for the input line and 1 for its left
    // margin.
    terminal.Then([this] { EXPECT_EQ(Trimmed(Text(6 + 1 + 3, 5 + 3 + 1, 20)), "C:\\BACKUP\\") << "offered again"; });
    Run();
}

TEST_F(FileManagerTest, CopyTargetsAsTyped) {
    yal::testing::TemporaryDirectory driveD;
    // The variable maps D: to the temporary directory and has to be set before the application
    // starts. Being declared after the directory, it is taken back first, so the mapping does not
    // outlive the directory.
    yal::testing::EnvironmentVariable mapD("YAL_DRIVE_D", driveD.path().string());
    fs::create_directory(driveD / "BACKUP");
    WriteFile("QUELLE.TXT", "q");
    // A target that ends in a drive, a backslash or nothing takes the name of the source; one that
    // ends in a name uses that name. The five results are all different files, so no overwrite
    // question comes up to swallow the next keys.
    const std::pair<const char*, fs::path> cases[] = {
        {"", HostFile("UNTER/QUELLE.TXT")},  // the current directory
        {"D:", driveD / "QUELLE.TXT"},
        {"D:\\BACKUP\\", driveD / "BACKUP" / "QUELLE.TXT"},
        {"D:\\BACKUP\\NEU.TXT", driveD / "BACKUP" / "NEU.TXT"},
        {"ANDERS.TXT", HostFile("UNTER/ANDERS.TXT")},
    };
    fs::create_directory(HostFile("UNTER"));
    StartConfigured();
    // The current directory must differ from that of the source. If both were the same, the empty
    // target would mean the source itself and the copy would be refused.
    terminal.Then([this] { fs::current_path(HostFile("UNTER")); });
    for (const auto& [typed, expected] : cases) {
        CopyWithTarget(Dir() + "QUELLE.TXT", typed);
        terminal.Then([expected = expected, typed = std::string(typed)] {
            EXPECT_TRUE(fs::exists(expected)) << "'" << typed << "' to " << expected;
        });
    }
    Run();
}

TEST_F(FileManagerTest, ACopyOntoItsOwnSourceIsRefused) {
    WriteFile("A.TXT", "unberührt");
    // A second name for the same file. Comparing the paths would not notice that LINK.TXT and
    // A.TXT are one file, and writing to the one would destroy the other.
    fs::create_hard_link(HostFile("A.TXT"), HostFile("LINK.TXT"));
    StartConfigured();
    // Four ways to name the source: its full path, the same in lower case, the hard link, and the
    // empty target, which stands for the current directory and the source's own name.
    for (const char* typed : {"C:\\A.TXT", "c:\\a.txt", "LINK.TXT", ""}) {
        CopyWithTarget(Dir() + "A.TXT", typed);
        terminal.Then([this, typed = std::string(typed)] {
            EXPECT_TRUE(Shown("Quelle und Ziel sind dieselbe Datei")) << "'" << typed << "'";
            EXPECT_EQ(ReadFile("A.TXT"), "unberührt");
        });
        // Closes the message box; otherwise the next round's keys would go to it and not to a new
        // copy dialog.
        terminal.Key(key::Enter);
    }
    Run();
}

TEST_F(FileManagerTest, AnExistingTargetIsReplacedOnlyAfterTheQuestion) {
    WriteFile("NEU.TXT", "neu");
    WriteFile("ALT.TXT", "alt");
    StartConfigured();
    // Calls the copy directly and not through CopyWithTarget, so that the next step can look at
    // the dialog before anything is typed into it.
    terminal.Then([this] { CopySelectedFile(*app, Dir() + "NEU.TXT"); });
    terminal.Then([this] {
        // The copy dialog: 70 × 9 at 5,6 of the desktop.
        EXPECT_EQ(Text(7, 5, 1), "╔");
        EXPECT_EQ(Text(15, 74, 1), "╝");
        EXPECT_TRUE(Shown(" Kopiere  " + Dir() + "NEU.TXT  nach "));
        // The text begins one column right of the label's edge: 5 + 2 + 1 = 8. The row is the
        // frame's 7 plus 2.
        EXPECT_EQ(FindText("Laufwerk:\\Pfad\\[Name.Ext] der Zieldatei"), (tui::Point{8, 9})) << "the label at 2,2";
        EXPECT_EQ(Text(10, 69, 3), "▐↓▌") << "history list 14";
        EXPECT_EQ(Text(11, 8, 65), "LW mit : oder :\\ bzw. LW:\\ + Verzeichnis mit \\ am Ende eingeben !");
        EXPECT_EQ(app->CurrentHelpCtx(), 36);
    });
    terminal.TypeText("ALT.TXT");
    terminal.Key(key::Enter);
    terminal.Then([this] {
        EXPECT_TRUE(Shown("DIE DATEI EXISTIERT BEREITS"));
        EXPECT_TRUE(WindowOpen("Bitte warten...")) << "the copy's window stands behind the question";
    });
    terminal.Key(key::Esc);
    terminal.Then([this] { EXPECT_EQ(ReadFile("ALT.TXT"), "alt"); });
    // The same copy again, this time with the question answered by Enter. CopyWithTarget clears
    // the field first, which may still offer the last target.
    CopyWithTarget(Dir() + "NEU.TXT", "ALT.TXT");
    terminal.Key(key::Enter);
    terminal.Then([this] { EXPECT_EQ(ReadFile("ALT.TXT"), "neu"); });
    Run();
}

// Copying over a large file once left the overwrite question frozen on the screen, and the
// copy could not be stopped.
TEST_F(FileManagerTest, ACopyShowsItsWindowAndEscStopsItLeavingTheOldTarget) {
    // 4 << 20 is 4,194,304 bytes, several times the megabyte after which the copy looks at the
    // keyboard, so the copy is still under way when the check and the Esc arrive.
    WriteFile("GROSS.TXT", std::string(4 << 20, 'g'));
    WriteFile("ZIEL.TXT", "das alte Ziel");
    StartConfigured();
    CopyWithTarget(Dir() + "GROSS.TXT", "ZIEL.TXT");
    terminal.Key(key::Enter);  // the overwrite question
    terminal.Then([this] {     // the copy looks for Esc after its first megabyte
        EXPECT_TRUE(Shown("Bitte warten..."));
        EXPECT_TRUE(Shown("Kopieren abbrechen mit <ESC>"));
        EXPECT_FALSE(Shown("DIE DATEI EXISTIERT BEREITS"));
    });
    terminal.Key(key::Esc);
    terminal.Then([this] {
        EXPECT_TRUE(Shown("Kopieren abgebrochen"));
        EXPECT_TRUE(Shown("Die alte Zieldatei bleibt erhalten."));
        EXPECT_EQ(ReadFile("ZIEL.TXT"), "das alte Ziel");
        // After a stopped copy no file with .yal- in its name may stay in the directory, and the
        // old target must still be whole.
        for (const auto& entry : fs::directory_iterator(home.path()))
            EXPECT_EQ(entry.path().filename().string().find(".yal-"), std::string::npos);
    });
    terminal.Key(key::Enter);
    // NEU.TXT does not exist yet, so no overwrite question comes and no extra Enter is queued. An
    // Enter here would reach the running copy.
    CopyWithTarget(Dir() + "GROSS.TXT", "NEU.TXT");
    terminal.Then([this] { EXPECT_TRUE(Shown("Bitte warten...")) << "a new target too"; });
    terminal.Key('x');  // any other key goes on
    Run();
    EXPECT_EQ(ReadFile("NEU.TXT").size(), 4u << 20);
}

TEST_F(FileManagerTest, AFailedCopyKeepsTheOldTargetAndSaysSo) {
    WriteFile("GROSS.TXT", std::string(20000, 'g'));
    WriteFile("ZIEL.TXT", "das alte Ziel");
    StartConfigured();
    // The limit is set in one step and lifted in another, so both lambdas share its holder. A
    // unique_ptr captured directly could belong to one of them only and would make that lambda
    // impossible to copy.
    auto fullDisk = std::make_shared<std::unique_ptr<yal::testing::FileSizeLimit>>();
    // 8,000 bytes are fewer than the 20,000 of the source, so writing breaks off partway. The
    // limit starts in a step of the script, after the test's own files have been written in full.
    terminal.Then([fullDisk] { *fullDisk = std::make_unique<yal::testing::FileSizeLimit>(8000); });
    CopyWithTarget(Dir() + "GROSS.TXT", "ZIEL.TXT");
    terminal.Key(key::Enter);  // the overwrite question
    terminal.Then([this, fullDisk] {
        // Lifted before the checks, so that nothing later in the run is held to the limit.
        fullDisk->reset();
        EXPECT_TRUE(Shown("Fehler beim Kopieren:"));
        EXPECT_TRUE(Shown("Die alte Zieldatei bleibt erhalten."));
        EXPECT_EQ(ReadFile("ZIEL.TXT"), "das alte Ziel");
        for (const auto& entry : fs::directory_iterator(home.path()))
            EXPECT_EQ(entry.path().filename().string().find(".yal-"), std::string::npos);
    });
    Run();
}

// A copy onto a label file that a serial print in another program is printing from put a new
// file under the name: the next run locked that one and printed the same numbers again.
TEST_F(FileManagerTest, ACopyOntoALabelFileThatIsBeingPrintedIsRefused) {
    WriteFile("NEU.LAB", "neu");
    WriteFile("ZIEL.LAB", "wird gedruckt");
    const fs::path released = home / "released";
    int printer = yal::testing::RunDisturbedAfter(
        [&] {
            auto lock = platform::FileLock::Acquire(Dir() + "ZIEL.LAB", std::chrono::milliseconds(0));
            // Holds the lock until the file "released" appears, looking every 50 ms. The 400
            // rounds end the wait after about 20 seconds, so the holder finishes even if that file
            // is never written. Without the lock the loop ends at once.
            for (int i = 0; lock.ok() && i < 400 && !fs::exists(released); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        },
        std::chrono::milliseconds(300),
        [&] {
            StartConfigured();
            CopyWithTarget(Dir() + "NEU.LAB", "ZIEL.LAB");
            terminal.Key(key::Enter);  // the overwrite question
            terminal.Then([this] {
                EXPECT_TRUE(Shown("Die Zieldatei wird gerade gedruckt"));
                EXPECT_EQ(ReadFile("ZIEL.LAB"), "wird gedruckt");
            });
            Run();
            // Written after Run has returned, so the lock is held for the whole of the copy and
            // the refusal.
            yal::testing::WriteHostFile(released, "");
        });
    EXPECT_EQ(printer, 0);
}

// A copy onto another user's link is refused, and the box says so, naming it.
TEST_F(FileManagerTest, ACopyOntoAnotherUsersLinkIsRefusedAndNamed) {
    if (::geteuid() != 0) GTEST_SKIP() << "a link of another user's needs root to be made";
    yal::testing::TemporaryDirectory elsewhere;
    yal::testing::WriteHostFile(elsewhere / "VICTIM", "fremd");
    WriteFile("QUELLE.TXT", "neu");
    fs::create_symlink(elsewhere / "VICTIM", HostFile("ZIEL.TXT"));
    // lchown changes the owner of the link itself; chown would follow it and change VICTIM. The id
    // has only to differ from that of the running user, which is 0 here.
    ASSERT_EQ(::lchown(HostFile("ZIEL.TXT").c_str(), 65534, 65534), 0);
    StartConfigured();
    CopyWithTarget(Dir() + "QUELLE.TXT", "ZIEL.TXT");
    terminal.Key(key::Enter);  // the overwrite question
    terminal.Then([this] {
        EXPECT_TRUE(Shown("nicht anlegen"));
        EXPECT_TRUE(Shown("ist eine Verkn"));
    });
    Run();
    // Both halves matter: the copy neither wrote through the link into VICTIM nor put a file of
    // its own in the link's place.
    EXPECT_EQ(yal::testing::ReadHostFile(elsewhere / "VICTIM"), "fremd");
    EXPECT_TRUE(fs::is_symlink(HostFile("ZIEL.TXT")));
}

TEST_F(FileManagerTest, TheDeleteAsksOnceOrForAProtectedFileTwice) {
    WriteFile("PLAIN.TXT", "p");
    WriteFile("SCHUTZ.TXT", "s");
    WriteFile("BLEIBT.TXT", "b");
    WriteFile("ZIEL.TXT", "z");
    for (const char* name : {"SCHUTZ.TXT", "BLEIBT.TXT", "ZIEL.TXT"})
        fs::permissions(HostFile(name), fs::perms::owner_read | fs::perms::group_read);
    fs::create_symlink(HostFile("ZIEL.TXT"), HostFile("VERWEIS.TXT"));
    // The answers go to the questions in turn. secondQuestion is compared only where there are two
    // answers; with a single one, the state of the file afterwards shows whether that answer was
    // enough.
    struct Case {
        const char* name;
        std::vector<std::uint16_t> answers;
        bool secondQuestion;
        bool gone;
    };
    // VERWEIS.TXT points to a read-only file, yet one Enter removes it, because the protection of
    // the target does not count for the link. The last case names PLAIN.TXT again, which is gone
    // by then: the question is still asked, and Esc leaves things as they are.
    const Case cases[] = {
        {"PLAIN.TXT", {key::Enter}, false, true},
        {"SCHUTZ.TXT", {key::Enter, key::Enter}, true, true},
        {"BLEIBT.TXT", {key::Enter, key::Esc}, true, false},
        {"VERWEIS.TXT", {key::Enter}, false, true},
        {"PLAIN.TXT", {key::Esc}, false, true},
    };
    StartConfigured();
    for (const Case& c : cases) {
        terminal.Then([this, name = std::string(c.name)] { DeleteSelectedFile(*app, Dir() + name); });
        terminal.Then([this] { EXPECT_TRUE(Shown("wirklich löschen ?")); });
        terminal.Key(c.answers[0]);
        if (c.answers.size() > 1) {
            terminal.Then([this, c] {
                EXPECT_EQ(Shown("ist geschützt, trotzdem löschen ?"), c.secondQuestion) << c.name;
                EXPECT_TRUE(WindowOpen(""));
            });
            terminal.Key(c.answers[1]);
        }
        // Looks at the entry without following links, so for VERWEIS.TXT the link is judged and
        // not ZIEL.TXT behind it.
        terminal.Then([this, c] { EXPECT_EQ(fs::exists(fs::symlink_status(HostFile(c.name))), !c.gone) << c.name; });
    }
    terminal.Then([this] {
        EXPECT_EQ(ModeOf("BLEIBT.TXT"), 0440u);
        EXPECT_EQ(ReadFile("ZIEL.TXT"), "z") << "the link's target stays";
        EXPECT_EQ(ModeOf("ZIEL.TXT"), 0440u);
    });
    // The first question comes before the file is looked for, so Enter is needed even for a
    // missing file before the box reports it.
    terminal.Then([this] { DeleteSelectedFile(*app, Dir() + "FEHLT.TXT"); });
    terminal.Key(key::Enter);
    terminal.Then([this] { EXPECT_TRUE(Shown("ist nicht vorhanden.")); });
    Run();
}

// A directory that takes no deletions (immutable) refuses the delete of a read-only file
// in it: a box, and the file is as protected as before.
TEST_F(FileManagerTest, ARefusedDeleteRestoresTheProtection) {
    fs::create_directory(HostFile("FEST"));
    WriteFile("FEST/NUR.TXT", "n");
    fs::permissions(HostFile("FEST/NUR.TXT"), fs::perms::owner_read);
    if (yal::testing::RunShell("chattr +i '" + HostFile("FEST").string() + "' 2>/dev/null") != 0)
        GTEST_SKIP() << "the file system takes no immutable flag";
    StartConfigured();
    terminal.Then([this] { DeleteSelectedFile(*app, Dir() + "FEST\\NUR.TXT"); });
    // The first Enter answers the plain question, the second the one for a protected file. Only
    // then is the deletion tried and refused.
    terminal.Keys({key::Enter, key::Enter});
    terminal.Then([this] {
        EXPECT_TRUE(Shown("kann nicht gelöscht werden"));
        EXPECT_EQ(ModeOf("FEST/NUR.TXT"), 0400u);
    });
    // The immutable flag is taken off right after the run, because the directory could not be
    // emptied and removed while it is set.
    Run();
    (void)yal::testing::RunShell("chattr -i '" + HostFile("FEST").string() + "'");
    EXPECT_TRUE(fs::exists(HostFile("FEST/NUR.TXT")));
}

TEST_F(FileManagerTest, ReNameNeverReplacesAFile) {
    WriteCache({{"DATEN", 1}});
    WriteFile("DATEN/A.TXT", "a");
    WriteFile("DATEN/B.TXT", "b");
    OpenManager();
    terminal.Keys({key::Down, key::Space, GetAltCode('N')});
    terminal.Then([this] { EXPECT_TRUE(Shown("umbenennen / verschieben nach")); });
    // A bare name counts from the directory shown in the manager, DATEN, and so meets the existing
    // B.TXT there.
    terminal.TypeText("B.TXT");
    terminal.Key(key::Enter);
    terminal.Then([this] {
        EXPECT_TRUE(Shown("Umbenennen / Verschieben kann nicht ausgeführt werden"));
        EXPECT_EQ(ReadFile("DATEN/A.TXT"), "a");
        EXPECT_EQ(ReadFile("DATEN/B.TXT"), "b");
    });
    terminal.Key(key::Enter);
    // The list and its selection survive the failed attempt, so Alt-N works on A.TXT again without
    // another Space. After the successful rename the rows are expected to be up to date without a
    // new listing.
    terminal.Key(GetAltCode('N'));
    terminal.TypeText("C.TXT");
    terminal.Key(key::Enter);
    terminal.Then([this] {
        EXPECT_EQ(ReadFile("DATEN/C.TXT"), "a") << "relative to the current path";
        EXPECT_FALSE(fs::exists(HostFile("DATEN/A.TXT")));
        EXPECT_EQ(FileRow(0), "B        TXT");
        EXPECT_EQ(FileRow(1), "C        TXT");
    });
    Run();
}

TEST_F(FileManagerTest, MkDirAndRmDirChangeTheTree) {
    WriteCache({{"DATEN", 1}});
    OpenManager();
    terminal.Key(GetAltCode('M'));
    terminal.Then([this] {
        EXPECT_TRUE(Shown(" Neues Verzeichnis anlegen "));
        EXPECT_EQ(Text(9, 13, 11), "Verzeichnis");
        EXPECT_EQ(Text(10, 14, 4), "C:\\ ") << "preset with the current path";
    });
    terminal.Key(key::End);
    terminal.TypeText("NEU");
    terminal.Key(key::Enter);
    terminal.Then([this] {
        EXPECT_TRUE(fs::is_directory(HostFile("NEU")));
        // The two rows are joined before the search because the test does not fix whether NEU
        // stands above or below DATEN.
        std::string rows = TreeRow(0) + TreeRow(1);
        EXPECT_NE(rows.find("NEU"), std::string::npos) << rows;
        EXPECT_NE(rows.find("DATEN"), std::string::npos) << rows;
    });
    // This runs while the script is being built, so the file is already there when the first key
    // is played. It is what makes DATEN impossible to remove further down.
    WriteFile("DATEN/VOLL.TXT", "x");
    terminal.Key(GetAltCode('R'));
    terminal.Then([this] { EXPECT_TRUE(Shown(" ! Verzeichnis löschen ! ")); });
    terminal.Key(key::End);
    terminal.TypeText("DATEN");
    terminal.Key(key::Enter);
    terminal.Then([this] {
        EXPECT_TRUE(Shown("- wahrscheinlich ist das Verzeichnis nicht leer -,"));
        EXPECT_TRUE(fs::exists(HostFile("DATEN/VOLL.TXT")));
    });
    terminal.Key(key::Enter);
    terminal.Key(GetAltCode('R'));
    terminal.Key(key::Enter);  // the root, preset
    terminal.Then([this] { EXPECT_TRUE(Shown("Das aktuelle Verzeichnis und das Stammverzeichnis")); });
    terminal.Key(key::Enter);
    terminal.Key(GetAltCode('R'));
    terminal.Key(key::End);
    terminal.TypeText("NEU");
    terminal.Key(key::Enter);
    terminal.Then([this] { EXPECT_FALSE(fs::exists(HostFile("NEU"))); });
    Run();
}

TEST_F(FileManagerTest, ChDirChangesTheCurrentDirectoryAndCloses) {
    WriteCache({{"DATEN", 1}, {"WEG", 1}});
    OpenManager();
    terminal.Keys({key::Down, key::Enter});
    terminal.Then([this] {
        EXPECT_FALSE(ManagerOpen());
        EXPECT_EQ(fs::current_path(), HostFile("DATEN"));
    });
    Command(cmFileManager);
    terminal.Then([this] { EXPECT_EQ(PathLine(), "C:\\DATEN") << "opens on the current directory"; });
    terminal.Key(key::Down);
    // Removes the directory behind the manager's back, with WEG already selected. The tree still
    // shows it, and the Enter that follows meets a directory that no longer exists.
    terminal.Then([this] { fs::remove(HostFile("WEG")); });
    terminal.Key(key::Enter);
    terminal.Then([this] {
        EXPECT_TRUE(Shown("Verzeichnis ist nicht vorhanden"));
        EXPECT_EQ(fs::current_path(), HostFile("DATEN"));
    });
    Run();
}

TEST_F(FileManagerTest, EditOpensAFileBelow65500Bytes) {
    WriteCache({{"DATEN", 1}});
    WriteFile("DATEN/KLEIN.TXT", "klein");
    // 65,500 bytes is exactly the first size refused. The name starts with Z so that the file
    // sorts behind KLEIN.TXT and is reached with one Down.
    WriteFile("DATEN/ZGROSS.TXT", std::string(65500, 'g'));
    OpenManager();
    terminal.Keys({key::Down, key::Space, key::Down, GetAltCode('E')});
    // The count of 1 is the window that is there from the start; an opened file would make it 2.
    terminal.Then([this] { EXPECT_EQ(Windows().size(), 1u) << "65,500 bytes are too many"; });
    Command(cmFileManager);
    // The first Space lists the directory and moves to the list, the second acts on KLEIN.TXT, the
    // first file in it.
    terminal.Keys({key::Down, key::Space, key::Space});
    terminal.Then([this] {
        ASSERT_NE(Focused(), nullptr);
        EXPECT_EQ(Focused()->GetTitle(100), "C:\\DATEN\\KLEIN.TXT") << "Space in the list acts as Edit";
    });
    Run();
}

TEST_F(FileManagerTest, PrintHandsTheFileToThePrintJobsOrSaysItCannotYet) {
    WriteCache({{"DATEN", 1}});
    WriteFile("DATEN/A.TXT", "a");
    for (bool installed : {true, false}) {
        SCOPED_TRACE(installed);
        std::vector<std::string> printed;
        StartConfigured();
        // Has to follow StartConfigured, which makes the application and its dispatch table. An
        // empty action stands for print jobs that are not installed.
        app->dispatch().Register(cmPrintSelected, installed ? CommandAction([&](YalApplication& a) { printed.push_back(a.state().SelectedFile); })
                                                            : CommandAction{});
        Command(cmFileManager);
        terminal.Keys({key::Down, key::Space, GetAltCode('P')});
        terminal.Idle();
        terminal.Then([&, this] {
            EXPECT_EQ(printed, installed ? std::vector<std::string>{"C:\\DATEN\\A.TXT"} : std::vector<std::string>{});
            EXPECT_EQ(Shown("Drucken ist noch nicht verfügbar."), !installed);
        });
        Run();
        // The registered action refers to the vector of this pass, so the application has to go
        // before the vector does.
        app.reset();
    }
}

TEST_F(FileManagerTest, APipeIsNeitherPrintedNorEdited) {
    WriteCache({{"DATEN", 1}});
    // Opening a named pipe to read it normally waits until someone writes to it. Nobody does here,
    // so a print or an edit that opened it would hang.
    ASSERT_EQ(yal::testing::RunShell("mkfifo '" + HostFile("DATEN/ROHR").string() + "'"), 0);
    bool printed = false;
    StartConfigured();
    app->dispatch().Register(cmPrintSelected, [&](YalApplication&) { printed = true; });
    Command(cmFileManager);
    terminal.Keys({key::Down, key::Space, GetAltCode('P')});
    terminal.Then([&, this] {
        EXPECT_TRUE(Shown("ist keine gewöhnliche Datei."));
        EXPECT_FALSE(printed);
    });
    terminal.Key(key::Enter);
    Command(cmFileManager);
    terminal.Keys({key::Down, key::Space, GetAltCode('E')});
    terminal.Then([this] { EXPECT_EQ(Windows().size(), 1u) << "no window on a pipe"; });
    Run();
}

TEST_F(FileManagerTest, TheFileDialogsKopieAndLoeschReachTheManagersProcedures) {
    WriteFile("A.TXT", "a");
    StartConfigured();
    Command(cmOpenFile);
    terminal.Keys({GetAltCode('D'), GetAltCode('K')});
    terminal.Then([this] { EXPECT_TRUE(Shown(" Kopiere  C:\\A.TXT  nach ")); });
    terminal.Key(key::Esc);
    // Esc left only the copy dialog. The file dialog is still open, so the delete is reached
    // without opening it again.
    terminal.Keys({GetAltCode('D'), GetAltCode('L')});
    terminal.Then([this] { EXPECT_TRUE(Shown("wirklich löschen ?")); });
    terminal.Key(key::Enter);
    terminal.Then([this] { EXPECT_FALSE(fs::exists(HostFile("A.TXT"))); });
    Run();
}

TEST_F(FileManagerTest, ADeepTreeScrollsByLevelsAndALongOneByRows) {
    // One chain of 12 levels, which all fits on the first row, followed by 15 siblings of L1 on
    // rows of their own: 16 rows in all, more than the 11 that show.
    WriteCache({{"L1", 1}, {"L2", 2}, {"L3", 3}, {"L4", 4}, {"L5", 5}, {"L6", 6}, {"L7", 7}, {"L8", 8}, {"L9", 9},
                {"L10", 10}, {"L11", 11}, {"L12", 12}, {"R2", 1}, {"R3", 1}, {"R4", 1}, {"R5", 1}, {"R6", 1},
                {"R7", 1}, {"R8", 1}, {"R9", 1}, {"R10", 1}, {"R11", 1}, {"R12", 1}, {"R13", 1}, {"R14", 1},
                {"R15", 1}, {"R16", 1}});
    OpenManager();
    for (int i = 0; i < 12; ++i) terminal.Key(key::Right);
    terminal.Then([this] {
        EXPECT_EQ(PathLine(), "C:\\L1\\L2\\L3\\L4\\L5\\L6\\L7\\L8\\L9\\L10\\L11\\L12");
        // A level is 14 columns wide and the first name starts at column 7, so L10 starts at 7 + 9
        // * 14 = 133. Here it stands at column 2: 131 columns have gone, the 5 before the first
        // level and 9 levels of 14.
        EXPECT_EQ(TreeRow(0), "──L10" + Lines(11) + "L11" + Lines(11) + "L12") << "scrolled by whole levels";
    });
    terminal.Key(key::Home);
    terminal.Then([this] { EXPECT_EQ(TreeRow(0).substr(0, 4), " \\  "); });
    // The first Down goes to L1 on the root's own row, the second to R2, the twelfth to R12 on row
    // 11. With R12 shown at row 8, the tree has scrolled by 3 rows.
    for (int i = 0; i < 12; ++i) terminal.Key(key::Down);
    terminal.Then([this] {
        EXPECT_EQ(PathLine(), "C:\\R12");
        EXPECT_EQ(TreeRow(8), "     ├─R12") << "two rows beyond the selection";
        EXPECT_EQ(TreeRow(10), "     ├─R14");
    });
    Run();
}

TEST_F(FileManagerTest, TheMouseSelectsAndADoubleClickListsTheFiles) {
    WriteCache({{"EINS", 1}, {"ZWEI", 1}});
    WriteFile("ZWEI/Z.TXT", "z");
    OpenManager();
    // Names on the first level start 7 cells into the tree, so 9 falls within the name. EINS is on
    // the first row and ZWEI on the second.
    terminal.Click(kLeft + 9 + 9, kTop + 2 + 1);
    terminal.Then([this] { EXPECT_EQ(PathLine(), "C:\\ZWEI"); });
    terminal.Click(kLeft + 9 + 9, kTop + 2);
    terminal.Click(kLeft + 9 + 9, kTop + 2);
    terminal.Then([this] { EXPECT_EQ(PathLine(), "C:\\EINS"); });
    terminal.Click(kLeft + 9 + 9, kTop + 2 + 1);
    terminal.Click(kLeft + 9 + 9, kTop + 2 + 1);
    terminal.Then([this] { EXPECT_EQ(FileRow(0), "Z        TXT"); });
    Run();
}

// Held beyond the bottom edge, the pointer scrolls the tree a row at a time and the
// selection follows to the row at the edge; back up above the top it scrolls back.
TEST_F(FileManagerTest, DraggingPastTheEdgesScrollsTheTree) {
    WriteCache({{"D01", 1}, {"D02", 1}, {"D03", 1}, {"D04", 1}, {"D05", 1}, {"D06", 1}, {"D07", 1}, {"D08", 1},
                {"D09", 1}, {"D10", 1}, {"D11", 1}, {"D12", 1}, {"D13", 1}, {"D14", 1}, {"D15", 1}, {"D16", 1},
                {"D17", 1}, {"D18", 1}, {"D19", 1}, {"D20", 1}});
    OpenManager();
    const int column = kLeft + 9 + 8;
    // The tree shows rows 0 to 10, so 11 is the first row below it.
    const int below = kTop + 2 + 11;
    terminal.Press(column, kTop + 2 + 3);
    for (int i = 0; i < 5; ++i) terminal.MoveHeld(column, below);
    terminal.Release(column, below);
    terminal.Then([this] {
        // Each move scrolls a row, and the framework's repeat while the button is held may
        // add one.
        int firstShown = std::stoi(TreeRow(0).substr(TreeRow(0).rfind('D') + 1));
        // Scrolled by n rows, the top row shows the directory numbered n + 1: five moves bring D06
        // to the top, and an extra repeat brings a higher number. Hence a lower bound and not an
        // exact value.
        EXPECT_GE(firstShown, 6);
        EXPECT_EQ(PathLine(), "C:\\" + Trimmed(TreeRow(10).substr(TreeRow(10).rfind('D')))) << "the row at the bottom edge";
    });
    terminal.Press(column, kTop + 2 + 5);
    // With 20 rows and 11 visible, the tree can be scrolled by 9 at most, so nine moves reach the
    // top from wherever the first drag ended.
    for (int i = 0; i < 9; ++i) terminal.MoveHeld(column, kTop + 1);
    terminal.Release(column, kTop + 1);
    terminal.Then([this] {
        EXPECT_EQ(TreeRow(0), " \\  ─┬─D01") << "back at the top, no further";
        // The pointer's column lies within the names of the first level, so the top row selects
        // D01 and not the root that shares the row.
        EXPECT_EQ(PathLine(), "C:\\D01");
    });
    Run();
}

TEST_F(FileManagerTest, AnotherDriveIsScannedTheOwnOneLeftAlone) {
    yal::testing::TemporaryDirectory driveD;
    yal::testing::EnvironmentVariable mapD("YAL_DRIVE_D", driveD.path().string());
    fs::create_directory(driveD / "AUF_D");
    WriteCache({{"AUF_C", 1}});
    OpenManager();
    terminal.Key(GetAltCode('D'));
    terminal.Then([this] { EXPECT_EQ(At(3, 5, 4), " D: "); });
    terminal.Key(key::Space);  // C: is focused at the start
    terminal.Then([this] {
        EXPECT_EQ(TreeRow(0), " \\  ───AUF_C") << "the tree's own drive: nothing";
        // The cache still names C, so Space on the drive already shown did not scan anything else
        // into it.
        EXPECT_EQ(DecodeTreeCache(ReadFile("WUX_TREE.INI"))->drive, 'C');
    });
    // Down goes from C: to D: in the drive list. Space then scans it, and both the tree and the
    // path line change over to the new drive.
    terminal.Keys({key::Down, key::Space});
    terminal.Then([this] {
        EXPECT_EQ(TreeRow(0), " \\  ───AUF_D");
        EXPECT_EQ(PathLine(), "D:\\");
        EXPECT_EQ(DecodeTreeCache(ReadFile("WUX_TREE.INI"))->drive, 'D') << "the scan rewrote the cache";
    });
    Run();
}

TEST_F(FileManagerTest, TheHelpBox) {
    OpenManager();
    terminal.Key(GetAltCode('H'));
    terminal.Then([this] {
        EXPECT_TRUE(Shown(" Hilfe zum Verzeichnis-Manager "));
        tui::Point first = FindText("Im Feld Disk: <LEERTASTE> schaltet auf das Laufwerk");
        tui::Point third = FindText("Im Feld Dateiliste: <LEERTASTE> läd die Datei");
        EXPECT_EQ(first.x, third.x) << "left edges line up";
        EXPECT_TRUE(Shown("* * *"));
    });
    terminal.Key(key::Esc);
    terminal.Then([this] { EXPECT_TRUE(ManagerOpen()); });
    Run();
}

}  // namespace
}  // namespace yal::workbench
