// The scanner run as a user runs it, on volumes made by mkfs.fat and mtools, its answers
// checked against The Sleuth Kit's view of the same image.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "platform/testing/program_run.hpp"
#include "platform/testing/text_checks.hpp"

namespace yal {
namespace {

using testing::ReadHostFile;
using testing::RunProgram;
using testing::RunShell;

// The text that the volume script plants in the files. It has to match the script, and the checks
// for hits across cluster edges depend on its length of 10 bytes.
const std::string kMarker = "KLAUSMARKE";

// Returns what a command prints. Its error output and exit code are dropped, so a command that
// fails shows up as empty or short text. Each call overwrites the same file, which does no harm
// because the content is returned as a string.
std::string Capture(const std::string& command, const testing::TemporaryDirectory& directory) {
    std::string out = (directory / "capture.txt").string();
    RunShell(command + " > " + out + " 2>/dev/null");
    return ReadHostFile(out);
}

using testing::Lines;

// Returns the number in the first group of the first match, or -1 if the pattern does not occur.
// The group must hold digits, as std::stol throws on anything else.
long Field(const std::string& text, const std::string& pattern) {
    std::smatch m;
    if (!std::regex_search(text, m, std::regex(pattern))) return -1;
    return std::stol(m[1]);
}

// Right-aligns a number in eight columns as the scanner prints it: 508 gets five blanks. Longer
// numbers stay whole; without the check, 8 - s.size() would wrap round to a huge unsigned count.
std::string Padded(long value) {
    std::string s = std::to_string(value);
    return std::string(s.size() < 8 ? 8 - s.size() : 0, ' ') + s;
}

// The layout as fsstat tells it.
struct Layout {
    // All sector numbers count from the start of the volume. clusterArea is the first sector of
    // cluster 2, the lowest cluster number there is.
    long sectorSize, clusterSize, sectorsPerCluster, clusterArea, lastCluster, totalSectors, fatStart, fatSectors,
        fats, rootStart, rootSectors;
    // First and last sector of a cluster in the scanner's format. With data from sector 33 and one
    // sector per cluster, cluster 7 gives 38 for both; with four sectors per cluster it would be
    // 53 to 56.
    std::string SectorRange(long cluster) const {
        long first = (cluster - 2) * sectorsPerCluster + clusterArea;
        return Padded(first) + "-" + Padded(first + sectorsPerCluster - 1);
    }
};

// The volumes are made once per run: mtools and python take a while.
std::string Fixture(const std::string& kind) {
    // Static, so that the directory stays for the whole process; the paths kept in made would
    // otherwise point at nothing when the next test asks for them.
    static testing::TemporaryDirectory directory;
    static std::map<std::string, std::string> made;
    auto found = made.find(kind);
    if (found != made.end()) return found->second;
    std::string image = (directory / ("fat" + kind + ".img")).string();
    // The path is remembered even if the script fails, so a broken volume is reported here once
    // and not built again for each test.
    EXPECT_EQ(RunShell(std::string(YAL_SOURCE_DIR) + "/disk/clustrax/tests/make_scan_volume.sh " + image + " " + kind), 0);
    return made[kind] = image;
}

// The parameter is the kind of volume. SetUp takes a copy of it and reads its layout from fsstat.
// ExpectedHits then works out from the Sleuth Kit what the scanner should find, ReportedHits reads
// what it printed, and both give the same one-line form, so that the two sets can be compared
// directly.
class ScanVolume : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        for (const char* tool : {"mkfs.fat", "mcopy", "fsstat", "ifind", "istat", "ffind", "fls", "python3"})
            if (!testing::ToolAvailable(tool)) GTEST_SKIP() << tool << " is not installed";
        image_ = (directory_ / "volume.img").string();
        // The volume is shared by the tests of this kind, so each works on a copy of its own and
        // cannot disturb the others.
        ASSERT_EQ(RunShell("cp " + Fixture(GetParam()) + " " + image_), 0);
        std::string stat = Capture("fsstat " + image_, directory_);
        layout_.sectorSize = Field(stat, "Sector Size: (\\d+)");
        layout_.clusterSize = Field(stat, "Cluster Size: (\\d+)");
        layout_.sectorsPerCluster = layout_.clusterSize / layout_.sectorSize;
        layout_.clusterArea = Field(stat, "Cluster Area: (\\d+)");
        layout_.lastCluster = Field(stat, "Total Cluster Range: 2 - (\\d+)");
        // Sectors count from 0, so a range ending at 2879 means 2880 sectors. The lengths of the
        // FAT and the root directory below are last - first + 1 for the same reason.
        layout_.totalSectors = Field(stat, "Total Range: 0 - (\\d+)") + 1;
        layout_.fatStart = Field(stat, "\\* FAT 0: (\\d+)");
        layout_.fatSectors = Field(stat, "\\* FAT 0: \\d+ - (\\d+)") - layout_.fatStart + 1;
        std::regex fat("\\* FAT \\d+:");
        // fsstat prints one such line per FAT, so the number of matches is the number of FATs.
        layout_.fats = static_cast<long>(std::distance(std::sregex_iterator(stat.begin(), stat.end(), fat), std::sregex_iterator()));
        layout_.rootStart = Field(stat, "Root Directory: (\\d+)");
        layout_.rootSectors = Field(stat, "Root Directory: \\d+ - (\\d+)") - layout_.rootStart + 1;
        fsstat_ = stat;
    }

