#include "platform/disk/disk_geometry.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace yal::platform {
namespace {

// Sector 0 with one partition entry (16 bytes) and the boot signature.
std::vector<std::uint8_t> TableWith(std::vector<std::uint8_t> entry) {
    std::vector<std::uint8_t> mbr(512, 0);
    mbr[510] = 0x55;
    mbr[511] = 0xAA;
    std::copy(entry.begin(), entry.end(), mbr.begin() + 446);
    return mbr;
}

TEST(DiskGeometryGuess, DisketteSizesPartitionTablesAndTheDefault) {
    const std::vector<std::uint8_t> empty(512, 0);
    // From cylinder 0, head 1, sector 1 to the end of cylinder 979 of a 980 × 4 × 17 disk,
    // as an old fdisk wrote it.
    const auto oldFdisk = TableWith({0x80, 1, 1, 0, 0x06, 3, 0xD1, 0xD3, 17, 0, 0, 0, 0x3F, 0x04, 0x01, 0});
    // Written for 255 heads, the partition ending inside cylinder 4 (LBA 63 to 70062).
    const auto modern = TableWith({0, 1, 1, 0, 0x06, 0x5C, 0x07, 0x04, 63, 0, 0, 0, 0x70, 0x11, 0x01, 0});
    // sfdisk's table of a 200 GB disk: the start at 2048 (0/32/33), the end beyond CHS,
    // written as 1023/254/63.
    const auto large = TableWith({0, 32, 33, 0, 0x83, 0xFE, 0xFF, 0xFF, 0, 8, 0, 0, 0, 0xB8, 0x62, 0x17});
    struct Case {
        const char* what;
        std::uint64_t bytes;
        const std::vector<std::uint8_t>* first;
        DiskGeometry expected;
    } cases[] = {
        {"360 KB diskette", 368640, &empty, {40, 2, 9}},
        {"2.88 MB diskette", 2949120, &empty, {80, 2, 36}},
        {"no table", 100ull * 16 * 63 * 512, &empty, {100, 16, 63}},
        {"old fdisk", 980ull * 4 * 17 * 512, &oldFdisk, {980, 4, 17}},
        {"255 heads", 40ull * 1024 * 1024, &modern, {5, 255, 63}},
        {"255 heads, beyond 1024 cylinders", 200ull * 1000 * 1000 * 1000, &large, {1024, 255, 63}},
        {"smaller than one cylinder", 200ull * 512, &empty, {1, 4, 50}},
        {"a prime number of sectors", 997ull * 512, &empty, {997, 1, 1}},
    };
    for (const Case& c : cases) {
        std::optional<DiskGeometry> g = GuessGeometry(c.bytes, *c.first);
        ASSERT_TRUE(g) << c.what;
        EXPECT_EQ(g->cylinders, c.expected.cylinders) << c.what;
        EXPECT_EQ(g->heads, c.expected.heads) << c.what;
        EXPECT_EQ(g->sectorsPerTrack, c.expected.sectorsPerTrack) << c.what;
    }
    EXPECT_FALSE(GuessGeometry(511, empty)) << "not one sector";
}

}  // namespace
}  // namespace yal::platform
