/*
 * Checks BuildMap and EntryName on volumes built in memory, some of them deliberately damaged.
 * Walk loads a volume and builds its map, leaving the volume, the map and the observer's record in
 * a Walked for the test to examine. The helpers follow the map's index-linked lists, so the names
 * they return come in list order, the reverse of the order on disk. The expected counts follow
 * from 512-byte clusters, which hold 16 entries each.
 */
#include "disk/fat/directory_walk.hpp"

#include <gtest/gtest.h>

#include "disk/fat/testing/memory_volume.hpp"

namespace yal::fat {
namespace {

using testing::VolumeBuilder;

constexpr std::uint8_t kFile = 0x20;
constexpr std::uint8_t kDir = 0x10;

// Keeps copies of the entries in the order they were reported, which is the order of the walk and
// not that of the map's lists.
class RecordingObserver : public WalkObserver {
public:
    void EntryFound(const WalkEntry& entry) override { entries.push_back(entry); }
    void PieceDone() override { ++pieces; }
    std::vector<WalkEntry> entries;
    int pieces = 0;
};

// The names of a list, in list order.
std::vector<std::string> FileNames(const DirectoryMap& map, std::int32_t node) {
    std::vector<std::string> names;
    for (std::int32_t f = map.node(node).firstFile; f != kNone; f = map.file(f).next) names.push_back(map.file(f).name);
    return names;
}
std::vector<std::string> SubdirectoryNames(const DirectoryMap& map, std::int32_t node) {
    std::vector<std::string> names;
    for (std::int32_t d = map.node(node).firstSubdirectory; d != kNone; d = map.node(d).nextSibling)
        names.push_back(map.node(d).name);
    return names;
}
// Returns kNone when there is no such name, which must not be passed on to map.node(). The name
// includes the leading backslash.
std::int32_t Subdirectory(const DirectoryMap& map, std::int32_t node, const std::string& name) {
    for (std::int32_t d = map.node(node).firstSubdirectory; d != kNone; d = map.node(d).nextSibling)
        if (map.node(d).name == name) return d;
    return kNone;
}

// Every slot of the directory cluster holds a file, so that the walk must go on along the
// chain: no end mark stops it.
void FillWithFiles(VolumeBuilder& builder, std::uint32_t cluster, char tag) {
    // 16 entries of 32 bytes fill the 512-byte cluster exactly. The tag and the slot letter make
    // the names distinct, as in FXA.DAT and FYA.DAT.
    for (int slot = 0; slot < 16; ++slot) {
        std::string name = std::string("F") + tag + static_cast<char>('A' + slot) + "     DAT";
        builder.DirEntry(cluster, static_cast<std::size_t>(slot), name, kFile, 0, 1);
    }
}

struct Walked {
    std::optional<Volume> volume;
    std::optional<DirectoryMap> map;
    RecordingObserver observer;
};

// The ASSERT macros leave only this function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE
// to keep from using an empty map.
void Walk(const VolumeBuilder& builder, Walked& walked, std::uint64_t budget = 1 << 20) {
    static std::vector<std::unique_ptr<testing::MemoryDisk>> disks;  // outlive the volumes
    // Held through unique_ptr, so that a disk keeps its address when the vector grows.
    disks.push_back(std::make_unique<testing::MemoryDisk>(builder.Disk()));
    WorkingMemory memory(budget);
    auto volume = Volume::Load(*disks.back(), 0, memory);
    ASSERT_TRUE(volume.ok()) << volume.error().message;
    walked.volume.emplace(std::move(*volume));
    auto map = BuildMap(*walked.volume, memory, walked.observer);
    ASSERT_TRUE(map.ok()) << map.error().message;
    walked.map.emplace(std::move(*map));
}

TEST(DirectoryWalk, BuildsTheTreeInReverseDirectoryOrderAndClearsDirectoryClusters) {
    VolumeBuilder b(64);
    // The volume label yields neither a record nor a report, but it still uses up entry number 1.
    b.RootEntry(0, "DISKNAME   ", 0x08, 0);
    b.RootEntry(1, "SUB        ", kDir, 2);
    b.RootEntry(2, "A       TXT", kFile, 4, 100);
    b.RootEntry(3, "\xE5OLD    TXT", kFile, 5, 700);
    b.RootEntry(4, "B          ", kFile, 6, 10);
    b.RootEntry(5, "EMPTY      ", kDir, 9);
    b.Chain({9});
    b.DirEntry(9, 0, ".          ", kDir, 9);
    b.DirEntry(9, 1, "..         ", kDir, 0);
    // SUB spans two clusters. The first has no unused slot, since an end mark there would keep the
    // walk from reaching C.DAT in cluster 3.
    b.Chain({2, 3});
    b.DirEntry(2, 0, ".          ", kDir, 2);
    b.DirEntry(2, 1, "..         ", kDir, 0);
    b.DirEntry(2, 2, "INNER      ", kDir, 7);
    // These carry the directory attribute but are deleted, so they are expected among SUB's files
    // and not among its subdirectories.
    for (int slot = 3; slot < 16; ++slot) b.DirEntry(2, static_cast<std::size_t>(slot), "\xE5GONE   DAT", kDir, 0);
    b.DirEntry(3, 0, "C       DAT", kFile, 8, 5);
    b.Chain({7});
    b.DirEntry(7, 0, ".          ", kDir, 7);
    b.DirEntry(7, 1, "..         ", kDir, 2);
    b.DirEntry(7, 2, "I       TXT", kFile, 0, 0);
    b.Chain({4});
    Walked w;
    ASSERT_NO_FATAL_FAILURE(Walk(b, w));
    const DirectoryMap& map = *w.map;

    EXPECT_EQ(FileNames(map, DirectoryMap::kRoot), (std::vector<std::string>{"B", "\xE5OLD.TXT", "A.TXT"}));
    EXPECT_EQ(SubdirectoryNames(map, DirectoryMap::kRoot), (std::vector<std::string>{"\\EMPTY", "\\SUB"}));
    std::int32_t sub = Subdirectory(map, DirectoryMap::kRoot, "\\SUB");
    EXPECT_EQ(FileNames(map, sub).front(), "C.DAT");
    EXPECT_EQ(FileNames(map, sub).size(), 14u) << "13 deleted entries, attribute or not, and C.DAT";
    std::int32_t empty = Subdirectory(map, DirectoryMap::kRoot, "\\EMPTY");
    EXPECT_TRUE(FileNames(map, empty).empty()) << ". and .. add nothing";
    EXPECT_EQ(map.node(empty).firstSubdirectory, kNone);

    // The cluster list: found-in is the root piece's sector offset or the directory's cluster.
    const auto& e = w.observer.entries;
    // The root reports 5 of its 6 entries, SUB reports INNER, 13 deleted entries and C.DAT, and
    // INNER reports its one file.
    ASSERT_EQ(e.size(), 5u + 15u + 1u);
    EXPECT_EQ(e[0].kind, WalkEntryKind::Directory);
    EXPECT_EQ(e[0].name, "\\SUB");
    EXPECT_EQ(e[0].foundIn, 0u);
    EXPECT_EQ(e[0].entryNumber, 2u);
    EXPECT_EQ(e[2].kind, WalkEntryKind::Deleted);
    EXPECT_EQ(e[2].size, 700u);
    EXPECT_EQ(e[3].kind, WalkEntryKind::File);
    // EMPTY is walked before SUB, being first in the list, but reports nothing, so SUB's first
    // entry follows the root's five directly.
    EXPECT_EQ(e[5].name, "\\INNER");
    EXPECT_EQ(e[5].foundIn, 2u);
    EXPECT_EQ(e[5].entryNumber, 3u);
    EXPECT_EQ(e[19].name, "C.DAT");
    EXPECT_EQ(e[19].foundIn, 3u);
    EXPECT_EQ(e[19].entryNumber, 1u);
    EXPECT_EQ(e[20].name, "I.TXT") << "a subdirectory is walked when its parent is finished";
    EXPECT_EQ(e[20].foundIn, 7u);

    for (std::uint32_t cluster : {2u, 3u, 7u, 9u}) EXPECT_EQ(w.volume->table().Entry(cluster), 0) << cluster;
    // The 12-bit end mark FFFh in the image is expected back from the table as FFFFh.
    EXPECT_EQ(w.volume->table().Entry(4), 0xFFFF) << "file clusters stay";
}

TEST(DirectoryWalk, AFullRootIsReadToItsLastSectorAndNoFurther) {
    // 32 entries of 32 bytes take 1024 bytes, and a piece is as long as a cluster, here one
    // sector.
    VolumeBuilder b(64, 1, 32);  // two root sectors, read as two pieces of one sector
    for (int slot = 0; slot < 32; ++slot)
        b.Entry(b.RootStart() * 512, static_cast<std::size_t>(slot), std::string("R") + static_cast<char>('A' + slot / 26) +
                                                                          static_cast<char>('A' + slot % 26) + "     TXT",
                kFile, 0, 1);
    // Lies directly behind the root's last sector. With no end mark in the full root, only the
    // sector count keeps this entry out.
    b.Entry(b.DataStart() * 512, 0, "BEYOND  TXT", kFile, 0, 1);
    Walked w;
    ASSERT_NO_FATAL_FAILURE(Walk(b, w));
    EXPECT_EQ(w.observer.entries.size(), 32u);
    EXPECT_EQ(w.observer.entries[16].foundIn, 1u);
    // Entry numbers start again at 1 in each piece; foundIn tells the pieces apart.
    EXPECT_EQ(w.observer.entries[16].entryNumber, 1u);
    EXPECT_EQ(w.observer.pieces, 2);
}

TEST(DirectoryWalk, DamagedChainsEndWithoutRunningAway) {
    struct Case {
        const char* what;
        std::uint16_t secondEntry;  // the table entry of the subdirectory's first cluster
        std::size_t files;
    } cases[] = {
        {"free", 0, 16}, {"cluster 1", 1, 16}, {"reserved", 0xFF2, 16}, {"bad", 0xFF7, 16},
        {"beyond the last cluster", 63, 16}, {"loop back to itself", 2, 16}, {"on to a second cluster", 3, 32},
    };
    for (const Case& c : cases) {
        VolumeBuilder b(64);
        b.RootEntry(0, "SUB        ", kDir, 2);
        // The second cluster is filled in every case, so that following a chain wrongly would show
        // up as 32 files instead of 16.
        FillWithFiles(b, 2, 'X');
        FillWithFiles(b, 3, 'Y');
        b.SetEntry(2, c.secondEntry);
        // In the last case the walk goes from 2 to 3 and back to 2, where it must stop with 2 * 16
        // = 32 files.
        b.SetEntry(3, 2);  // the second cluster loops back to the first
        Walked w;
        ASSERT_NO_FATAL_FAILURE(Walk(b, w));
        std::int32_t sub = Subdirectory(*w.map, DirectoryMap::kRoot, "\\SUB");
        EXPECT_EQ(FileNames(*w.map, sub).size(), c.files) << c.what;
    }
}

TEST(DirectoryWalk, DirectoriesThatContainTheirAncestorsAreReadOnce) {
    VolumeBuilder b(64);
    b.RootEntry(0, "TOP        ", kDir, 2);
    b.Chain({2});
    // SELF and UP name TOP's own cluster, which has already been read when they are walked, and
    // ROOT names cluster 0, which is no data cluster. All three still get a node, but stay empty.
    b.DirEntry(2, 0, "SELF       ", kDir, 2);
    b.DirEntry(2, 1, "DOWN       ", kDir, 3);
    b.DirEntry(2, 2, "ROOT       ", kDir, 0);
    b.DirEntry(2, 3, "T       TXT", kFile, 0, 1);
    b.Chain({3});
    b.DirEntry(3, 0, "UP         ", kDir, 2);
    b.DirEntry(3, 1, "U       TXT", kFile, 0, 1);
    Walked w;
    ASSERT_NO_FATAL_FAILURE(Walk(b, w));
    // TOP from the root, four entries from cluster 2 and two from cluster 3; reading either
    // cluster twice would add more.
    EXPECT_EQ(w.observer.entries.size(), 7u);
    std::int32_t top = Subdirectory(*w.map, DirectoryMap::kRoot, "\\TOP");
    std::int32_t self = Subdirectory(*w.map, top, "\\SELF");
    ASSERT_NE(self, kNone);
    EXPECT_TRUE(FileNames(*w.map, self).empty());
    EXPECT_EQ(w.map->node(self).firstSubdirectory, kNone);
}

TEST(DirectoryWalk, DeepNestingNeedsNoDeepRecursion) {
    // 4000 - 11 = 3989 data clusters keep the volume below the 4085 that would make it 16-bit.
    // Nine table sectors hold 4608 / 1.5 = 3072 entries, enough for cluster 3000.
    VolumeBuilder b(4000, 9);  // FAT12
    b.RootEntry(0, "D          ", kDir, 2);
    for (std::uint32_t cluster = 2; cluster < 3000; ++cluster) {
        b.Chain({cluster});
        // The last directory written names cluster 3000, which stays zeroed, so its first byte is
        // an end mark and the nesting stops there.
        b.DirEntry(cluster, 0, "D          ", kDir, static_cast<std::uint16_t>(cluster + 1));
    }
    Walked w;
    ASSERT_NO_FATAL_FAILURE(Walk(b, w));
    // The root, the D in the root and one D from each of the clusters 2 to 2999: 1 + 1 + 2998.
    EXPECT_EQ(w.map->NodeCount(), 3000u);
}

TEST(DirectoryWalk, RunningOutOfMemoryIsReported) {
    VolumeBuilder b(64);
    b.RootEntry(0, "SUB        ", kDir, 2);
    FillWithFiles(b, 2, 'X');
    b.Chain({2});
    testing::MemoryDisk disk = b.Disk();
    // Once loading has used its 3 * 512 bytes, SUB takes 28 and three files take 3 * 23 = 69, so
    // the fourth of the 16 files is refused.
    WorkingMemory memory(512 * 3 + 28 + 23 * 3);  // the table piece, two buffers, a few entries
    auto volume = Volume::Load(disk, 0, memory);
    ASSERT_TRUE(volume.ok()) << volume.error().message;
    RecordingObserver observer;
    auto map = BuildMap(*volume, memory, observer);
    ASSERT_FALSE(map.ok());
    EXPECT_EQ(map.error().message, "Zu wenig Arbeitsspeicher");
}

TEST(EntryName, TrimsBothPartsAndJoinsThemWithADot) {
    struct Case {
        const char* raw;
        // Blanks inside a part stay: " A B    " becomes "A B". The E5h of a deleted entry is kept
        // as well.
        const char* name;
    } cases[] = {{"COMMAND COM", "COMMAND.COM"}, {"README     ", "README"}, {" A B    C  ", "A B.C"},
                 {"\xE5" "LD     TXT", "\xE5" "LD.TXT"}};
    for (const Case& c : cases) {
        // EntryName looks at the first 11 bytes only, so the rest of the entry may stay zero.
        std::vector<std::uint8_t> entry(32, 0);
        std::memcpy(entry.data(), c.raw, 11);
        EXPECT_EQ(EntryName(entry), c.name);
    }
}

}  // namespace
}  // namespace yal::fat