    testing::ProgramOutcome Scan(std::vector<std::string> arguments, std::string input = "") {
        return RunProgram({"clustrax", std::move(arguments), {{"YAL_DISK_C", image_}}, std::move(input), directory_.path()});
    }

    struct Owner {
        bool directory = false;
        bool deleted = false;
        long size = 0;
        std::vector<long> sectors;
    };
    // Reads what istat says about a directory entry. The sectors keep the order of the file's
    // content, so dividing an offset in the file by the sector size gives the index into the list.
    Owner OwnerOf(const std::string& inode) {
        std::string stat = Capture("istat " + image_ + " " + inode, directory_);
        Owner owner;
        owner.directory = stat.find("File Attributes: Directory") != std::string::npos;
        owner.deleted = stat.find("Not Allocated") != std::string::npos;
        owner.size = Field(stat, "Size: (\\d+)");
        std::istringstream list(stat.substr(stat.find("Sectors:") + 8));
        // Reading stops at the first word that is no number, or at the end of the text.
        for (long s; list >> s;)
            if (s > 0) owner.sectors.push_back(s);  // istat fills a last cluster up with zeros
        return owner;
    }
    // The reverse of SectorRange: sector 38 with data from 33 and one sector per cluster gives 7.
    // The division rounds down, so every sector of a cluster leads to the same number. The sector
    // must not lie before clusterArea.
    long ClusterOfSector(long sector) const { return (sector - layout_.clusterArea) / layout_.sectorsPerCluster + 2; }
    // grep prints lines such as "508:KLAUSMARKE". With -o and -b the number is the offset of the
    // match itself, -a keeps binary data from being skipped, and the C locale makes it work on
    // bytes.
    std::vector<long> MarkerOffsets(const std::string& file) {
        std::vector<long> offsets;
        for (const std::string& line : Lines(Capture("LC_ALL=C grep -obaF " + kMarker + " " + file, directory_)))
            offsets.push_back(std::stol(line.substr(0, line.find(':'))));
        return offsets;
    }

