/*
 * Checks sector access to FAT diskette images, by logical sector number and by BIOS cylinder, head
 * and sector. Each test makes a 1.44 MB image with mkfs.fat, names it in a YAL_DISK or
 * YAL_BIOSDISK variable and only then makes the services. Results are compared with the image file
 * as the host reads it, at byte offset sector × 512. The image has 2880 sectors, so 2879 is the
 * last valid number and 2880 the first that must be refused.
 */
#include "platform/disk/disk_services.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <vector>

#include "platform/testing/program_run.hpp"

namespace yal::platform {
namespace {

// Owns the directory for the images, so each test works on files of its own.
class DiskServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so the tests may rely on the tool.
        if (!testing::ToolAvailable("mkfs.fat")) GTEST_SKIP() << "mkfs.fat (dosfstools) is not installed";
    }
    // A 1.44 MB diskette image made by mkfs.fat with the given options.
    std::string Diskette(const std::string& name, const std::string& options) {
        // With -C mkfs.fat creates the file itself and refuses one that exists, so a name can be
        // used once per test. The 1440 blocks of 1024 bytes make 2880 sectors of 512.
        std::string path = (directory_ / name).string();
        EXPECT_EQ(testing::RunShell("mkfs.fat -C " + options + " " + path + " 1440 >/dev/null 2>&1"), 0);
        return path;
    }
    testing::TemporaryDirectory directory_;
};

TEST_F(DiskServicesTest, DisketteImageAsLogicalAndBiosDrive) {
    // The options fix the layout the numbers below are worked out from: two tables, one sector per
    // cluster and 224 root entries of 32 bytes, which fill 14 sectors.
    std::string image = Diskette("a.img", "-F 12 -I -f 2 -r 224 -s 1");
    testing::EnvironmentVariable logical("YAL_DISK_A", image);
    // The same image serves as logical drive A and as BIOS drive 0, so both ways of access can be
    // compared with one file.
    testing::EnvironmentVariable bios("YAL_BIOSDISK_0", image);
    auto disks = MakeHostDiskServices();

    AllocationInformation info = disks->GetAllocationInformation(0);
    EXPECT_EQ(info.al, 1);
    EXPECT_EQ(info.cx, 512);
    EXPECT_EQ(info.dx, 2847);  // 2880 - 1 reserved - 2 × 9 table - 14 root sectors
    // Drive 1 is B, which has no image.
    EXPECT_EQ(disks->GetAllocationInformation(1).al, 0xFF);

    std::string bytes = testing::ReadHostFile(image);
    std::vector<std::uint8_t> sector(512);
    // Sector 19 is the first of the root directory, after 1 reserved sector and 2 × 9 table
    // sectors.
    ASSERT_TRUE(disks->ReadLogicalSectors(0, AbsoluteForm::Small, 19, 1, sector));
    EXPECT_EQ(std::string(sector.begin(), sector.end()), bytes.substr(19 * 512, 512));
    EXPECT_FALSE(disks->ReadLogicalSectors(0, AbsoluteForm::Packet, 2880, 1, sector));

    auto registers = disks->GetDriveParameters(0);
    ASSERT_TRUE(registers);
    // Heads and cylinders count from 0, so their highest numbers 1 and 79 mean 2 and 80; sectors
    // count from 1, so 18 is also their number. 80 × 2 × 18 gives the 2880 sectors.
    EXPECT_EQ(registers->dh, 1);
    EXPECT_EQ(registers->cl, 18);
    EXPECT_EQ(registers->ch, 79);
    // Cylinder 1, head 1, sector 1 is sector 18 × 2 + 18 = 54.
    ASSERT_TRUE(disks->ReadBiosSector(0, 1, 1, 1, sector));
    EXPECT_EQ(std::string(sector.begin(), sector.end()), bytes.substr(54 * 512, 512));
    // Sector 19 does not exist on a track of 18, although the image has data after that track.
    EXPECT_FALSE(disks->ReadBiosSector(0, 0, 0, 19, sector));
    EXPECT_FALSE(disks->GetDriveParameters(1));
}

TEST_F(DiskServicesTest, WritesChangeOnlyTheirSectorAndNeverGrowTheImage) {
    std::string image = Diskette("b.img", "-F 12 -I");
    testing::EnvironmentVariable logical("YAL_DISK_B", image);
    auto disks = MakeHostDiskServices();
    std::string before = testing::ReadHostFile(image);
    std::vector<std::uint8_t> sector(512, 0xAB);
    ASSERT_TRUE(disks->WriteLogicalSectors(1, AbsoluteForm::Small, 100, 1, sector));
    // Read without a Flush, so the write must be visible in the file as soon as the call returns.
    std::string after = testing::ReadHostFile(image);
    EXPECT_EQ(after.substr(100 * 512, 512), std::string(512, '\xAB'));
    EXPECT_EQ(after.substr(0, 100 * 512), before.substr(0, 100 * 512));
    // Compares everything up to the end of the file, so a changed length would show as well.
    EXPECT_EQ(after.substr(101 * 512), before.substr(101 * 512));
    EXPECT_FALSE(disks->WriteLogicalSectors(1, AbsoluteForm::Small, 2880, 1, sector));  // never grows the image
}

