/*
 * Checks how boot sector fields, table entries and cluster chains are decoded, using small volumes
 * built in memory. Most tests take a VolumeBuilder image, patch single fields or entries, and pass
 * it to AllocationTable or DecodeBootSector directly, or as a disk to Volume::Load. The expected
 * numbers follow from the layout of that image, so a change to the builder's defaults shifts them.
 */
#include <gtest/gtest.h>

#include "disk/fat/allocation_table.hpp"
#include "disk/fat/testing/memory_volume.hpp"
#include "disk/fat/volume.hpp"
#include "disk/fat/volume_parameters.hpp"
#include "platform/cp437.hpp"

namespace yal::fat {
namespace {

TEST(AllocationTable, TwelveBitEntriesAreWidenedAndClearedAlone) {
    // Entries 2..5 packed: 2 = FF7h (bad), 3 = FF8h, 4 = FF0h, 5 = 123h.
    testing::VolumeBuilder builder(64);
    // Entry n starts at byte n * 3 / 2, so entry 2 fills byte 3 and the low half of byte 4, and
    // entry 3 the high half of byte 4 and byte 5. Values from FF0h up come back as FFF0h and
    // above, so that one set of markers serves both widths; 123h stays as it is.
    builder.SetEntry(2, 0xFF7);
    builder.SetEntry(3, 0xFF8);
    builder.SetEntry(4, 0xFF0);
    builder.SetEntry(5, 0x123);
    builder.SetEntry(6, 0xFF6);
    // The table follows the one reserved sector, so it is the second 512 bytes of the image.
    std::vector<std::uint8_t> bytes(builder.bytes().begin() + 512, builder.bytes().begin() + 1024);
    AllocationTable table(EntryWidth::Bits12, bytes);
    EXPECT_EQ(table.Entry(2), entry::Bad);
    EXPECT_EQ(table.Entry(3), 0xFFF8);
    EXPECT_EQ(table.Entry(4), entry::FirstReserved);
    EXPECT_EQ(table.Entry(5), 0x123);
    EXPECT_EQ(table.Entry(6), entry::LastReserved);
    // Byte 4 holds Fh of entry 2 and 8h of entry 3; clearing the whole byte would turn FF7h into
    // 0F7h.
    table.Clear(3);  // odd entry: shares a byte with entry 2
    table.Clear(4);  // even entry: shares a byte with entry 5
    EXPECT_EQ(table.Entry(2), entry::Bad);
    EXPECT_EQ(table.Entry(3), 0);
    EXPECT_EQ(table.Entry(4), 0);
    EXPECT_EQ(table.Entry(5), 0x123);
    EXPECT_EQ(table.Entry(100000), 0) << "beyond the loaded table";
}

TEST(AllocationTable, SixteenBitEntries) {
    // Little-endian pairs, counted from entry 0: entry 2 sits at byte 4 as 34h 12h, and entry 3 at
    // byte 6 is already FFF7h and needs no widening.
    AllocationTable table(EntryWidth::Bits16, {0xF8, 0xFF, 0xFF, 0xFF, 0x34, 0x12, 0xF7, 0xFF});
    EXPECT_EQ(table.Entry(2), 0x1234);
    EXPECT_EQ(table.Entry(3), entry::Bad);
    table.Clear(2);
    EXPECT_EQ(table.Entry(2), 0);
    EXPECT_EQ(table.Entry(3), entry::Bad);
}

// Both sides of the limit are covered: 3 + 4084 sectors give 4084 clusters and 12 bits, one sector
// more gives 16 bits. Cluster size counts as much as volume size: 70000 sectors make 69997 / 64 =
// 1093 clusters or 69997 / 4 = 17499.
TEST(VolumeParameters, EntryWidthIsChosenByTheNumberOfClusters) {
    // One reserved sector, one table sector and one root sector: the data area starts at 3.
    struct Case {
        std::uint32_t totalSectors;
        std::uint8_t sectorsPerCluster;
        EntryWidth width;
    } cases[] = {{2880, 1, EntryWidth::Bits12},     {3 + 4084, 1, EntryWidth::Bits12},
                 {3 + 4085, 1, EntryWidth::Bits16}, {16384, 8, EntryWidth::Bits12},  // 8 MB: far more than 4080 sectors
                 {70000, 64, EntryWidth::Bits12},   {70000, 4, EntryWidth::Bits16}};
    for (const Case& c : cases) {
        testing::VolumeBuilder builder(64);
        builder.bytes()[13] = c.sectorsPerCluster;
        // The small total has 16 bits, so 70000 goes into the 32-bit field, which counts only
        // while the small one is 0.
        builder.Put16(19, c.totalSectors < 65536 ? static_cast<std::uint16_t>(c.totalSectors) : 0);
        builder.Put32(32, c.totalSectors < 65536 ? 0 : c.totalSectors);
        VolumeParameters p = DecodeBootSector(builder.bytes());
        EXPECT_EQ(p.TotalSectors(), c.totalSectors);
        EXPECT_EQ(p.Width(), c.width) << c.totalSectors << " sectors, " << int(c.sectorsPerCluster) << " a cluster";
    }
}

TEST(VolumeParameters, DerivedValuesOfADiskette) {
    // The layout of a 1.44 MB diskette as FORMAT makes it.
    testing::VolumeBuilder builder(2880, 9, 224);
    // The second table moves the root to 1 + 2 * 9 = 19. Its 224 entries of 32 bytes fill 7168 /
    // 512 = 14 sectors, so the data begins at 33.
    builder.bytes()[16] = 2;
    VolumeParameters p = DecodeBootSector(builder.bytes());
    EXPECT_EQ(p.RootStart(), 19u);
    EXPECT_EQ(p.RootSectors(), 14u);
    EXPECT_EQ(p.DataStart(), 33u);
    // 2880 - 33 = 2847 clusters of one sector, numbered from 2, make 2849 the first number past
    // the last cluster.
    EXPECT_EQ(p.ClusterLimit(), 2849);
    EXPECT_EQ(p.EntriesPerCluster(), 16u);
    EXPECT_EQ(p.FirstSectorOfCluster(2), 33u);
    EXPECT_EQ(p.LastSectorOfCluster(10), 41u);
    EXPECT_TRUE(CheckScannable(p).ok());
}

// Each image is damaged in one respect, and comparing the message proves that the intended check
// refused it, not an earlier one.
TEST(VolumeParameters, BootSectorsThatCannotBeScanned) {
    testing::VolumeBuilder noSectorSize;
    noSectorSize.Put16(11, 0);
    testing::VolumeBuilder noClusterSize;
    noClusterSize.bytes()[13] = 0;
    testing::VolumeBuilder tooShort;
    tooShort.Put16(19, 2);  // ends before its own data area
    testing::VolumeBuilder tooManyClusters;
    tooManyClusters.Put16(19, 0);
    tooManyClusters.Put32(32, 0x00FFFFFF);
    testing::VolumeBuilder oddSectorSize;
    oddSectorSize.Put16(11, 1000);
    testing::VolumeBuilder noTable;
    noTable.bytes()[16] = 0;
    // A 16-bit table size of 0 would also count as having no table, so the expected message
    // requires the FAT32 check to come first.
    testing::VolumeBuilder fat32;  // the 16-bit table size 0, the 32-bit one at offset 36
    fat32.Put16(22, 0);
    fat32.Put32(36, 1);
    struct Case {
        testing::VolumeBuilder* builder;
        const char* message;
    } cases[] = {{&noSectorSize, "Ungültiger Bootsektor: 0 Bytes pro Sektor"},
                 {&noClusterSize, "Ungültiger Bootsektor: 0 Sektoren pro Cluster"},
                 {&tooShort, "Ungültiger Bootsektor: Datenbereich hinter dem Ende der Disk"},
                 {&tooManyClusters, "Zu viele Cluster für eine FAT12- oder FAT16-Disk"},
                 {&fat32, "Keine FAT12- oder FAT16-Disk: FAT32"},
                 {&oddSectorSize, "Ungültiger Bootsektor: 1000 Bytes pro Sektor"},
                 {&noTable, "Ungültiger Bootsektor: keine FAT"}};
    for (const Case& c : cases) {
        Status status = CheckScannable(DecodeBootSector(c.builder->bytes()));
        ASSERT_FALSE(status.ok()) << c.message;
        EXPECT_EQ(status.error().message, Cp437(c.message));
    }
}

TEST(Volume, LoadsTheFirstTableAndTakesItsMemory) {
    testing::VolumeBuilder builder(64);
    builder.Chain({2, 3, 7});
    auto disk = builder.Disk();
    WorkingMemory memory(1 << 20);
    auto volume = Volume::Load(disk, 0, memory);
    ASSERT_TRUE(volume.ok()) << volume.error().message;
    EXPECT_EQ(volume->table().Entry(2), 3);
    EXPECT_EQ(volume->NextInChain(3), 7u);
    EXPECT_EQ(volume->NextInChain(7), 0u);
    EXPECT_EQ(volume->currentBuffer().size(), 512u);
    EXPECT_LT(memory.Free(), 1u << 20);

    // Load asks for 512 table bytes and two cluster buffers of 512, 1536 in all, so a budget of
    // 100 is refused.
    WorkingMemory tiny(100);
    auto starved = Volume::Load(disk, 0, tiny);
    ASSERT_FALSE(starved.ok());
    EXPECT_EQ(starved.error().message, "Zu wenig Arbeitsspeicher");
}

// The boot sector is read before its fields are known, so its form depends on the DOS version
// alone, Packet from 4 on. Later reads go by the small total: 0 means Packet, whatever the
// version.
TEST(Volume, ReadFormsFollowTheDosVersionAndTheSmallTotalField) {
    using platform::AbsoluteForm;
    struct Case {
        int dosMajorVersion;
        bool largeField;
        AbsoluteForm boot;
        AbsoluteForm later;
    } cases[] = {{3, false, AbsoluteForm::Small, AbsoluteForm::Small},
                 {4, false, AbsoluteForm::Packet, AbsoluteForm::Small},
                 {3, true, AbsoluteForm::Small, AbsoluteForm::Packet},
                 {6, true, AbsoluteForm::Packet, AbsoluteForm::Packet}};
    for (const Case& c : cases) {
        testing::VolumeBuilder builder(64);
        if (c.largeField) {
            builder.Put16(19, 0);
            builder.Put32(32, 64);
        }
        auto disk = builder.Disk();
        disk.dosMajorVersion = c.dosMajorVersion;
        WorkingMemory memory(1 << 20);
        auto volume = Volume::Load(disk, 0, memory);
        ASSERT_TRUE(volume.ok());
        // Adds a cluster read to the boot and table reads of Load, so the last form recorded is
        // that of a later read.
        ASSERT_TRUE(volume->ReadCluster(2, volume->currentBuffer()));
        ASSERT_GE(disk.forms.size(), 3u);
        EXPECT_EQ(disk.forms.front(), c.boot) << c.dosMajorVersion;
        EXPECT_EQ(disk.forms.back(), c.later) << c.largeField;
    }
}

TEST(Volume, UnreadableDriveIsAnError) {
    // An empty image has no sector 0, so Load gives up at its first read, before it takes any
    // memory.
    testing::MemoryDisk disk({}, 512);
    WorkingMemory memory(1 << 20);
    auto volume = Volume::Load(disk, 0, memory);
    ASSERT_FALSE(volume.ok());
    EXPECT_NE(volume.error().message.find("nicht lesbar"), std::string::npos);
}

TEST(Volume, NextInChainEndsAtEveryValueThatNamesNoCluster) {
    testing::VolumeBuilder builder(64);  // clusters 2 .. 62
    // 0 and 1 lie below the first cluster number, FF3h and FF7h are widened and stop at the
    // reserved limit, and 63 equals ClusterLimit(), (64 - 3) / 1 + 2.
    builder.SetEntry(2, 0);
    builder.SetEntry(3, 1);
    builder.SetEntry(4, 0xFF3);  // reserved
    builder.SetEntry(5, 0xFF7);  // bad
    builder.SetEntry(6, 63);     // beyond the last cluster
    builder.SetEntry(7, 8);
    auto disk = builder.Disk();
    WorkingMemory memory(1 << 20);
    auto volume = Volume::Load(disk, 0, memory);
    ASSERT_TRUE(volume.ok());
    for (std::uint32_t n = 2; n <= 6; ++n) EXPECT_EQ(volume->NextInChain(n), 0u) << n;
    EXPECT_EQ(volume->NextInChain(7), 8u);
}

}  // namespace
}  // namespace yal::fat