    // The hits the scanner must report for the marker. Inside files: where grep finds it
    // in the file's content as icat reads it along the chain, at the sectors istat lists.
    // Elsewhere: where grep finds it in the image, in the first cluster of a deleted file
    // or behind the end of a file in its last cluster (ifind -d names the owner).
    std::set<std::string> ExpectedHits() {
        std::set<std::string> hits;
        std::set<long> liveSectors;  // a live file's claim beats a deleted entry's, which ifind may name
        // fls marks an ordinary file with r/r, then gives its entry number, a tab and the full
        // path.
        std::regex file("r/r (\\d+):\\t(.*)$");
        for (const std::string& line : Lines(Capture("fls -r -u -p -F " + image_, directory_))) {
            std::smatch m;
            if (!std::regex_search(line, m, file)) continue;
            std::string content = (directory_ / "content.bin").string();
            // icat follows the chain, so the offsets found in this copy are positions in the file,
            // even where its clusters lie apart on the disk.
            RunShell("icat " + image_ + " " + std::string(m[1]) + " > " + content);
            Owner owner = OwnerOf(m[1]);
            // These sectors have to be complete before the second loop starts, as it asks them
            // whether a deleted file's cluster has been reused.
            liveSectors.insert(owner.sectors.begin(), owner.sectors.end());
            std::string path = "\\" + std::string(m[2]);
            std::replace(path.begin(), path.end(), '/', '\\');
            for (long offset : MarkerOffsets(content)) {
                // The hit belongs to the cluster that holds its first byte. In FRAG.TXT it starts
                // 3 bytes before the end of the second cluster, so the second cluster of the chain
                // is named although the other 7 bytes are elsewhere.
                long cluster = ClusterOfSector(owner.sectors[static_cast<std::size_t>(offset / layout_.sectorSize)]);
                hits.insert("Gefunden in : " + path + "|Position    : " + Padded(offset) + " / Cluster : " +
                            Padded(cluster) + " / Sektoren : " + layout_.SectorRange(cluster));
            }
        }
        // The second pass looks at the raw image and adds what the contents of live files cannot
        // show. A marker inside a live file turns up here again and is filtered out by the
        // conditions below.
        for (long offset : MarkerOffsets(image_)) {
            long sector = offset / layout_.sectorSize;
            if (sector < layout_.clusterArea) continue;  // the root directory is no cluster
            long cluster = ClusterOfSector(sector);
            long clusterSector = (cluster - 2) * layout_.sectorsPerCluster + layout_.clusterArea;
            long inCluster = offset - clusterSector * layout_.sectorSize;
            // A marker that runs over the end of its cluster is left out: at 508 in a cluster of
            // 512 bytes it would end at 518. If the next cluster belongs to the same file, the
            // first loop has it; if not, it is no hit.
            if (inCluster + static_cast<long>(kMarker.size()) > layout_.clusterSize) continue;
            std::string inode = Capture("ifind -d " + std::to_string(sector) + " " + image_, directory_);
            // For a cluster that no entry claims, ifind answers with words instead of a number,
            // and a marker there is no expected hit.
            if (inode.empty() || !std::isdigit(static_cast<unsigned char>(inode[0]))) continue;
            Owner owner = OwnerOf(inode.substr(0, inode.find('\n')));
            // Entries of a subdirectory can contain the marker too, but the scanner is not to
            // report them.
            if (owner.directory) continue;
            long index = std::find(owner.sectors.begin(), owner.sectors.end(), clusterSector) - owner.sectors.begin();
            // Offset in the file at which this cluster begins. With one sector per cluster of 512
            // bytes, index 1 gives 512; for an owner that does not list the sector, index is the
            // length of its list.
            long clusterOffset = index / layout_.sectorsPerCluster * layout_.clusterSize;
            // Just the first cluster of a deleted file counts, since its entry still names that
            // one while the rest of the chain is gone from the FAT. If a live file has taken the
            // cluster over, the hit is that file's and was added above.
            if (owner.deleted && index == 0 && !liveSectors.count(clusterSector)) {
                std::string path = Capture("ffind " + image_ + " " + inode.substr(0, inode.find('\n')), directory_);
                path = path.substr(2, path.find('\n') - 2);  // "* /DOCS/_EL.TXT"
                path.replace(path.rfind('/') + 1, 1, "σ");    // The Sleuth Kit shows the E5h as "_"
                std::replace(path.begin(), path.end(), '/', '\\');
                hits.insert("Gefunden in : " + path + "|Position    : " + Padded(inCluster) + " / Cluster : " +
                            Padded(cluster) + " / Sektoren : " + layout_.SectorRange(cluster) + "|GELÖSCHT !");
            } else if (!owner.deleted && ClusterOfSector(owner.sectors.back()) == cluster &&
                       inCluster + static_cast<long>(kMarker.size()) > owner.size - clusterOffset) {
                // The marker ends behind the end of the file but within its last cluster. For a
                // file of 600 bytes in clusters of 512, the last cluster holds 88 bytes of it: a
                // marker at 100 counts, one at 20 ends at 30 and was found as content. One that
                // begins inside the file and ends outside counts here too.
                hits.insert("Gefunden im Cluster :" + Padded(cluster) + "    in einem der Sektoren : " +
                            layout_.SectorRange(cluster) + "|unassigned");
            }
        }
        return hits;
    }

    // The hit reports of a run, each joined into one line.
    static std::set<std::string> ReportedHits(const std::string& output) {
        // A set drops repeats, so a hit printed twice looks the same as one printed once.
        std::set<std::string> hits;
        std::vector<std::string> lines = Lines(output);
        // A report has at least two lines, so the loop stops one before the last and lines[i + 1]
        // exists. The third line, for a deleted file, is checked separately.
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            if (lines[i].rfind("Gefunden in : ", 0) == 0) {
                std::string hit = lines[i] + "|" + lines[i + 1];
                if (i + 2 < lines.size() && lines[i + 2] == "GELÖSCHT !") hit += "|GELÖSCHT !";
                hits.insert(hit);
            } else if (lines[i].rfind("Gefunden im Cluster :", 0) == 0) {
                EXPECT_EQ(lines[i + 1], std::string(33, ' ') + "in einem nicht zugeordnetem Bereich");
                hits.insert(lines[i] + "|unassigned");
            }
        }
        return hits;
    }

    testing::TemporaryDirectory directory_;
    std::string image_;
    // The full output of fsstat is kept because the test of the free clusters reads the FAT chains
    // from it.
    std::string fsstat_;
    Layout layout_{};
};

