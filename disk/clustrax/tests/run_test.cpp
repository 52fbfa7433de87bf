// The scanner's command line, help, errors, report files and screen, run as a user runs it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <regex>

#include "common/console.hpp"
#include "disk/clustrax/clustrax.hpp"
#include "platform/testing/fixed_clock.hpp"
#include "platform/testing/recording_speaker.hpp"
#include "platform/cp437.hpp"
#include "platform/terminal/headless_terminal.hpp"
#include "platform/machine.hpp"
#include "platform/testing/disk_syncs.hpp"
#include "platform/testing/program_run.hpp"
#include "platform/testing/text_checks.hpp"
#include "platform/testing/tmux_session.hpp"

namespace yal {
namespace {

using testing::ReadHostFile;
using testing::RunProgram;
using testing::RunShell;

using testing::Contains;
using testing::Lines;

// Each test gets a fresh fixture object and so a directory_ of its own. The images are built there
// and the program runs with it as working directory, so a report written without a path lands in
// it and can be read back by the test.
class ClustraxRun : public ::testing::Test {
protected:
    // A skip raised in SetUp keeps the test body from running at all, so the bodies and helpers
    // can count on mkfs.fat. Tools that a single test needs beyond that are checked in the test
    // itself.
    void SetUp() override {
        if (!testing::ToolAvailable("mkfs.fat")) GTEST_SKIP() << "mkfs.fat (dosfstools) is not installed";
    }
    // mkfs.fat counts in blocks of 1024 bytes, so 1440 gives 2880 sectors of 512. With -C it
    // refuses a file that exists, so a test may call this once; tests that need variants copy the
    // image.
    std::string Diskette() {
        std::string image = (directory_ / "a.img").string();
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
        // compile in a function that returns a string.
        EXPECT_EQ(RunShell("mkfs.fat -C -F 12 " + image + " 1440 >/dev/null"), 0);
        return image;
    }
    // The script fills the volume with the files, deleted entries and markers that the tests below
    // name by path and cluster. Changing what it writes, or the order it writes in, moves the
    // cluster numbers they expect.
    std::string ScanVolume() {
        std::string image = (directory_ / "scan.img").string();
        EXPECT_EQ(RunShell(std::string(YAL_SOURCE_DIR) + "/disk/clustrax/tests/make_scan_volume.sh " + image + " 12"), 0);
        return image;
    }
    // Runs the program as a child process. An empty image leaves YAL_DISK_C out of the variables
    // handed over, which the error test uses for a drive that has no image; input is what the
    // program reads as typed answers.
    testing::ProgramOutcome Run(std::vector<std::string> arguments, const std::string& image = "",
                                const std::string& input = "") {
        std::map<std::string, std::string> environment;
        if (!image.empty()) environment["YAL_DISK_C"] = image;
        return RunProgram({"clustrax", std::move(arguments), environment, input, directory_.path()});
    }
    testing::TemporaryDirectory directory_;
};

// Three ways lead to the help: no parameter, an unknown option, and a drive without a text to
// search. All end with exit code 0, unlike the errors further down. No input is given, yet the
// prompts of all pages must appear.
TEST_F(ClustraxRun, HelpPagesWithoutParametersOrWithAnUnknownOption) {
    for (auto arguments : {std::vector<std::string>{}, std::vector<std::string>{"/x", "c", "text"},
                           std::vector<std::string>{"c"}}) {
        auto outcome = Run(arguments);
        EXPECT_EQ(outcome.exitCode, 0);
        const std::string& out = outcome.output;
        EXPECT_TRUE(Contains(out, "Aufruf:\nCLUSTRAX [/h] [/i] [/n] [/u] [/b] [/s] [/a] [/z] d text\n    d      Laufwerk (A-Z)\n"));
        EXPECT_TRUE(Contains(out, "    /n     Abfrage \"weiter suchen?\" wird unterdrückt\n"));
        EXPECT_TRUE(Contains(out, "    <ESC>  Suchen abbrechen\n" + std::string(52, ' ') + "Weiter mit <─┘\n"));
        // This line is plain ASCII, so its size in bytes is its width: 38 characters and 39 blanks
        // make 77. A text with umlauts would need a different count, since they take two bytes in
        // UTF-8.
        std::string second = "Aufruf ohne Parameter zeigt die Hilfe.";
        EXPECT_TRUE(Contains(out, "\n" + second + std::string(77 - second.size(), ' ') + "\n")) << "filled to 77";
        EXPECT_TRUE(Contains(out, "dann im Programm erfolgenden Abfrage vorgeben !" + std::string(30, ' ') + "\n" +
                                      std::string(53, ' ') + "Weiter mit <─┘\n"));
        EXPECT_TRUE(Contains(out, "\nPlatzbedarf der Datei: ca. 620 KB für 5000 Verzeichnis- und Dateieinträge.\n" +
                                      std::string(55, ' ') + "Ende mit <─┘"));
    }
}

TEST_F(ClustraxRun, CommandLinesFindWhatTheyShould) {
    if (!testing::ToolAvailable("mcopy")) GTEST_SKIP() << "mtools is not installed";
    std::string image = Diskette();
    // Offsets count from 0: "hello world" is at 2, its "world" at 8, "hello /n" at 15, "MZ" at 25,
    // and "M" with the bytes 05h 0Ah at 29. Any edit to this text shifts the positions in the
    // table below.
    testing::WriteHostFile(directory_ / "HW.TXT", std::string("..hello world..hello /n..MZ..M\x05\x0a.."));
    ASSERT_EQ(RunShell("MTOOLS_SKIP_CHECK=1 mcopy -i " + image + " " + (directory_ / "HW.TXT").string() + " ::/HW.TXT"), 0);
    // The cases fix how arguments become a search text. After the drive, "/n" is text and no
    // option; words are joined by one blank; a dash and capitals work for options; the text may
    // follow "C:" directly. In hex, "4d5a" is the two bytes of "MZ", but "4d 5a" must hit at 29,
    // where 4Dh is followed by 05h and 0Ah.
    struct Case {
        std::vector<std::string> arguments;
        std::string searched;
        long position;
    } cases[] = {
        {{"/n", "/z", "c", "hello", "world"}, "hello world", 2},
        {{"/n", "/z", "c", "hello", "/n"}, "hello /n", 15},
        {{"/n", "/z", "/h", "c", "4d5a"}, "4D5A", 25},
        {{"/n", "/z", "/h", "c", "4d", "5a"}, "4D 5A", 29},
        {{"-N", "-z", "C:world"}, "world", 8},
    };
    for (const Case& c : cases) {
        auto outcome = Run(c.arguments, image);
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_TRUE(Contains(outcome.output, "  Suche : " + c.searched + "\n")) << outcome.output;
        // The program prints positions right-aligned in eight columns, so 15 is preceded by six
        // blanks. The cluster is 2 each time because HW.TXT is the first file on an empty diskette
        // and fits into one cluster.
        std::string position = std::to_string(c.position);
        EXPECT_TRUE(Contains(outcome.output, "Gefunden in : \\HW.TXT\nPosition    : " + std::string(8 - position.size(), ' ') +
                                                 position + " / Cluster :        2"))
            << outcome.output;
    }
}

// Each bad image is a copy of a good diskette with one boot sector field overwritten, so the
// message can come from that field alone. conv=notrunc matters: without it dd would cut the image
// off behind the bytes it writes.
TEST_F(ClustraxRun, ErrorsEndWithExitCodeOne) {
    std::string image = Diskette();
    // Offset 11 of the boot sector holds the bytes per sector as a 16-bit number, so two zero
    // bytes are written.
    std::string noSectorSize = (directory_ / "zero-bps.img").string();
    RunShell("cp " + image + " " + noSectorSize + " && printf '\\000\\000' | dd of=" + noSectorSize +
             " bs=1 seek=11 conv=notrunc status=none");
    // Offset 13 holds the sectors per cluster in a single byte.
    std::string noClusterSize = (directory_ / "zero-spc.img").string();
    RunShell("cp " + image + " " + noClusterSize + " && printf '\\000' | dd of=" + noClusterSize +
             " bs=1 seek=13 conv=notrunc status=none");
    // Offset 19 holds the 16-bit total of sectors, low byte first; octal 024 is 20. The data area
    // starts at 1 boot sector + 2 × 9 FAT sectors + 14 root sectors = 33, which lies beyond that
    // total.
    std::string cutShort = (directory_ / "short.img").string();  // 20 sectors: the data area starts at 33
    RunShell("cp " + image + " " + cutShort + " && printf '\\024\\000' | dd of=" + cutShort +
             " bs=1 seek=19 conv=notrunc status=none");
    std::string fat32 = (directory_ / "fat32.img").string();
    RunShell("mkfs.fat -C -F 32 " + fat32 + " 40000 >/dev/null 2>&1");
    // A whole disk with a partition table in sector 0, where a volume's boot sector belongs.
    std::string wholeDisk = (directory_ / "disk.img").string();
    // truncate fills the disk with zeros and the partition table sits near the end of sector 0, so
    // the field at offset 11 stays 0. That is why this case expects the same message as the image
    // with its sector size wiped.
    RunShell("truncate -s 20M " + wholeDisk + " && echo 'start=2048, type=6' | sfdisk -q " + wholeDisk + " >/dev/null 2>&1");
    // "[" follows "Z" in ASCII and so tests the upper edge of the drive letters. An empty image
    // means that no disk is assigned to C, while missing.img is assigned but does not exist; both
    // must give the same message.
    struct Case {
        std::vector<std::string> arguments;
        std::string image;
        std::string message;
    } cases[] = {
        {{"1", "hello"}, image, "Fehler: Kein Laufwerksbuchstabe"},
        {{"/n", "[", "hello"}, image, "Fehler: Kein Laufwerksbuchstabe"},
        {{"/n", "c", "hello"}, "", "Fehler: Bootsektor von Laufwerk C: nicht lesbar"},
        {{"/n", "c", "hello"}, (directory_ / "missing.img").string(), "Fehler: Bootsektor von Laufwerk C: nicht lesbar"},
        {{"/n", "c", "hello"}, noSectorSize, "Fehler: Ungültiger Bootsektor: 0 Bytes pro Sektor"},
        {{"/n", "c", "hello"}, noClusterSize, "Fehler: Ungültiger Bootsektor: 0 Sektoren pro Cluster"},
        {{"/n", "c", "hello"}, cutShort, "Fehler: Ungültiger Bootsektor: Datenbereich hinter dem Ende der Disk"},
        {{"/n", "c", "hello"}, fat32, "Fehler: Keine FAT12- oder FAT16-Disk: FAT32"},
        {{"/n", "c", "hello"}, wholeDisk, "Fehler: Ungültiger Bootsektor: 0 Bytes pro Sektor"},
    };
    for (const Case& c : cases) {
        auto outcome = Run(c.arguments, c.image);
        EXPECT_EQ(outcome.exitCode, 1) << c.message;
        // The leading line break ties the message to the start of a line. The end is left open, so
        // the program may add details behind it.
        EXPECT_TRUE(Contains(outcome.output, "\n" + c.message)) << outcome.output;
        EXPECT_TRUE(Contains(outcome.output, "\nProgramm wird abgebrochen\n")) << outcome.output;
    }
}

// The three bytes written are F7h, 2Fh and FFh. FAT12 packs two entries into three bytes: entry
// 100 takes F7h and the low half of 2Fh, giving FF7h; entry 101 takes the high half and FFh,
// giving FF2h. Entry 100 starts at byte 100 × 3 / 2 = 150, and the 512 skips the boot sector. The
// second FAT keeps its old content.
TEST_F(ClustraxRun, ReservedClustersAlwaysAndBadOnesWithB) {
    std::string image = Diskette();
    // entries 100 (FF7h, bad) and 101 (FF3h, reserved) share the bytes 150 to 152 of the table
    RunShell("printf '\\367\\057\\377' | dd of=" + image + " bs=1 seek=$((512 + 150)) conv=notrunc status=none");
    // With one sector per cluster and data from sector 33, cluster 101 is sector (101 - 2) + 33 =
    // 132, and cluster 100 is 131.
    std::string reserved = "Cluster :      101 / Sektoren :      132-     132   >> ist RESERVIERT\n";
    std::string bad = "Cluster :      100 / Sektoren :      131-     131   >> ist DEFEKT\n";
    auto plain = Run({"/n", "/z", "c", "x"}, image);
    EXPECT_TRUE(Contains(plain.output, reserved)) << plain.output;
    EXPECT_FALSE(Contains(plain.output, "DEFEKT"));
    // Searching for bad + reserved as one string also checks that the two lines follow each other
    // directly, in cluster order.
    auto withBad = Run({"/b", "/n", "/z", "c", "x"}, image);
    EXPECT_TRUE(Contains(withBad.output, bad + reserved)) << withBad.output;
}

TEST_F(ClustraxRun, ReportFilesHoldTheClusterListAndTheResults) {
    if (!testing::ToolAvailable("mcopy") || !testing::ToolAvailable("fsstat")) GTEST_SKIP() << "mtools or sleuthkit missing";
    std::string image = ScanVolume();
    std::filesystem::create_directory(directory_ / "out");
    // A directory answered without its separator gets one: "out" is the directory.
    auto outcome = Run({"/s", "/n", "/z", "c", "KLAUSMARKE"}, image, "out\n");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    // The directory is asked for on standard input, so the "out" given to Run above is the answer
    // to this question.
    EXPECT_TRUE(Contains(outcome.output, "In welches Laufwerk\\Verzeichnis\\ sollen die Reportdateien\n"
                                         "geschrieben werden ? : \n"));
    // The screen names the files in DOS style, with a backslash and capitals, while on the host
    // they are CLUSTRAX.cls and CLUSTRAX.fnd in the directory out.
    EXPECT_TRUE(Contains(outcome.output, "Clusterliste in out\\CLUSTRAX.CLS\nSuchergebnis in out\\CLUSTRAX.FND\n"))
        << outcome.output;
    EXPECT_FALSE(std::filesystem::exists(directory_ / "outCLUSTRAX.cls"));

    std::string list = ReadHostFile(directory_ / "out" / "CLUSTRAX.cls");
    EXPECT_NE(list.find("\r\n"), std::string::npos) << "DOS line ends";
    // The report is written in code page 437 and the strings in this test are UTF-8, so it has to
    // be converted before any umlaut or line sign can match.
    std::vector<std::string> lines = Lines(Cp437ToUtf8(list));
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[1], "Disk C  Clusterliste:");
    // An entry is a name line followed by a line of numbers; this returns the second for a given
    // first. The entries start behind the two heading lines. A name that is not found comes back
    // marked as missing, so the failing comparison shows which one it was.
    auto pairOf = [&](const std::string& first) {
        for (std::size_t i = 2; i + 1 < lines.size(); ++i)
            if (lines[i] == first) return lines[i + 1];
        return std::string("(missing) ") + first;
    };
    // Root: the volume label (entry 1) is passed over; END.TXT is entry 2, in cluster 2.
    EXPECT_EQ(pairOf("Datei______: END.TXT / Bytes: 512"),
              "    Cluster:  SUB-Dir-Start =       0  Eintrag-Nr. =  2  Datei-Start =       2");
    EXPECT_EQ(pairOf("Verzeichnis: \\DOCS").rfind("    Cluster: PREV-Dir-Start =       0  Eintrag-Nr. =", 0), 0u);
    // Deleting a file overwrites the first byte of its name with E5h, which code page 437 shows as
    // σ. The numbers are matched by shape, not by value.
    EXPECT_TRUE(std::regex_match(pairOf("GELÖSCHT __: σEL.TXT / Bytes: 1536"),
                                 std::regex("    Cluster:  SUB-Dir-Start = +\\d+  Eintrag-Nr. = +\\d+  Datei-Start = +\\d+")));
    EXPECT_EQ(lines.size() % 2, 0u) << "two lines per entry";

