#include <gtest/gtest.h>
#include <sys/stat.h>

#include "disk/sektorix/tests/sektorix_run.hpp"
#include "platform/testing/disk_syncs.hpp"
#include "platform/testing/tmux_session.hpp"

namespace yal::sektorix {
namespace {

using testing::DigitBytes;
using testing::Lines;

// Drives A and C both lead to the same image. Its 1440 KiB are 2880 sectors of 512 bytes, so valid
// sector numbers run from 0 to 2879; the tests of range errors depend on that limit.
class SektorixWorkFiles : public testing::SektorixRun {
protected:
    // GTEST_SKIP in the base SetUp returns only from that function. Without the IsSkipped check
    // this one would go on and call mkfs.fat although a tool is not there.
    void SetUp() override {
        SektorixRun::SetUp();
        if (IsSkipped()) return;
        diskette_ = MakeFat("a.img", 1440, "-F 12");
        Map("YAL_DISK_A", diskette_);
        Map("YAL_DISK_C", diskette_);
    }
    std::string diskette_;
};

// A sector takes 33 lines: a title and 32 rows of 16 bytes. With the header and the empty line
// after it, 25 sectors give 2 + 825 = 827 lines, and the title of sector 24 has index 2 + 24 * 33
// = 794. The header counts in hex, so 25 appears as 19.
TEST_F(SektorixWorkFiles, HexFormOf25SectorsMatchesDd) {
    auto run = Sektorix({"/r:c,0,25", "WORK.DAT"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::string file = Read("WORK.DAT");
    std::vector<std::string> lines = Lines(file);
    ASSERT_EQ(lines.size(), 2u + 25u * 33u);
    EXPECT_EQ(lines[0], "sektorix,RH,02,00000000,00000019");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2 + 24 * 33], "00000018 = 24 hex / dez ");
    EXPECT_EQ(file.substr(file.size() - 2), "\r\n");
    EXPECT_EQ(DigitBytes(file), Dd(diskette_, 0, 25));
    // The progress line rewrites itself: only its last state is left as a line.
    EXPECT_NE(run.output.find("\n                                   lese Sektor Nr :       24\n"), std::string::npos);
    EXPECT_EQ(run.output.find("lese Sektor Nr :       23"), std::string::npos);

    // The work file holds 25 blocks, so a write range of 30 sectors asks for more than it can
    // supply and is refused.
    auto tooMany = Sektorix({"/w:c,0,30", "WORK.DAT"});
    EXPECT_EQ(tooMany.exitCode, 1);
    EXPECT_EQ(Report()[0], "F E H L E R  !  Falscher Sektorenbereich");
}

TEST_F(SektorixWorkFiles, RowLineLayoutByteForByte) {
    // The length 16 is needed because the text contains a zero byte, at which a plain C string
    // would end. Offset 16 within sector 40 is the start of row 010.
    Poke(diskette_, 40 * 512 + 16, std::string("Hallo\r\n\0ABCDEFG ", 16));
    ASSERT_EQ(Sektorix({"/r:c,40", "ROW.DAT"}).exitCode, 0);
    std::vector<std::string> lines = Lines(Read("ROW.DAT"));
    ASSERT_EQ(lines.size(), 2u + 33u);
    EXPECT_EQ(lines[2], "00000028 = 40 hex / dez ");
    // CR, LF and the zero byte each show as FA in the text column, while the digits keep their
    // real values. The literal is split before ABCDEFG because a hex escape would otherwise
    // swallow the letters A to F. The row is 11 + 48 + 2 + 16 = 77 characters long, the length
    // DigitBytes looks for.
    EXPECT_EQ(lines[4], "     010 : 48 61 6C 6C 6F 0D 0A 00 41 42 43 44 45 46 47 20 \xB3 Hallo\xFA\xFA\xFA" "ABCDEFG ");
}

TEST_F(SektorixWorkFiles, HexToStandardOutputAndMinusOptions) {
    ASSERT_EQ(Sektorix({"/r:a,0,1", "ONE.DAT"}).exitCode, 0);
    // With no file name the hex form goes to standard output. It must match the file exactly, so a
    // progress line or message mixed into it would fail the comparison.
    auto piped = Sektorix({"-R:A,0,1"});
    ASSERT_EQ(piped.exitCode, 0);
    EXPECT_EQ(piped.output, Read("ONE.DAT"));  // nothing else on standard output
    ASSERT_EQ(Sektorix({"/x", "-r:a,0,1", "/Q", "TWO.DAT"}).exitCode, 0);
    EXPECT_EQ(Read("TWO.DAT"), Read("ONE.DAT"));
    ASSERT_EQ(Sektorix({"EMPTY.DAT"}).exitCode, 0);  // no range: a header with drive FF and count 0
    EXPECT_EQ(Read("EMPTY.DAT"), "sektorix,RH,FF,00000000,00000000\r\n\r\n");
}

// On a terminal the hex form is console text like any other, converted to UTF-8; the bytes
// of code page 437 would show no text column there.
TEST_F(SektorixWorkFiles, HexToATerminalShowsItsTextColumn) {
    if (!yal::testing::ToolAvailable("tmux")) GTEST_SKIP() << "tmux is not installed";
    Poke(diskette_, 40 * 512 + 16, std::string("Hallo\r\n\0ABCDEFG ", 16));
    std::string rc = Path("rc");
    std::string screen;
    {
        yal::testing::TmuxSession tmux("sektorix-" + directory_.path().filename().string(),
                                       "YAL_DISK_A=" + diskette_ + " " + yal::testing::BuiltProgram("sektorix") +
                                           " -r:a,40; echo $? > " + rc + "; sleep 30",
                                       80, 40);
        ASSERT_TRUE(tmux.started());
        yal::testing::WaitForFile(rc);
        screen = tmux.Screen();
    }
    EXPECT_EQ(Read("rc"), "0\n");
    EXPECT_NE(screen.find("00000028 = 40 hex / dez"), std::string::npos) << screen;
    EXPECT_NE(screen.find("     010 : 48 61 6C 6C 6F 0D 0A 00 41 42 43 44 45 46 47 20 │ Hallo···ABCDEFG"), std::string::npos)
        << screen;
}

// Sector 33 of the diskette, the first data sector, holds a known text for the edits.
class SektorixEdits : public SektorixWorkFiles {
protected:
    // The text is poked in before the copy is taken, so both images start out equal. Its 18 bytes
    // cross a row border: offsets 0 to 15 fill row 000, ending with byte 01, and bytes 02 and 03
    // open row 010.
    void SetUp() override {
        SektorixWorkFiles::SetUp();
        if (IsSkipped()) return;
        Poke(diskette_, 33 * 512, std::string("Typenschild Nr.\x01\x02\x03", 18));
        ASSERT_EQ(yal::testing::RunShell("cp " + diskette_ + " " + Path("expected.img")), 0);
    }
    // Applies the same change to the expected image with dd.
    void Expect(long offset, const std::string& bytes) { Poke(Path("expected.img"), offset, bytes); }
    // Changes the first match only, which in a work file from sector 33 on is the one in the
    // lowest sector. A missing text fails the test but returns the input unchanged, so the test
    // goes on.
    std::string Replace(std::string text, const std::string& from, const std::string& to) {
        std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    }
};

TEST_F(SektorixEdits, TextModeTakesWhicheverSideWasChanged) {
    ASSERT_EQ(Sektorix({"/r:c,33,2", "EDIT.DAT"}).exitCode, 0);
    std::string file = Read("EDIT.DAT");
    // T (54) becomes Z in the digits only: the text column still says T, as the disk does.
    file = Replace(file, "     000 : 54 79", "     000 : 5A 79");
    // "Nr." becomes "No." in the text column.
    file = Replace(file, "Typenschild Nr.", "Typenschild No.");
    // Row 010: the dot of byte 01 gets the digits 21, the dot of byte 02 a typed "+".
    file = Replace(file, "     010 : 02 03", "     010 : 21 03");
    file = Replace(file, "\xB3 \xFA\xFA", "\xB3 \xFA+");
    Write("EDIT.DAT", file);
    auto run = Sektorix({"/w", "EDIT.DAT"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    Expect(33 * 512, "Z");
    Expect(33 * 512 + 13, "o");
    Expect(33 * 512 + 16, "!+");
    EXPECT_TRUE(SameFiles(diskette_, Path("expected.img")));
    EXPECT_NE(run.output.find("schreibe Sektor Nr :       34"), std::string::npos);
}

TEST_F(SektorixEdits, DigitsAndTextChangedApartWriteNothing) {
    ASSERT_EQ(Sektorix({"/r:c,33,2", "EDIT.DAT"}).exitCode, 0);
    std::string file = Read("EDIT.DAT");
    file = Replace(file, "Typenschild Nr.", "Typenschild No.");  // sector 33: a good edit
    // Sector 34's first byte (00) is shown as a dot: digits 41 and a typed "B" disagree.
    std::size_t second = file.find("00000022 = 34");
    ASSERT_NE(second, std::string::npos);
    file.replace(file.find("     000 : 00", second), 13, "     000 : 41");
    file.replace(file.find("\xB3 \xFA", second), 3, "\xB3 B");
    Write("EDIT.DAT", file);
    auto run = Sektorix({"/w", "EDIT.DAT"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("\nZeile 37: Hex und Text widersprechen sich\n"), std::string::npos) << run.output;
    EXPECT_EQ(Report()[0], "F E H L E R  !  Zeile 37: Hex und Text widersprechen sich");
    EXPECT_TRUE(SameFiles(diskette_, Path("expected.img")));  // not even sector 33
}

// The reverse of text mode: with /h the changed text column is ignored and only the digits 5a,
// accepted in lower case, reach the disk as Z.
TEST_F(SektorixEdits, HexModeTakesOnlyTheDigits) {
    ASSERT_EQ(Sektorix({"/r:c,33,2", "EDIT.DAT"}).exitCode, 0);
    std::string file = Read("EDIT.DAT");
    file = Replace(file, "     000 : 54 79", "     000 : 5a 79");
    file = Replace(file, "Typenschild Nr.", "Typenschild No.");
    Write("EDIT.DAT", file);
    ASSERT_EQ(Sektorix({"/w", "/h", "EDIT.DAT"}).exitCode, 0);
    Expect(33 * 512, "Z");
    EXPECT_TRUE(SameFiles(diskette_, Path("expected.img")));
}

TEST_F(SektorixEdits, BinaryFormIsReadBackInBinaryWhatever_h_Or_t_Say) {
    ASSERT_EQ(Sektorix({"/r:c,33,2", "/b", "BIN.DAT"}).exitCode, 0);
    std::string file = Read("BIN.DAT");
    // The binary header is exactly 32 characters with no line break, and the raw sectors follow at
    // once. Here 21 hex is sector 33.
    ASSERT_EQ(file.size(), 32u + 2 * 512);
    EXPECT_EQ(file.substr(0, 32), "sektorix,RB,02,00000021,00000002");
    EXPECT_EQ(file.substr(32), Dd(diskette_, 33, 2));
    // Skips the header and the first block, so this is byte 7 of sector 34.
    file[32 + 512 + 7] = 'X';
    Write("BIN.DAT", file);
    // Both modes write the same file back to the same place, so the second pass leaves the image
    // as it was and one Expect covers both.
    for (const char* mode : {"/h", "/t"}) {
        auto run = Sektorix({"/w", mode, "BIN.DAT"});
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    Expect(34 * 512 + 7, "X");
    EXPECT_TRUE(SameFiles(diskette_, Path("expected.img")));
}

TEST_F(SektorixEdits, WriteBackToOtherSectorsAndHeaderChecks) {
    ASSERT_EQ(Sektorix({"/r:c,33,2", "EDIT.DAT"}).exitCode, 0);
    // A range on the command line moves the blocks: the first one goes to sector 50.
    ASSERT_EQ(Sektorix({"/w:c,50", "EDIT.DAT"}).exitCode, 0);
    // A range without a count means one sector. The source is read from the expected image, which
    // still equals the diskette at this point.
    Expect(50 * 512, Dd(Path("expected.img"), 33, 1));
    EXPECT_TRUE(SameFiles(diskette_, Path("expected.img")));

    auto tooMany = Sektorix({"/w:c,0,3", "EDIT.DAT"});
    EXPECT_EQ(tooMany.exitCode, 1);
    EXPECT_NE(tooMany.output.find("Falscher Sektorenbereich"), std::string::npos);
    EXPECT_EQ(Report()[0], "F E H L E R  !  Falscher Sektorenbereich");
    EXPECT_TRUE(SameFiles(diskette_, Path("expected.img")));
}

TEST_F(SektorixEdits, BrokenHexFileStopsAtItsLineAndKeepsWhatWasWritten) {
    ASSERT_EQ(Sektorix({"/r:c,33,2", "EDIT.DAT"}).exitCode, 0);
    std::string file = Read("EDIT.DAT");
    file = Replace(file, "Typenschild Nr.", "Typenschild No.");
    file = Replace(file, "00000022 = 34", "00000022 = 35");
    Write("EDIT.DAT", file);
    auto run = Sektorix({"/w", "EDIT.DAT"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("\nZeile 36: Falsche Startposition in der Datei\n"), std::string::npos) << run.output;
    EXPECT_EQ(Report()[0], "F E H L E R  !  Zeile 36: Falsche Startposition in der Datei");
    Expect(33 * 512 + 13, "o");  // the first sector was written before the error
    EXPECT_TRUE(SameFiles(diskette_, Path("expected.img")));
}

// Sector 70000 is 11170 hex and does not fit in 16 bits. The image of 40960 KiB has 81920 sectors,
// so the number is within the volume.
TEST_F(SektorixWorkFiles, PacketFormReachesSectorsPast65535OnFat16) {
    std::string volume = MakeFat("d.img", 40960, "-F 16");
    Map("YAL_DISK_D", volume);
    ASSERT_EQ(Sektorix({"/r:d,70000,2", "BIG.DAT"}).exitCode, 0);
    std::string file = Read("BIG.DAT");
    EXPECT_EQ(Lines(file)[0], "sektorix,RH,03,00011170,00000002");
    // The image is changed after the read, so file and disk now differ and the write-back has
    // something to undo.
    Poke(volume, 70000L * 512 + 100, "packet form");
    EXPECT_NE(DigitBytes(file), Dd(volume, 70000, 2));
    ASSERT_EQ(yal::testing::RunShell("cp " + volume + " " + Path("expected.img")), 0);
    ASSERT_EQ(Sektorix({"/w", "BIG.DAT"}).exitCode, 0);  // the old bytes go back
    // The expected image was copied with the 11 bytes of "packet form" in it. The sector was empty
    // before, so putting the old bytes back means 11 zeros.
    Poke(Path("expected.img"), 70000L * 512 + 100, std::string(11, '\0'));
    EXPECT_TRUE(SameFiles(volume, Path("expected.img")));
    EXPECT_EQ(DigitBytes(file), Dd(volume, 70000, 2));
}

TEST_F(SektorixWorkFiles, BiosDriveReadAndOneSectorWrite) {
    Map("YAL_BIOSDISK_128", diskette_);
    ASSERT_EQ(Sektorix({"/r:128,0,40", "/b", "X.DAT"}).exitCode, 0);
    std::string file = Read("X.DAT");
    // A read by drive number is marked AB, not RB, and stores the number itself: 80 hex is 128,
    // and 28 hex is the count of 40.
    EXPECT_EQ(file.substr(0, 32), "sektorix,AB,80,00000000,00000028");
    EXPECT_EQ(file.substr(32), Dd(diskette_, 0, 40));
    file[32 + 3] = 'Q';        // sector 0
    file[32 + 512 + 3] = 'Q';  // sector 1
    Write("X.DAT", file);
    ASSERT_EQ(yal::testing::RunShell("cp " + diskette_ + " " + Path("expected.img")), 0);
    // Start 0 without a count writes a single sector, so the Q in sector 1 must stay in the file.
    // The expected image therefore gets only the one at byte 3.
    ASSERT_EQ(Sektorix({"/w:128,0", "X.DAT"}).exitCode, 0);
    Poke(Path("expected.img"), 3, "Q");
    EXPECT_TRUE(SameFiles(diskette_, Path("expected.img")));
}

// A dump is made again by reading the sectors again: it is put in place whole but does not
// wait for the disk. The write-back changes the disk and waits until its sectors are there.
TEST_F(SektorixWorkFiles, ADumpDoesNotWaitForTheDiskAndAWriteBackDoes) {
    yal::testing::ProgramOutcome outcome;
    auto traced = [&](std::vector<std::string> arguments) {
        return yal::testing::DiskSyncsOf({"sektorix", std::move(arguments), environment_, "", directory_.path()}, outcome);
    };
    for (const char* run : {"into a new file", "over the last dump"}) {
        auto dump = traced({"/r:c,0,40", "WORK.DAT"});
        if (!dump) GTEST_SKIP() << "strace cannot trace here";
        ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
        EXPECT_EQ(*dump, std::vector<std::string>{}) << run;
        EXPECT_EQ(DigitBytes(Read("WORK.DAT")), Dd(diskette_, 0, 40)) << run;
    }
    auto writeBack = traced({"/w:c,0", "WORK.DAT"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    ASSERT_FALSE(writeBack->empty());
    EXPECT_NE(writeBack->front().find("a.img"), std::string::npos) << writeBack->front();
}

// A drive number in a work file's header is no drive letter's index: BIOS diskette 0 taken
// as drive A wrote the sectors to another disk.
TEST_F(SektorixEdits, WriteBackOfABiosReadWithoutADriveIsRefused) {
    std::string other = MakeFat("other.img", 1440, "-F 12");
    Map("YAL_DISK_A", other);
    Map("YAL_BIOSDISK_0", diskette_);
    ASSERT_EQ(Sektorix({"/r:0,33,2", "B.DAT"}).exitCode, 0);
    // The edit makes the file differ from the diskette, so a write to either image would show in
    // the comparisons. The zero bytes appear as dots in the text column, so their new digits count
    // in text mode.
    Write("B.DAT", Replace(Read("B.DAT"), " 00 00 00 ", " 41 42 43 "));
    ASSERT_EQ(yal::testing::RunShell("cp " + other + " " + Path("other.before")), 0);
    ASSERT_EQ(yal::testing::RunShell("cp " + diskette_ + " " + Path("diskette.before")), 0);
    auto run = Sektorix({"/w", "B.DAT"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(Report()[0], "F E H L E R  !  Datei über BIOS gelesen: Laufwerksnummer angeben, z.B. /w:0,33,2");
    EXPECT_TRUE(SameFiles(other, Path("other.before")));
    EXPECT_TRUE(SameFiles(diskette_, Path("diskette.before")));
    ASSERT_EQ(Sektorix({"/w:0,33,2", "B.DAT"}).exitCode, 0) << Report()[0];
    EXPECT_FALSE(SameFiles(diskette_, Path("diskette.before")));
    EXPECT_TRUE(SameFiles(other, Path("other.before")));
}

// A "/" inside a path starts an option: dat/wb/x.hex holds "/w", and the read became a
// write-back of a stale work file. Such a command line is refused; "\" separates.
TEST_F(SektorixWorkFiles, PathWithSlashesCannotTurnAReadIntoAWrite) {
    std::filesystem::create_directories(directory_ / "dat" / "wb");
    // This decoy names drive C and sector 33 and is full of S, so if it were written back the
    // comparison with before.img would fail.
    Write(".hex", "sektorix,RB,02,00000021,00000001" + std::string(512, 'S'));  // what "/w" would write back
    ASSERT_EQ(yal::testing::RunShell("cp " + diskette_ + " " + Path("before.img")), 0);
    auto slashes = Sektorix({"/r:c,0,1", "dat/wb/x.hex"});
    EXPECT_EQ(slashes.exitCode, 1);
    EXPECT_EQ(Report()[0], "F E H L E R  !  Nur eine der Angaben /r, /w und /i ist zulässig");
    EXPECT_TRUE(SameFiles(diskette_, Path("before.img")));
    // The same path with backslashes is taken as one file name, and the file appears in the
    // directory created above.
    ASSERT_EQ(Sektorix({"/r:c,0,1", "dat\\wb\\x.hex"}).exitCode, 0);
    EXPECT_EQ(DigitBytes(Read("dat/wb/x.hex")), Dd(diskette_, 0, 1));
}

TEST_F(SektorixWorkFiles, ReadThatFailsLeavesTheOldWorkFileAndNoEmptyOne) {
    // Sectors 2870 to 2879 exist, 2880 does not: the read fails after ten sectors.
    Write("EDIT.DAT", "sektorix,RH,02,00000021,00000001\r\n\r\nbearbeitet");
    auto partWay = Sektorix({"/r:c,2870,20", "EDIT.DAT"});
    EXPECT_EQ(partWay.exitCode, 1);
    EXPECT_EQ(Report()[0], "F E H L E R  !  Laufwerksfehler oder nicht bereit");
    EXPECT_EQ(Read("EDIT.DAT"), "sektorix,RH,02,00000021,00000001\r\n\r\nbearbeitet");
    auto atOnce = Sektorix({"/r:c,5000,1", "/b", "NEU.DAT"});
    EXPECT_EQ(atOnce.exitCode, 1);
    EXPECT_FALSE(std::filesystem::exists(directory_ / "NEU.DAT"));
    ASSERT_EQ(Sektorix({"/r:c,2870,10", "EDIT.DAT"}).exitCode, 0);
    EXPECT_EQ(DigitBytes(Read("EDIT.DAT")), Dd(diskette_, 2870, 10));
    // A name with more after "EDIT.DAT." would be a leftover of the failed or the finished read.
    // The work file itself has no trailing dot and does not match.
    for (auto& entry : std::filesystem::directory_iterator(directory_.path()))
        EXPECT_EQ(entry.path().filename().string().find("EDIT.DAT."), std::string::npos) << "left beside: " << entry.path();
}

// A letter named where the work file belongs was once replaced by a header-only work file
// with exit code 0. Only an empty file or a work file is replaced.
TEST_F(SektorixWorkFiles, AFileThatIsNoWorkFileIsNeverReplaced) {
    const std::string letter = "Sehr geehrte Damen und Herren,\r\n";
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"brief.txt"}, {"/r:c,33,1", "brief.txt"}, {"/r:c,33,1", "/b", "brief.txt"}}) {
        Write("brief.txt", letter);
        auto run = Sektorix(arguments);
        EXPECT_EQ(run.exitCode, 1) << arguments.back();
        EXPECT_EQ(Report()[0], "F E H L E R  !  brief.txt ist keine Arbeitsdatei von SEKTORIX und wird nicht überschrieben");
        EXPECT_EQ(Read("brief.txt"), letter);
    }
    // PLATWERK reads into the report's own name, which holds the last report after an error.
    ASSERT_EQ(Sektorix({"/r:q,0,1", "Q.DAT"}).exitCode, 1);
    ASSERT_EQ(Report()[0], "F E H L E R  !  Ungültiges Laufwerk oder Laufwerk nicht bereit");
    ASSERT_EQ(Sektorix({"/r:c,33,1", "sektorix.dat"}).exitCode, 0) << Report()[0];
    EXPECT_EQ(DigitBytes(Read("SEKTORIX.DAT")), Dd(diskette_, 33, 1));
    Write("LEER.DAT", "");
    Write("ALT.DAT", "sektorix,RH,02,00000000,00000001\r\n\r\nbearbeitet");
    for (const char* name : {"LEER.DAT", "ALT.DAT"}) {
        ASSERT_EQ(Sektorix({"/r:c,33,1", name}).exitCode, 0) << name;
        EXPECT_EQ(DigitBytes(Read(name)), Dd(diskette_, 33, 1)) << name;
    }
}

TEST_F(SektorixWorkFiles, CommandLineMessagesEndWithTheReportAndExitCode1) {
    Write("X.DAT", "sektorix,RH,02,00000000,00000001\r\n");
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    // The cases share one directory and run in order: the last one offers the report left by the
    // case before it as a work file. A read with /b needs a file name, although the hex form
    // without one goes to standard output.
    for (const Case& c : std::vector<Case>{
             {{"/r:c:,0,1", "X.DAT"}, "Startsektor erwartet"},
             {{"/r", "X.DAT"}, "Bitte Bereich angeben"},
             {{"/r:?,0,1"}, "Falsches Laufwerk"},
             {{"/r:c,zwei"}, "Erwarte Zahlenwert"},
             {{"/r:c,0,0"}, "Falsche Sektorangabe"},
             {{"/r:q,0,1", "Q.DAT"}, "Ungültiges Laufwerk oder Laufwerk nicht bereit"},
             {{"/r:c,5000,1", "Q.DAT"}, "Laufwerksfehler oder nicht bereit"},
             {{"/w"}, "Dateinamen angeben"},
             {{"/r:c,0,1", "/b"}, "Dateinamen angeben"},
             {{"/w", "NONE.DAT"}, "Falsches Dateiformat oder Datei nicht gefunden"},
             {{"/w", "SEKTORIX.DAT"}, "Falsches Dateiformat oder Datei nicht gefunden"},
         }) {
        auto run = Sektorix(c.arguments);
        EXPECT_EQ(run.exitCode, 1) << c.message;
        EXPECT_NE(run.output.find(std::string("\n") + c.message + "\n"), std::string::npos) << run.output;
        std::vector<std::string> report = Report();
        // Stops the test before the report is indexed if it is too short. The message comes first
        // and the help text follows, so even a one-line error yields at least 46 lines.
        ASSERT_GE(report.size(), 46u) << c.message;
        EXPECT_EQ(report[0], std::string("F E H L E R  !  ") + c.message);
        EXPECT_EQ(report[2], "                               K U R Z H I L F E ");
    }
}

// With /v even the error message stays off the console, so the exit code and the report are the
// only signs of failure.
TEST_F(SektorixWorkFiles, DisplayOffMeansNoConsoleTextButTheReport) {
    auto run = Sektorix({"/v", "/r", "X.DAT"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(Report()[0], "F E H L E R  !  Bitte Bereich angeben");
}

TEST_F(SektorixWorkFiles, UnwritableImageIsADriveError) {
    // The boot sector names 2880 sectors, but the image ends after 2000: the write-back
    // would have to grow it, which an image never does.
    ASSERT_EQ(yal::testing::RunShell("truncate -s " + std::to_string(2000 * 512) + " " + diskette_), 0);
    // The header names sector 0, but the range on the command line overrides it and aims at sector
    // 2500, which the boot sector allows and the shortened image does not hold.
    Write("LATE.DAT", "sektorix,RB,02,00000000,00000001" + std::string(512, 'x'));
    auto run = Sektorix({"/w:c,2500", "LATE.DAT"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("Laufwerksfehler oder nicht bereit"), std::string::npos) << run.output;
}

TEST_F(SektorixWorkFiles, RunTimeErrorsEndWithTheirNumber) {
    // The header promises two sectors, 1024 bytes, but only 600 follow, so the second block is cut
    // short. The 64 hex in it is start sector 100 and has nothing to do with the exit code of the
    // same value.
    Write("SHORT.DAT", "sektorix,RB,02,00000064,00000002" + std::string(600, 'x'));
    auto shortFile = Sektorix({"/w", "SHORT.DAT"});
    EXPECT_EQ(shortFile.exitCode, 100);
    EXPECT_NE(shortFile.output.find("Laufzeitfehler 100"), std::string::npos);
    auto noDirectory = Sektorix({"/r:c,0,1", "NOWHERE\\X.DAT"});
    EXPECT_EQ(noDirectory.exitCode, 2);
    EXPECT_NE(noDirectory.output.find("Laufzeitfehler 2: Datei nicht gefunden"), std::string::npos) << noDirectory.output;
}

// A FIFO as the work file or as the image behind a drive once blocked the program for ever.
TEST_F(SektorixWorkFiles, AFifoWhereAFileOrImageIsExpectedEndsAtOnce) {
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here. A program
    // that opened it that way would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
    struct Case {
        std::vector<std::string> arguments;
        std::map<std::string, std::string> drives;
        const char* message;
    };
    const Case cases[] = {
        {{"fifo", "/w:A,0"}, {}, "Falsches Dateiformat oder Datei nicht gefunden"},
        {{"/i", "fifo"}, {}, "Falsches Format/Fehler"},
        {{"out.txt", "/r:B,0,1"}, {{"YAL_DISK_B", Path("fifo")}}, "Ungültiges Laufwerk oder Laufwerk nicht bereit"},
        {{"out.txt", "/r:0,1,1"}, {{"YAL_BIOSDISK_0", Path("fifo")}}, "Ungültiges Laufwerk oder Laufwerk nicht bereit"},
    };
    for (const Case& c : cases) {
        // Mappings stay in place for later cases. That does not disturb them: the last case goes
        // through BIOS drive 0 and not through drive B.
        for (const auto& [variable, value] : c.drives) Map(variable, value);
        auto outcome = Sektorix(c.arguments);
        EXPECT_EQ(outcome.exitCode, 1) << c.arguments[1];
        EXPECT_NE(outcome.output.find(c.message), std::string::npos) << outcome.output;
    }
}

}  // namespace
}  // namespace yal::sektorix