TEST_P(ScanVolume, EveryHitNamesTheFileTheSleuthKitNames) {
    auto outcome = Scan({"/n", "/z", "C", kMarker});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    // Taken after the scan but from the image alone; nothing that the scanner printed enters the
    // expectation.
    std::set<std::string> expected = ExpectedHits();
    EXPECT_EQ(ReportedHits(outcome.output), expected) << outcome.output;

    // The fixture holds every kind of hit, so that the comparison above means something.
    auto has = [&](const std::string& part) {
        return std::any_of(expected.begin(), expected.end(), [&](const std::string& h) { return h.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(has("\\DOCS\\DEEP\\NOTE.TXT|Position    : " + Padded(layout_.clusterSize - 4))) << "chained straddle";
    // This one shows that the scanner follows the FAT: the bytes behind the jump are not the next
    // ones on the disk, so a plain search through the image would miss it.
    EXPECT_TRUE(has("\\FRAG.TXT|Position    : " + Padded(2 * layout_.clusterSize - 3))) << "across a fragment jump";
    EXPECT_TRUE(has("\\HIDDEN\\SECRET.TXT"));
    EXPECT_TRUE(has("\\DOCS\\σEL.TXT|Position    :        5"));
    EXPECT_TRUE(has("unassigned"));
    EXPECT_TRUE(has("\\DOCS\\DEEP\\REUSE.TXT|Position    :       20")) << "in the cluster the deleted \\OLD.TXT names";
    EXPECT_EQ(expected.size(), 7u) << "the unchained straddle, the directory entry and the free cluster give none";
    int straddles = 0;
    for (long offset : MarkerOffsets(image_)) {
        // Offsets are taken from the start of the data area, so that the remainder is the place
        // within a cluster. The marker in FRAG.TXT is not counted, because grep sees no whole
        // marker in the image there.
        long inArea = offset - layout_.clusterArea * layout_.sectorSize;
        if (inArea >= 0 && inArea % layout_.clusterSize + static_cast<long>(kMarker.size()) > layout_.clusterSize) ++straddles;
    }
    EXPECT_EQ(straddles, 2) << "NOTE.TXT's, and the one from END.TXT into NEXT.TXT";
    // END.TXT ends with the first part of the marker and NEXT.TXT begins with the rest in the
    // neighbouring cluster. A scanner that joined clusters without asking the FAT would name one
    // of them.
    EXPECT_EQ(outcome.output.find("END.TXT"), std::string::npos);
    EXPECT_EQ(outcome.output.find("NEXT.TXT"), std::string::npos);
    EXPECT_NE(outcome.output.find("Disk C durchsucht in "), std::string::npos);
}

TEST_P(ScanVolume, DrivePanelMatchesTheLayoutFsstatGives) {
    auto outcome = Scan({"/n", "/z", "C", "nichtvorhanden"});
    // The media descriptor is the byte at offset 21 of the boot sector. xxd gives it in small
    // letters with a line break behind, while the scanner prints two capital hex digits.
    std::string media = Capture("xxd -s 21 -l 1 -p " + image_, directory_);
    for (char& c : media) c = static_cast<char>(std::toupper(c));
    media = media.substr(0, 2);
    const Layout& l = layout_;
    // The panel is compared as one block, so the order of the lines and their wording count as
    // well. A root entry takes 32 bytes, so 14 sectors of 512 hold 224. The cluster count is the
    // highest cluster number plus one, 2849 for a last cluster of 2848.
    std::string expected = "  Laufwerk-Daten           : Disk C\n  " + std::string() +
                           "═════════════════════════════════\n"
                           "  Directory-Start Sektor __: " + std::to_string(l.rootStart) + "\n" +
                           "  Directory-Größe Sektoren : " + std::to_string(l.rootSectors) + "\n" +
                           "  Root-Dir.-Einträge max. _: " + std::to_string(l.rootSectors * l.sectorSize / 32) + "\n" +
                           "  FAT-Start Sektor ________: " + std::to_string(l.fatStart) + "\n" +
                           "  Anzahl FAT ______________: " + std::to_string(l.fats) + "\n" +
                           "  Sektoren per FAT ________: " + std::to_string(l.fatSectors) + "\n" +
                           "  Datenbereich ab Sektor __: " + std::to_string(l.clusterArea) + "\n" +
                           "  Anzahl Cluster __________: " + std::to_string(l.lastCluster + 1) + "\n" +
                           "  Sektoren per Cluster ____: " + std::to_string(l.sectorsPerCluster) + "\n" +
                           "  Gesamtanzahl Sektoren ___: " + std::to_string(l.totalSectors) + "\n" +
                           "  Bytes per Sektor ________: " + std::to_string(l.sectorSize) + "\n" +
                           "  Media-Deskriptor ________: " + media + "\n";
    EXPECT_NE(outcome.output.find(expected), std::string::npos) << outcome.output;
}

// The hits at 2 and 3 share a byte, so after a hit the search has to go on one byte further and
// not behind the match. The positions are kept in a vector, so a missing, doubled or misplaced one
// shows.
TEST_P(ScanVolume, OverlappingHitsAreAllFound) {
    auto outcome = Scan({"/n", "/z", "C", "QQ"});
    std::vector<std::string> positions;
    for (const std::string& line : Lines(outcome.output))
        if (line.rfind("Position    : ", 0) == 0) positions.push_back(line.substr(14, 8));
    EXPECT_EQ(positions, (std::vector<std::string>{Padded(2), Padded(3)})) << outcome.output;
    EXPECT_NE(outcome.output.find("Gefunden in : \\QQ.TXT"), std::string::npos);
}

// With /u every cluster that no chain holds is free, and so is every subdirectory cluster,
// whose entry the walk cleared.
TEST_P(ScanVolume, FreeClustersAndSubdirectoryClustersAreListed) {
    // Starts with every cluster, takes out those in the chains that fsstat lists, then puts those
    // of the subdirectories back. The order matters: subdirectories have chains of their own, and
    // the first loop removes them.
    std::set<long> expected;
    for (long c = 2; c <= layout_.lastCluster; ++c) expected.insert(c);
    std::regex chain("^(\\d+)-(\\d+) \\(\\d+\\) ->");
    for (const std::string& line : Lines(fsstat_.substr(fsstat_.find("FAT CONTENTS")))) {
        std::smatch m;
        if (!std::regex_search(line, m, chain)) continue;
        // fsstat lists chains as ranges of sectors, such as "38-39 (2) -> EOF". Stepping by whole
        // clusters turns a range into one number per cluster.
        for (long s = std::stol(m[1]); s <= std::stol(m[2]); s += layout_.sectorsPerCluster)
            expected.erase((s - layout_.clusterArea) / layout_.sectorsPerCluster + 2);
    }
    for (const std::string& line : Lines(Capture("fls -r -D " + image_, directory_))) {
        std::smatch m;
        if (!std::regex_search(line, m, std::regex("d/d (\\d+):"))) continue;
        std::string stat = Capture("istat " + image_ + " " + std::string(m[1]), directory_);
        std::istringstream list(stat.substr(stat.find("Sectors:") + 8));
        for (long s; list >> s;) expected.insert((s - layout_.clusterArea) / layout_.sectorsPerCluster + 2);
    }
    auto outcome = Scan({"/u", "/i", "/n", "/z", "C", "nichtvorhanden"});
    std::set<long> listed;
    std::regex free("^Cluster : +(\\d+) / Sektoren : +\\d+- +\\d+   >> ist FREI$");
    for (const std::string& line : Lines(outcome.output)) {
        std::smatch m;
        // The whole line has to match, so clusters that are listed with another remark are not
        // counted as free.
        if (std::regex_match(line, m, free)) listed.insert(std::stol(m[1]));
    }
    // Comparing whole sets catches both a free cluster left out and one in use that is called
    // free.
    EXPECT_EQ(listed, expected);
}

// The values go through Fixture to the volume script, so a new kind has to be known there as well.
INSTANTIATE_TEST_SUITE_P(Fat, ScanVolume, ::testing::Values("12", "16", "12-8MB"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             // GoogleTest allows letters, digits and underscores in these names,
                             // so the hyphen in "12-8MB" makes a name of its own necessary.
                             return info.param == "12-8MB" ? std::string("Fat12Above4080Sectors") : "Fat" + info.param;
                         });

}  // namespace
}  // namespace yal
