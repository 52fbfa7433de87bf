/*
 * Runs the complete program on disk images and compares its exit code, console text and report
 * file with the expected German output. A test maps images to logical or BIOS drives, starts
 * SEKTORIX and then reads the report, which belongs to the latest run that wrote one. Where the
 * tools are installed, fsstat and sfdisk supply the expected numbers independently of the
 * program's own arithmetic. Further tests cover refused drives, reports on work files, the help
 * text and the dialogue that starts without parameters.
 */
#include <gtest/gtest.h>

#include <regex>

#include "disk/sektorix/tests/sektorix_run.hpp"

namespace yal::sektorix {
namespace {

using testing::Lines;

class SektorixInformation : public testing::SektorixRun {};

// The lines of a plain console run between the banner and the final empty line.
std::vector<std::string> ConsoleLines(const std::string& output) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < output.size()) {
        std::size_t end = output.find('\n', at);
        // A last line without a line feed still counts as a line.
        if (end == std::string::npos) end = output.size();
        lines.push_back(output.substr(at, end - at));
        at = end + 1;
    }
    // Leaves out the two banner lines and the final empty one. The output must therefore have at
    // least three lines, or the iterators would cross.
    return std::vector<std::string>(lines.begin() + 2, lines.end() - 1);
}

// A number that a tool prints after a label, e.g. fsstat's "* FAT 0: 1 - 9".
long Field(const std::string& text, const std::string& pattern) {
    // The pattern needs a first group that captures the digits. Without a match the test is marked
    // as failed but continues with -1.
    std::smatch match;
    EXPECT_TRUE(std::regex_search(text, match, std::regex(pattern))) << pattern;
    return match.empty() ? -1 : std::stol(match[1]);
}

std::string Tool(const std::string& command, const std::string& output) {
    // The tool's output goes through a file because only the exit code comes back from the shell;
    // error messages are dropped.
    EXPECT_EQ(yal::testing::RunShell(command + " > " + output + " 2>/dev/null"), 0) << command;
    return yal::testing::ReadHostFile(output);
}