TEST_F(DiskServicesTest, SectorsOfOneTrackWrittenInOneCall) {
    std::string image = Diskette("t.img", "-F 12 -I");
    testing::EnvironmentVariable bios("YAL_BIOSDISK_1", image);
    auto disks = MakeHostDiskServices();
    std::string before = testing::ReadHostFile(image);
    std::vector<std::uint8_t> sectors(3 * 512);
    // Fills the three sectors with 1, 2 and 3, so that a wrong order or a sector written twice is
    // noticed.
    for (std::size_t i = 0; i < sectors.size(); ++i) sectors[i] = static_cast<std::uint8_t>(i / 512 + 1);
    // Cylinder 2, head 1, sectors 16 to 18: the last three of the track, 2 × 36 + 18 + 15 = 105.
    ASSERT_TRUE(disks->WriteBiosSectors(1, 2, 1, 16, 3, sectors));
    std::string after = testing::ReadHostFile(image);
    EXPECT_EQ(after.substr(105 * 512, 3 * 512), std::string(sectors.begin(), sectors.end()));
    EXPECT_EQ(after.substr(0, 105 * 512), before.substr(0, 105 * 512));
    EXPECT_EQ(after.substr(108 * 512), before.substr(108 * 512));
    // Sectors 17 to 19 would run one past the track of 18; the call must fail rather than go on to
    // the next track.
    EXPECT_FALSE(disks->WriteBiosSectors(1, 2, 1, 17, 3, sectors));  // past the end of the track
    // Three sectors need 1536 bytes and the span holds 1024.
    EXPECT_FALSE(disks->WriteBiosSectors(1, 2, 1, 1, 3, std::span(sectors).first(1024)));  // buffer too small
}

TEST_F(DiskServicesTest, WriteBackKeepsTheImageOpenUntilFlushAndRefusesReadOnlyImages) {
    std::string image = Diskette("c.img", "-F 12 -I");
    testing::EnvironmentVariable logical("YAL_DISK_C", image);
    auto disks = MakeHostDiskServices();
    std::vector<std::uint8_t> read(512);
    // This read comes first on purpose: the writes below then hit sectors already held in memory,
    // and a stale copy of them would show in the later read of 205.
    ASSERT_TRUE(disks->ReadLogicalSectors(2, AbsoluteForm::Small, 199, 1, read));  // sectors 200-209 are read ahead
    std::vector<std::uint8_t> sector(512, 0x5A);
    for (std::uint32_t number = 200; number < 210; ++number)
        ASSERT_TRUE(disks->WriteLogicalSectors(2, AbsoluteForm::Small, number, 1, sector));
    // The file is compared only after the flush, which must have brought all ten sectors into it.
    ASSERT_TRUE(disks->Flush());
    EXPECT_EQ(testing::ReadHostFile(image).substr(200 * 512, 10 * 512), std::string(10 * 512, '\x5A'));
    ASSERT_TRUE(disks->ReadLogicalSectors(2, AbsoluteForm::Small, 205, 1, read));
    EXPECT_EQ(read, sector);  // a read after a write sees the write
    ASSERT_TRUE(disks->ReadLogicalSectors(2, AbsoluteForm::Packet, 2879, 1, read));
    EXPECT_FALSE(disks->ReadLogicalSectors(2, AbsoluteForm::Packet, 2880, 1, read));  // past the volume

    ASSERT_EQ(testing::RunShell("chmod a-w " + image), 0);
    if (::getuid() != 0) {  // root may write anyway
        // The mode is checked when a file is opened, and the earlier object opened the image while
        // it was still writable. A new one has to open it again: reading must still work, writing
        // must not.
        auto fresh = MakeHostDiskServices();
        EXPECT_TRUE(fresh->ReadLogicalSectors(2, AbsoluteForm::Small, 0, 1, read));
        EXPECT_FALSE(fresh->WriteLogicalSectors(2, AbsoluteForm::Small, 0, 1, sector));
    }
}

TEST_F(DiskServicesTest, VolumeWithoutAFatLayoutGivesNoAllocationInformationButItsSectors) {
    // No sector size in the boot sector: DOS would know no layout, but a program that reads
    // sector 0 can still tell the user what is wrong with it.
    std::string image = Diskette("d.img", "-F 12 -I");
    // Clears bytes 11 and 12 of the boot sector, where FAT keeps the bytes per sector. Without
    // conv=notrunc dd would cut the image off after byte 13.
    ASSERT_EQ(testing::RunShell("printf '\\000\\000' | dd of=" + image + " bs=1 seek=11 conv=notrunc status=none"), 0);
    testing::EnvironmentVariable logical("YAL_DISK_D", image);
    auto disks = MakeHostDiskServices();
    EXPECT_EQ(disks->GetAllocationInformation(3).al, 0xFF);
    // Read after the patch, so that the comparison covers the damaged boot sector as it now is.
    std::string bytes = testing::ReadHostFile(image);
    std::vector<std::uint8_t> sector(512);
    ASSERT_TRUE(disks->ReadLogicalSectors(3, AbsoluteForm::Packet, 0, 1, sector));
    EXPECT_EQ(std::string(sector.begin(), sector.end()), bytes.substr(0, 512));
    // The last sector can still be read, though the boot sector no longer describes a valid
    // layout.
    ASSERT_TRUE(disks->ReadLogicalSectors(3, AbsoluteForm::Packet, 2879, 1, sector));
    EXPECT_FALSE(disks->ReadLogicalSectors(3, AbsoluteForm::Packet, 2880, 1, sector)) << "bounded by the image";
}

}  // namespace
}  // namespace yal::platform