    std::vector<std::string> result = Lines(Cp437ToUtf8(ReadHostFile(directory_ / "out" / "CLUSTRAX.fnd")));
    std::vector<std::string> head(result.begin() + 1, result.begin() + 18);
    EXPECT_EQ(head, (std::vector<std::string>{
                        "",
                        "       Disk-Daten                   : Laufwerk C",
                        "       " + std::string("═════════════════════════════════════════"),
                        "       Directory-Start Sektor ______: 19",
                        "       Directory-Größe Sektoren ____: 14",
                        "       Root-Directory-Einträge max. : 224",
                        "       FAT-Start Sektor ____________: 1",
                        "       Anzahl FAT __________________: 2",
                        "       Sektoren per FAT ____________: 9",
                        "       Datenbereich ab Sektor ______: 33",
                        "       Gesamtanzahl Cluster ________: 2849",
                        "       Sektoren per Cluster ________: 1",
                        "       Gesamtanzahl Sektoren _______: 2880",
                        "       Bytes per Sektor ____________: 512",
                        "       Media-Deskriptor ____________: F0",
                        "",
                        " Gesuchte Zeichenkette gefunden in:",
                    }));
    // The last two lines are the search text and the time taken, so they are cut off to leave the
    // hits.
    std::vector<std::string> hits(result.begin() + 18, result.end() - 2);
    EXPECT_EQ(hits[0], "\\DOCS\\DEEP\\NOTE.TXT");
    // The marker has 10 bytes and starts at 508, so 4 of them are in cluster 7 and 6 in the next
    // cluster of the chain. The hit is reported at the cluster where it begins, in sector (7 - 2)
    // + 33 = 38.
    EXPECT_EQ(hits[1], "Position :      508 / Cluster _:        7 / Sektoren :       38-      38");
    auto unassigned = std::find(hits.begin(), hits.end(), std::string(32, ' ') + "in einem nicht zugeordnetem Bereich");
    ASSERT_NE(unassigned, hits.end());
    // Such a hit has its cluster line first and the remark second, so the line before the one
    // found is wanted. It exists, because hits[0] was seen to be a path.
    EXPECT_EQ(unassigned[-1], " Cluster :       21             gefunden in Sektor   :       52-      52");
    EXPECT_EQ(hits.back(), "GELÖSCHT !");
    EXPECT_EQ(result[result.size() - 2], "Gesucht wurde : KLAUSMARKE");
    // Seconds below ten are padded to two places, hence the blank before a single digit.
    EXPECT_TRUE(std::regex_match(result.back(), std::regex("Disk C durchsucht in ( \\d|\\d{2,})\\.\\d Sekunden\\.")));
}

// The next search makes the reports again: they replace the last ones whole, without
// waiting for the disk.
TEST_F(ClustraxRun, TheReportsDoNotWaitForTheDisk) {
    std::string image = Diskette();
    // The first run creates the reports and the second replaces them, so both ways of writing are
    // traced. The empty answer "\n" puts them in the working directory.
    for (int run = 0; run < 2; ++run) {
        testing::ProgramOutcome outcome;
        auto syncs = testing::DiskSyncsOf({"clustrax", {"/s", "c", "x"}, {{"YAL_DISK_C", image}}, "\n", directory_.path()},
                                          outcome);
        // No value means that the tracing itself did not work; an empty list means that it worked
        // and saw no sync, which is what the test demands.
        if (!syncs) GTEST_SKIP() << "strace cannot trace here";
        EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
        EXPECT_EQ(*syncs, std::vector<std::string>{}) << "run " << run;
        EXPECT_TRUE(Contains(ReadHostFile(directory_ / "CLUSTRAX.fnd"), "Gesucht wurde : x"));
    }
}

TEST_F(ClustraxRun, ReportFilesThatCannotBeCreated) {
    const std::string diskette = Diskette();
    // The cluster list is created first, so a directory that does not exist is reported for that
    // file and not for the result file.
    auto outcome = Run({"/s", "c", "x"}, diskette, "/no/such/directory/\n");
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(Contains(outcome.output, "Fehler: Clusterliste CLUSTRAX.CLS kann nicht angelegt werden.\n"));
    // A name refused for a reason of its own says which.
    ASSERT_EQ(::mkfifo((directory_ / "CLUSTRAX.fnd").c_str(), 0600), 0);
    // Here the directory is good and the cluster list can be made; the FIFO blocks just the second
    // name. Opening a FIFO for writing waits until someone reads it, so the program has to
    // recognise it and end with an error instead of hanging.
    outcome = Run({"/s", "c", "x"}, diskette, directory_.path().string() + "/\n");
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(Contains(outcome.output, "Fehler: Ergebnisdatei CLUSTRAX.FND kann nicht angelegt werden. Zugriff"))
        << outcome.output;
    EXPECT_TRUE(Contains(outcome.output, "CLUSTRAX.fnd ist keine Datei")) << outcome.output;
}

// The real program on a real terminal: tmux gives it one of 80 × 25.
TEST_F(ClustraxRun, OnATerminalInTmux) {
    for (const char* tool : {"tmux", "mcopy", "fsstat"})
        if (!testing::ToolAvailable(tool)) GTEST_SKIP() << tool << " is not installed";
    std::string image = ScanVolume();
    std::string rc = (directory_ / "rc").string();
    // The exit code goes to a file because the program's parent is the shell inside tmux, not this
    // test. The sleep keeps that shell, and with it the session, alive after the program has
    // ended. The directory's name makes the session name differ between runs.
    testing::TmuxSession tmux("clustrax-" + directory_.path().filename().string(),
                              "YAL_DISK_C=" + image + " " + testing::BuiltProgram("clustrax") + " c KLAUSMARKE; echo $? > " +
                                  rc + "; sleep 30");
    ASSERT_TRUE(tmux.started());
    // Without /n the program stops at the first hit and asks, so the screen stands still while it
    // is read.
    EXPECT_TRUE(tmux.WaitFor("weitersuchen (j/n) ?"));
    std::string screen = tmux.Screen();
    EXPECT_TRUE(Contains(screen, "  Suche : KLAUSMARKE"));
    EXPECT_TRUE(Contains(screen, " Gefunden in : \\DOCS\\DEEP\\NOTE.TXT"));
    EXPECT_TRUE(Contains(screen, "Abbrechen mit <ESC>"));
    tmux.Send("n");
    testing::WaitForFile(rc);
    EXPECT_EQ(ReadHostFile(rc), "0\n");
}

// The real screen: a terminal that takes a picture whenever the program waits for a key.
class SnapshotTerminal : public platform::HeadlessTerminal {
public:
    // A negative timeout is a wait without end, as at a question: the screen is copied first, then
    // the next answer is given, or nothing if none is left. Other calls go to the base class,
    // where keys from PushKey are queued. So answers feeds the questions and PushKey feeds the
    // looks at the keyboard during the search.
    std::optional<platform::InputEvent> Poll(int timeoutMs) override {
        if (timeoutMs < 0) snapshots.push_back(*platform::CurrentMachine().screen);
        if (timeoutMs < 0 && answers.empty()) return std::nullopt;
        if (timeoutMs < 0) {
            auto key = platform::InputEvent::Key(answers.front());
            // The answer is taken out of the list, so each one serves a single wait.
            answers.erase(answers.begin());
            return key;
        }
        return platform::HeadlessTerminal::Poll(timeoutMs);
    }
    std::vector<std::uint16_t> answers;
    std::vector<platform::CellScreen> snapshots;
};

// Runs the scanner inside the test process on replaced hardware instead of as a child. The screen,
// speaker and terminal are members, so they outlive the run and can be examined after it.
class ClustraxScreen : public ClustraxRun {
protected:
    int RunOnScreen(std::vector<std::string> arguments, const std::string& image) {
        testing::EnvironmentVariable disk("YAL_DISK_C", image);
        testing::WorkingDirectory here(directory_.path());
        auto disks = platform::MakeHostDiskServices();
        // The override holds a bare pointer to the disk services, so disks has to be declared
        // before it. Locals are destroyed in reverse order: the console goes first, then the
        // override, then the disks.
        platform::MachineOverride machine({nullptr, &speaker_, &clock_, &terminal_, &screen_, disks.get()});
        Console console(ConsoleLayout::FullScreen);
        return clustrax::RunClustrax(arguments, console, 1 << 24);
    }
    // Rows count from 1 here, as on a DOS screen, whereas at(column, row) counts both from 0:
    // Row(at, 9) and at.at(0, 8) are the same line. The text is UTF-8, so substr counts columns
    // correctly just for ASCII.
    std::string Row(const platform::CellScreen& screen, int row) { return Cp437ToUtf8(std::string(screen.RowText(row - 1))); }
    platform::RecordingSpeaker speaker_;
    platform::FixedClock clock_;
    SnapshotTerminal terminal_;
    platform::CellScreen screen_;
};

TEST_F(ClustraxScreen, LayoutAtTheQuestionAfterAHit) {
    if (!testing::ToolAvailable("mcopy") || !testing::ToolAvailable("fsstat")) GTEST_SKIP() << "mtools or sleuthkit missing";
    std::string image = ScanVolume();
    // "x" is no answer and leaves the question standing, "J" goes on to the next hit, and "n" ends
    // the run there. Capital and small letters both have to work.
    terminal_.answers = {'x', 'J', 'n'};
    EXPECT_EQ(RunOnScreen({"c", "KLAUSMARKE"}, image), 0);
    ASSERT_GE(terminal_.snapshots.size(), 2u);
    const platform::CellScreen& at = terminal_.snapshots[0];
    EXPECT_EQ(Row(at, 1).substr(0, 8), "CLUSTRAX");
    // In an attribute the high digit is the background and the low one the text colour: 30h is
    // black on cyan, 3Eh yellow on cyan, 70h black on light grey.
    EXPECT_EQ(at.at(79, 0).attribute, 0x30);
    EXPECT_EQ(Row(at, 2).substr(0, 35), "  Laufwerk-Daten           : Disk C");
    EXPECT_EQ(at.at(0, 1).attribute, 0x70);
    EXPECT_EQ(Row(at, 2).substr(40, 28), "  Sektoren per FAT ________:");
    EXPECT_EQ(Row(at, 9).substr(0, 20), "  Suche : KLAUSMARKE");
    EXPECT_EQ(at.at(0, 8).attribute, 0x3F);
    // "  Suche : " takes columns 0 to 9, so the search text and its own colour begin at column 10.
    EXPECT_EQ(at.at(10, 8).attribute, 0x3E);
    EXPECT_EQ(at.at(79, 8).attribute, 0x3F);
    EXPECT_EQ(Row(at, 24), std::string(26, ' ') + "Cluster :        7 / Sektoren :       38-      38     ");
    EXPECT_EQ(at.at(0, 23).attribute, 0x70);
    // The amount of free memory is matched as any number, since it is no property of the layout.
    EXPECT_TRUE(std::regex_match(Row(at, 25), std::regex("  RAM: \\d+ Bytes frei +Abbrechen mit <ESC>  ")));
    EXPECT_EQ(at.at(1, 24).attribute, 0x3F);
    // The output window starts in column 2 of row 10; the hit is shown in yellow on blue.
    EXPECT_EQ(Row(at, 11).substr(0, 34), " Gefunden in : \\DOCS\\DEEP\\NOTE.TXT");
    EXPECT_EQ(at.at(1, 10).attribute, 0x1E);
    EXPECT_EQ(Row(at, 14), " weitersuchen (j/n) ? " + std::string(58, ' '));
    EXPECT_EQ(at.at(0, 13).attribute, 0x17);
    // Three keys were read but two questions asked: the rejected "x" must not sound the alarm
    // again.
    EXPECT_EQ(speaker_.sequences.size(), 2u) << "the alarm before each question";

    // N ends the run: the screen below the title is cleared in 07h.
    EXPECT_EQ(Row(screen_, 12), std::string(80, ' '));
    EXPECT_EQ(screen_.at(0, 11).attribute, 0x07);
}

TEST_F(ClustraxScreen, EscBetweenClustersEndsWithExitCodeZero) {
    std::string image = Diskette();
    // This key waits in the base class's queue, which a wait without end does not read. The
    // question for the report directory therefore cannot swallow it; it finds answers empty, gets
    // no key, and the reports go to the working directory. Esc is then met during the search.
    terminal_.PushKey(platform::key::Esc);
    EXPECT_EQ(RunOnScreen({"/s", "c", "nichts"}, image), 0) << "with /s the question comes first";
    EXPECT_EQ(Row(screen_, 2), "Clusterliste in CLUSTRAX.CLS" + std::string(52, ' '));
    EXPECT_EQ(Row(screen_, 3), "Suchergebnis in CLUSTRAX.FND" + std::string(52, ' '));
    EXPECT_EQ(screen_.at(0, 1).attribute, 0x07);
    // The drive data must be in the result file even though the search was broken off.
    EXPECT_TRUE(Contains(ReadHostFile(directory_ / "CLUSTRAX.fnd"), "Disk-Daten")) << "in the working directory";
}

}  // namespace
}  // namespace yal
