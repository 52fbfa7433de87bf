#include "platform/disk/disk_geometry.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/little_endian.hpp"

namespace yal::platform {
namespace {

constexpr std::uint64_t kSectorSize = 512;

// One CHS address of a partition table entry with the LBA it must name.
struct Address {
    std::uint32_t cylinder, head, sector, lba;
    // Tools write 1023 (or the most the fields hold) for an address beyond the 1024
    // cylinders CHS reaches; such an address only says how many heads and sectors there are.
    bool Saturated() const { return cylinder >= 1023; }
};

Address AddressAt(std::span<const std::uint8_t> first, std::size_t at, std::uint32_t lba) {
    return Address{static_cast<std::uint32_t>(first[at + 2]) | (first[at + 1] & 0xC0u) << 2, first[at],
                   first[at + 1] & 0x3Fu, lba};
}

std::vector<Address> TableAddresses(std::span<const std::uint8_t> first) {
    std::vector<Address> addresses;
    if (first.size() < 512 || first[510] != 0x55 || first[511] != 0xAA) return addresses;
    for (std::size_t entry = 0; entry < 4; ++entry) {
        std::size_t base = 446 + entry * 16;
        if (first[base + 4] == 0) continue;  // unused entry
        std::uint32_t start = Read32(first, base + 8);
        std::uint32_t size = Read32(first, base + 12);
        addresses.push_back(AddressAt(first, base + 1, start));
        if (size > 0) addresses.push_back(AddressAt(first, base + 5, start + size - 1));
    }
    return addresses;
}

bool Agrees(const Address& a, std::uint32_t heads, std::uint32_t sectors) {
    if (a.sector < 1 || a.sector > sectors || a.head >= heads) return false;
    if (a.Saturated()) return true;
    return (a.cylinder * heads + a.head) * sectors + a.sector - 1 == a.lba;
}

// The geometry under which every CHS address of the table names the sector its LBA names,
// the most sectors per track and then the most heads first. Partitions of today's tools end
// anywhere in a cylinder, so the largest head in the table says nothing by itself.
std::optional<DiskGeometry> GeometryFromPartitionTable(std::span<const std::uint8_t> first) {
    std::vector<Address> addresses = TableAddresses(first);
    if (addresses.empty()) return std::nullopt;
    for (std::uint32_t sectors = kBiosSectorLimit; sectors >= 1; --sectors)
        for (std::uint32_t heads = kBiosHeadLimit; heads >= 1; --heads)
            if (std::all_of(addresses.begin(), addresses.end(), [&](const Address& a) { return Agrees(a, heads, sectors); }))
                return DiskGeometry{0, static_cast<int>(heads), static_cast<int>(sectors)};
    return std::nullopt;
}

int LargestDivisorUpTo(std::uint64_t number, int limit) {
    for (int d = limit; d > 1; --d)
        if (number % static_cast<std::uint64_t>(d) == 0) return d;
    return 1;
}

// For an image smaller than one cylinder: sectors and heads that divide its sector count,
// so that every sector has an address and no address lies beyond the image.
DiskGeometry CoveringGeometry(std::uint64_t sectors) {
    int perTrack = LargestDivisorUpTo(sectors, kBiosSectorLimit);
    int heads = LargestDivisorUpTo(sectors / static_cast<std::uint64_t>(perTrack), kBiosHeadLimit);
    std::uint64_t cylinders = sectors / static_cast<std::uint64_t>(perTrack) / static_cast<std::uint64_t>(heads);
    return DiskGeometry{static_cast<int>(std::min<std::uint64_t>(cylinders, kBiosCylinderLimit)), heads, perTrack};
}

}  // namespace

std::optional<DiskGeometry> GuessGeometry(std::uint64_t size, std::span<const std::uint8_t> first) {
    struct Diskette {
        std::uint64_t kilobytes;
        DiskGeometry geometry;
    };
    static constexpr std::array<Diskette, 8> kDiskettes = {{
        {160, {40, 1, 8}}, {180, {40, 1, 9}}, {320, {40, 2, 8}}, {360, {40, 2, 9}},
        {720, {80, 2, 9}}, {1200, {80, 2, 15}}, {1440, {80, 2, 18}}, {2880, {80, 2, 36}},
    }};
    for (const Diskette& d : kDiskettes)
        if (size == d.kilobytes * 1024) return d.geometry;

    std::uint64_t sectors = size / kSectorSize;
    if (sectors == 0) return std::nullopt;
    DiskGeometry geometry{0, 16, 63};
    if (auto table = GeometryFromPartitionTable(first)) geometry = *table;
    std::uint64_t perCylinder = static_cast<std::uint64_t>(geometry.heads) * static_cast<std::uint64_t>(geometry.sectorsPerTrack);
    if (sectors < perCylinder) return CoveringGeometry(sectors);
    geometry.cylinders = static_cast<int>(std::min<std::uint64_t>(sectors / perCylinder, kBiosCylinderLimit));
    return geometry;
}

}  // namespace yal::platform