TEST_F(SektorixInformation, LogicalDriveReportAgreesWithFsstat) {
    if (!yal::testing::ToolAvailable("fsstat")) GTEST_SKIP() << "fsstat (sleuthkit) is not installed";
    std::string volume = MakeFat("c.img", 40960, "-F 16");
    Map("YAL_DISK_C", volume);
    std::string fsstat = Tool("fsstat " + volume, Path("fsstat.txt"));
    long fatStart = Field(fsstat, R"(\* FAT 0: (\d+) -)");
    long rootStart = Field(fsstat, R"(\*\* Root Directory: (\d+) -)");
    long clusterFirst = Field(fsstat, R"(Cluster Area: (\d+) -)");
    long clusterLast = Field(fsstat, R"(Cluster Area: \d+ - (\d+))");
    // fsstat gives the cluster size in bytes, so dividing by 512 yields sectors per cluster.
    long perCluster = Field(fsstat, R"(Cluster Size: (\d+))") / 512;
    // Sectors after the last whole cluster do not count, since DOS reports the capacity in
    // clusters. With 4 sectors per cluster, an area from 100 to 109 has 10 sectors, of which 8
    // count.
    long dataSectors = (clusterLast - clusterFirst + 1) / perCluster * perCluster;

    auto run = Sektorix({"/i:c"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::string> expected = {
        "Logisches Laufwerk C:",
        "",
        "Sektorenbereich : 0 bis " + std::to_string(dataSectors - 1),
        "mit 512 Bytes pro Sektor",
        "FAT-Start       : " + std::to_string(fatStart),
        "Directory-Start : " + std::to_string(rootStart),
        "Kapazität       : " + std::to_string(dataSectors * 512 / 1024) + " KB",
    };
    EXPECT_EQ(ConsoleLines(run.output), expected);
    EXPECT_EQ(Report(), expected);
    // Neither the case of the option or the letter nor a colon after the letter may change the
    // report.
    for (const char* same : {"/i:C", "/I:c:"}) {
        ASSERT_EQ(Sektorix({same}).exitCode, 0);
        EXPECT_EQ(Report(), expected) << same;
    }
}

TEST_F(SektorixInformation, DisketteThroughTheBios) {
    std::string diskette = MakeFat("a.img", 360);
    // The image is mapped without a geometry, so the program has to find it: 360 KB are 720
    // sectors, which is 40 tracks × 2 heads × 9 sectors.
    Map("YAL_BIOSDISK_0", diskette);
    auto run = Sektorix({"/i:0"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::string> report = Report();
    ASSERT_EQ(report.size(), 9u);
    EXPECT_EQ(report[0], "Absolutes Laufwerk 0");
    EXPECT_EQ(report[2], "Sektorenbereich : 0 bis 719");
    EXPECT_EQ(report[3], "    512 Bytes pro Sektor");
    EXPECT_EQ(report[4], "      9 Sektoren pro Spur");
    EXPECT_EQ(report[5], "      2 Köpfe pro Spur");
    EXPECT_EQ(report[6], "     40 Spuren");
    EXPECT_EQ(report[8], "    360 kB Kapazität");
    EXPECT_EQ(ConsoleLines(run.output), report);
}

TEST_F(SektorixInformation, HardDiskPartitionedFor255HeadsAsSfdiskDoesIt) {
    if (!yal::testing::ToolAvailable("sfdisk")) GTEST_SKIP() << "sfdisk (fdisk) is not installed";
    // Three cylinders of 255 heads × 63 sectors; sfdisk writes its CHS addresses for that
    // geometry and ends the partition where the disk ends, inside no cylinder boundary.
    const long sectors = 3L * 255 * 63;
    // The image has 3 × 16,065 = 48,195 sectors, so the last one is number 48,194.
    std::string disk = Path("disk.img");
    ASSERT_EQ(yal::testing::RunShell("truncate -s " + std::to_string(sectors * 512) + " " + disk), 0);
    ASSERT_EQ(yal::testing::RunShell("echo 'start=2048, type=6' | sfdisk -q " + disk + " >/dev/null 2>&1"), 0);
    // The start is read back from sfdisk instead of relying on the 2048 requested above, so the
    // report is compared with what the table really holds.
    long start = Field(Tool("sfdisk -d " + disk, Path("sfdisk.txt")), R"(start=\s*(\d+))");
    Map("YAL_BIOSDISK_128", disk);
    auto run = Sektorix({"/v", "/i:128"});
    // With /v nothing appears on the console, so a failure is explained by the first line of the
    // report.
    ASSERT_EQ(run.exitCode, 0) << Report()[0];
    EXPECT_EQ(run.output, "");
    std::vector<std::string> report = Report();
    ASSERT_EQ(report.size(), 9u);
    EXPECT_EQ(report[0], "Absolutes Laufwerk 128");
    EXPECT_EQ(report[2], "Sektorenbereich : 0 bis " + std::to_string(sectors - 1));
    EXPECT_EQ(report[4], "     63 Sektoren pro Spur");
    EXPECT_EQ(report[5], "    255 Köpfe pro Spur");
    EXPECT_EQ(report[6], "      3 Spuren");
    // The numbers in this report are seven characters wide; three blanks fit a start of four
    // digits such as 2048.
    EXPECT_EQ(report[7], "   " + std::to_string(start) + " versteckte Sektoren");

    // The disk's last sector is reachable, from the table's geometry and from one given.
    Poke(disk, (sectors - 1) * 512, "letzter Sektor");
    ASSERT_EQ(Sektorix({"/r:128," + std::to_string(sectors - 1), "/b", "L.DAT"}).exitCode, 0) << Report()[0];
    // The header of a binary work file is 32 bytes long, and the sector data follows directly.
    EXPECT_EQ(Read("L.DAT").substr(32), Dd(disk, sectors - 1, 1));
    Map("YAL_BIOSDISK_129", disk + ":3/255/63");
    ASSERT_EQ(Sektorix({"/r:129," + std::to_string(sectors - 1), "/b", "G.DAT"}).exitCode, 0) << Report()[0];
    // Only the drive number in the header may differ: 129 is 81h, and it ends at character 14.
    // Everything after that, range and data, must be the same as in the read through drive 128.
    EXPECT_EQ(Read("G.DAT"), "sektorix,AB,81" + Read("L.DAT").substr(14));

    // A geometry given with the image: logical sector 100 of 17 sectors × 4 heads is
    // cylinder 1, head 1, sector 16, which the image holds at 100 × 512.
    Map("YAL_BIOSDISK_129", disk + ":20/4/17");
    Poke(disk, 100 * 512, "Sektor 100");
    // Without a count exactly one sector is read.
    ASSERT_EQ(Sektorix({"/r:129,100", "/b", "S.DAT"}).exitCode, 0);
    EXPECT_EQ(Read("S.DAT").substr(32, 10), "Sektor 100");
}

TEST_F(SektorixInformation, SmallImagesAndGeometriesNoBiosCanCarry) {
    Write("klein.img", std::string(200 * 512, 'k'));  // no diskette size, less than a cylinder
    Write("winzig.img", std::string(300, 'w'));        // not one sector
    Map("YAL_BIOSDISK_1", Path("klein.img"));
    Map("YAL_BIOSDISK_2", Path("winzig.img"));
    Map("YAL_BIOSDISK_3", Path("klein.img") + ":10/256/63");
    ASSERT_EQ(Sektorix({"/i:1"}).exitCode, 0);
    // The image does not fill a cylinder, yet the range must cover its 200 sectors and no more.
    EXPECT_EQ(Report()[2], "Sektorenbereich : 0 bis 199");
    struct Case {
        // The messages name the environment variable of the drive, so each text belongs to its
        // drive number. 256 heads are one more than the accepted 255.
        const char* drive;
        std::string message;
    } cases[] = {
        {"2", "Ungültiges Laufwerk oder Laufwerk nicht bereit - keine Geometrie passt zu YAL_BIOSDISK_2, mit :C/H/S angeben"},
        {"3", "Ungültiges Laufwerk oder Laufwerk nicht bereit - YAL_BIOSDISK_3: Geometrie :10/256/63 ungültig (C ab 1, H 1-255, S 1-63)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sektorix({std::string("/i:") + c.drive}).exitCode, 1);
        EXPECT_EQ(Report()[0], "F E H L E R  !  " + c.message);
    }
}

// DOS knew no FAT32 and no volume without a sector size: such a drive gives no
// allocation information, whatever the stand-in can read of it.
TEST_F(SektorixInformation, VolumesThatAreNoFat12OrFat16AreInvalidDrives) {
    std::string fat32 = MakeFat("f32.img", 40000, "-F 32");
    std::string damaged = MakeFat("d.img", 1440, "-F 12");
    // Bytes 11 and 12 of a FAT boot sector hold the bytes per sector; zeroing them leaves a volume
    // without a sector size.
    Poke(damaged, 11, std::string(2, '\0'));
    Map("YAL_DISK_E", fat32);
    Map("YAL_DISK_F", damaged);
    for (const char* target : {"/i:e", "/i:f"}) {
        EXPECT_EQ(Sektorix({target}).exitCode, 1) << target;
        EXPECT_EQ(Report()[0], "F E H L E R  !  Ungültiges Laufwerk oder Laufwerk nicht bereit") << target;
    }
}

TEST_F(SektorixInformation, WorkFileReportsForBothForms) {
    // Header numbers are hexadecimal and the reports decimal: 19h sectors become 25 and 28h become
    // 40, drive 02 becomes C: and drive 80 becomes 128.
    Write("HEX.DAT", "sektorix,RH,02,00000005,00000019\r\n\r\n");
    Write("BIN.DAT", "sektorix,AB,80,00000000,00000028");
    auto hex = Sektorix({"/i", "HEX.DAT"});
    ASSERT_EQ(hex.exitCode, 0);
    EXPECT_EQ(ConsoleLines(hex.output),
              (std::vector<std::string>{"HEX.DAT - Laufwerk C:", "Hex/Text-Format", "Sektorstart  : 5", "SektorAnzahl : 25"}));
    auto binary = Sektorix({"/i:BIN.DAT"});
    ASSERT_EQ(binary.exitCode, 0);
    EXPECT_EQ(ConsoleLines(binary.output),
              (std::vector<std::string>{"BIN.DAT - Laufwerk 128", "   Binär-Format", "Sektorstart  : 0", "SektorAnzahl : 40"}));
    auto quiet = Sektorix({"/v", "/i:BIN.DAT"});
    EXPECT_EQ(quiet.exitCode, 0);
    EXPECT_EQ(quiet.output, "");
    // A report on a work file goes to the console alone; none of the three runs may create the
    // report file.
    EXPECT_FALSE(std::filesystem::exists(directory_ / "SEKTORIX.DAT"));
}

TEST_F(SektorixInformation, InformationMessages) {
    Write("TEXT.DAT", "nur ein Text, keine Sektoren\r\n");
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    // A file without a header and a missing file give the same message. The letter q is taken as a
    // drive, not as a file name.
    for (const Case& c : std::vector<Case>{
             {{"/i"}, "Sorry, Info worüber ?"},
             {{"/i:TEXT.DAT"}, "Falsches Format/Fehler"},
             {{"/i:NONE.DAT"}, "Falsches Format/Fehler"},
             {{"/i:q"}, "Ungültiges Laufwerk oder Laufwerk nicht bereit"},
         }) {
        auto run = Sektorix(c.arguments);
        EXPECT_EQ(run.exitCode, 1) << c.message;
        EXPECT_EQ(Report()[0], std::string("F E H L E R  !  ") + c.message);
    }
    // An image that ends before its boot sector can be read again for the report.
    Write("tiny.img", std::string(100, '\0'));
    // The geometry given here gets the 100-byte image past the check that refuses an image too
    // small for any geometry, so the error comes from reading the boot sector.
    Map("YAL_BIOSDISK_1", Path("tiny.img") + ":1/1/1");
    auto run = Sektorix({"/i:1"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(Report()[0], "F E H L E R  !  Laufwerksfehler oder nicht bereit");
}

TEST_F(SektorixInformation, HelpGoesIntoTheReportFile) {
    // A request for help also wins inside an option that would otherwise be incomplete. Help ends
    // with exit code 1, like an error.
    for (const char* parameter : {"/?", "/r:/?", "/W/?"}) {
        auto run = Sektorix({parameter});
        EXPECT_EQ(run.exitCode, 1) << parameter;
        EXPECT_NE(run.output.find("K U R Z H I L F E"), std::string::npos) << parameter;
        std::vector<std::string> report = Report();
        ASSERT_EQ(report.size(), 45u) << parameter;
        EXPECT_EQ(report[0], "");
        EXPECT_EQ(report[1], "                               K U R Z H I L F E ");
        EXPECT_EQ(report[25], "             Diskette für den \"Fall des Falles\".");
        EXPECT_EQ(report[44], "  Bei Eingabefehlern und /v ertönt ein Signal und SEKTORIX bricht ab.");
    }
}

TEST_F(SektorixInformation, DialogueWithoutParameters) {
    std::string diskette = MakeFat("a.img", 1440);
    Map("YAL_DISK_C", diskette);
    // Each line answers one question, in small letters here and in capitals below. The last two, 3
    // and 2, are the first sector and the count, as the header of OUT.DAT shows.
    auto read = Sektorix({}, "d\nc\ne\nOUT.DAT\nr\nh\n3\n2\n");
    ASSERT_EQ(read.exitCode, 0) << read.output;
    EXPECT_EQ(Lines(Read("OUT.DAT"))[0], "sektorix,RH,02,00000003,00000002");
    EXPECT_NE(read.output.find("Absoluter (<B>IOS) oder logischer (<D>OS) Zugriff : "), std::string::npos);
    EXPECT_NE(read.output.find("                           Binär <B> oder HEX <H> : "), std::string::npos);

    // Writes back the file made by the read above, so the order of these runs matters. Answering 0
    // and 0 leaves the range to the header: sectors 3 and 4, which is why sector 4 is reported.
    auto write = Sektorix({}, "D\nC\nE\nOUT.DAT\nW\nT\n0\n0\n");
    ASSERT_EQ(write.exitCode, 0) << write.output;
    EXPECT_NE(write.output.find("            Binär <B> , HEX <H> oder nur Text <T> : "), std::string::npos);
    EXPECT_NE(write.output.find("schreibe Sektor Nr :        4"), std::string::npos) << write.output;

    Map("YAL_BIOSDISK_0", diskette);
    auto info = Sektorix({}, "B\n0\nI\n");
    ASSERT_EQ(info.exitCode, 0) << info.output;
    EXPECT_EQ(Report()[0], "Absolutes Laufwerk 0");

    // An answer that is neither B nor D selects no drive, so the request for information has no
    // target.
    auto nothing = Sektorix({}, "X\nI\n");
    EXPECT_EQ(nothing.exitCode, 1);
    EXPECT_EQ(Report()[0], "F E H L E R  !  Sorry, Info worüber ?");

    // The word is no number, and a number prompt answers that with run-time error 106, which also
    // becomes the exit code.
    auto notANumber = Sektorix({}, "D\nC\nE\nOUT.DAT\nR\nH\nnull\n");
    EXPECT_EQ(notANumber.exitCode, 106);
    EXPECT_NE(notANumber.output.find("Laufzeitfehler 106"), std::string::npos);
    // Input that ends before the drive number is given leads to the same error instead of an
    // endless wait.
    auto closedInput = Sektorix({}, "B\n");
    EXPECT_EQ(closedInput.exitCode, 106);
}

}  // namespace
}  // namespace yal::sektorix
